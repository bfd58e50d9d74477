#pragma once
// The tenants of a flat or a space over time ("Nájemce"), opened by the unit cards; each
// assignment names a person of the register, picked in the tenant dialog.
#include "KVR/passports/cUnitRecordWindow.h"

class cAgenda;

class frmNajemce : public cUnitRecordWindow {
    Q_OBJECT
public:
    frmNajemce(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);
    void setNajemce(std::shared_ptr<cNajemce> value) override;

protected:
    QStringList RowTexts(const cEntityItem& Item) const override;
    std::unique_ptr<cUnitRecordDialog> NewDialog() override;
    // A new tenancy starts the day after the latest one ended.
    void PrepareDialog(cUnitRecordDialog& Dialog) override;

private:
    cAgenda& m_Agenda;
    std::shared_ptr<cNajemce> m_Najemce;
};
