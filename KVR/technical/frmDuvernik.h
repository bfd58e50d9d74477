#pragma once
// The house trustees of a building ("Domovní důvěrník"), opened by the building card under
// "PASDUMDUVERNIK" and the building's ID; rows in ID order.
#include "KVR/technical/cEvidenceWindow.h"

class frmDuvernik : public cEvidenceWindow {
    Q_OBJECT
public:
    frmDuvernik(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);

protected:
    QStringList RowTexts(const jet::Recordset& Record) const override;
    std::unique_ptr<cEvidenceDialog> NewDialog() override;
    void FillDialog(cEvidenceDialog& Dialog, const jet::Recordset& Record) override;
    void WriteRecord(const cEvidenceDialog& Dialog, jet::Recordset& Record) override;
};
