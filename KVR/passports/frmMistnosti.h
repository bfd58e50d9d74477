#pragma once
// The rooms of a flat or a space ("Místnosti"), opened by the unit cards: the four areas of each
// room in the rooms' order, edited in the room dialog. Rooms carry no period: each confirmed
// dialog stores its room at once and nothing ends another.
#include "KVR/passports/cUnitRecordWindow.h"

class cAgenda;

class frmMistnosti : public cUnitRecordWindow {
    Q_OBJECT
public:
    frmMistnosti(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);
    void setMistnosti(std::shared_ptr<cMistnosti> value) override;

protected:
    // The window under its own name (the modal twin's).
    frmMistnosti(IMainWindow& Main, cAgenda& Agenda, const QString& Name, QWidget* parent);
    QStringList RowTexts(const cEntityItem& Item) const override;
    QString RowTag(const cEntityItem& Item) const override;
    ItemPtr NewEntry() const override;
    std::unique_ptr<cUnitRecordDialog> NewDialog() override;
    // A room with meters names them: Yes clears their room with the room's deletion.
    QString RemoveQuestion(const QString& Key) const override;
    void DeleteEntry(const QString& Key) override;
    // A room is stored with the unit's areas that follow from it.
    bool StoreNew(const ItemPtr& Item) override;
    bool StoreEdited(const ItemPtr& Item) override;

private:
    cAgenda& m_Agenda;
};
