#pragma once
// The base-rent records of a flat over time ("Základní nájemné - " and the card's caption),
// opened by the flat card. A new record starts from the latest one a year later; once stored
// it may end the older open records. The flat's rooms go to the dialog for the floor area.
#include "KVR/passports/cUnitRecordWindow.h"

class cAgenda;

class frmNajemneZakladni : public cUnitRecordWindow {
    Q_OBJECT
public:
    frmNajemneZakladni(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);
    // Holds the flat's base-rent records and asks them to load.
    void setNajemZakladni(std::shared_ptr<cNajemZakladni> value) override;
    void setMistnosti(std::shared_ptr<cMistnosti> value) override { m_Mistnosti = std::move(value); }

protected:
    QStringList RowTexts(const cEntityItem& Item) const override;
    std::unique_ptr<cUnitRecordDialog> NewDialog() override;
    void PrepareDialog(cUnitRecordDialog& Dialog) override;
    ItemPtr NewEntry() const override;
    void Release() override;

private:
    cNajemZakladni& NajemZakladni() const;

    cAgenda& m_Agenda;
    std::shared_ptr<cMistnosti> m_Mistnosti;
};
