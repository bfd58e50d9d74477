#pragma once
// The lifts of a building ("Výtahy"), opened by the building card under "PASDUMVYT" and the
// building's ID: designation and type, no validity.
#include "KVR/technical/cEvidenceWindow.h"

class frmVytahy : public cEvidenceWindow {
    Q_OBJECT
public:
    frmVytahy(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);

protected:
    QStringList RowTexts(const jet::Recordset& Record) const override;
    std::unique_ptr<cEvidenceDialog> NewDialog() override;
    void FillDialog(cEvidenceDialog& Dialog, const jet::Recordset& Record) override;
    void WriteRecord(const cEvidenceDialog& Dialog, jet::Recordset& Record) override;
};
