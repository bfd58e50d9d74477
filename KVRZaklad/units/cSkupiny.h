#pragma once
// The groups code book (table Skupiny): free labels of the data file, named in an item's group
// string. Read through the data file's DAO object; every change goes to the table at once.
#include "KVRZaklad/core/KeyedCollection.h"
#include "KVRZaklad/units/cSkupina.h"

#include <QString>
#include <memory>

class cDAODBServices;

class cSkupiny {
public:
    using ItemPtr = std::shared_ptr<cSkupina>;

    void setDAODB(std::shared_ptr<cDAODBServices> value) { m_DAODB = std::move(value); }
    void Add(const ItemPtr& Item, const QString& Key = QString()) { m_Items.Add(Item, Key); }
    int Count() const { return m_Items.Count(); }
    ItemPtr Item(const QVariant& Index) const { return m_Items.Item(Index); }
    void Remove(const QVariant& Index) { m_Items.Remove(Index); }
    KeyedCollection<cSkupina>::const_iterator begin() const { return m_Items.begin(); }
    KeyedCollection<cSkupina>::const_iterator end() const { return m_Items.end(); }
    // Reads the groups by name into new items under "ID" and the ID; True on success.
    bool LoadData();

    // Stores a group of that name as typed (a second one of the same name too); its new ID,
    // 0 when it was refused (reported).
    int Pridej(const QString& Nazev) const;
    // Deletes the group's row; False when the data layer refused it.
    bool Odstran(int ID) const;

private:
    std::shared_ptr<cDAODBServices> m_DAODB;
    KeyedCollection<cSkupina> m_Items;
};
