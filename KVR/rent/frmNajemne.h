#pragma once
// The rent prescriptions of a flat or a space over time ("Nájemné - " and the card's caption),
// opened by the unit cards. A new record starts as a copy of the latest one or empty; a record
// is stored with its components at once, and an edit not confirmed reads the record again.
#include "KVR/passports/cUnitRecordWindow.h"
#include "KVR/rent/cDoubleOsnova.h"

class cAgenda;

class frmNajemne : public cUnitRecordWindow {
    Q_OBJECT
public:
    frmNajemne(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);
    void setNajemne(std::shared_ptr<cNajemne> value) override;

protected:
    QStringList RowTexts(const cEntityItem& Item) const override;
    std::unique_ptr<cUnitRecordDialog> NewDialog() override;
    ItemPtr NewEntry() const override;
    bool StoreNew(const ItemPtr& Item) override;
    bool StoreEdited(const ItemPtr& Item) override;
    void EditAbandoned(const ItemPtr& Item) override;
    void DeleteEntry(const QString& Key) override;

private:
    cNajemne& Najemne() const;

    cAgenda& m_Agenda;
    // With the DOUBLE link, the chart read at the first add or edit.
    cDoubleOsnova m_Double;
};
