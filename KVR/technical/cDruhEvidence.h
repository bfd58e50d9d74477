#pragma once
// The bathroom, toilet and heating lists of a flat: the kind's text, for heating the area, and
// the validity; records edited in the member's kind dialog.
#include "KVR/technical/cEvidenceWindow.h"

class cDruhDlg;

class cDruhEvidence : public cEvidenceWindow {
    Q_OBJECT
protected:
    // Resource: the kinds' item string; WithArea: the list shows the area after the kind.
    cDruhEvidence(IMainWindow& Main, cAgenda& Agenda, Member Definition, int Resource, bool WithArea, QWidget* parent);

    QStringList RowTexts(const jet::Recordset& Record) const override;
    void FillDialog(cEvidenceDialog& Dialog, const jet::Recordset& Record) override;
    void WriteRecord(const cEvidenceDialog& Dialog, jet::Recordset& Record) override;
    // The definition of one of the three flat lists (its name is the flat card's key word).
    static Member FlatMember(const QString& Name, const QString& Caption, const QString& Table, const Column& First,
                             bool WithArea);

private:
    int m_Resource;
    bool m_WithArea;
};
