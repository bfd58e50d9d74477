#pragma once
// The names the rent components of the data file already use, offered when an item is named.
// Read once through the data file's DAO object; names added by CheckItem live only here, after
// the stored ones, until the agenda's cache lets the object go.
#include "KVR/session/cNajemneNazvyItem.h"
#include "KVRZaklad/core/KeyedCollection.h"

#include <QVariant>
#include <memory>

class cDAODBServices;

class cNajemneNazvy {
public:
    using Ptr = std::shared_ptr<cNajemneNazvyItem>;

    std::shared_ptr<cDAODBServices> DAODB() const { return m_DAODB; }
    void setDAODB(std::shared_ptr<cDAODBServices> value) { m_DAODB = std::move(value); }
    // Stores the item at the end; a key already held is logged and shown, and nothing is stored.
    void Add(const Ptr& Item, const QString& Key);
    void Clear() { m_Items.Clear(); }
    int Count() const { return m_Items.Count(); }
    // The item at a position from 1 or under a key; null when there is none.
    Ptr Item(const QVariant& Index) const;
    // Removes the item at a position from 1 or under a key; a missing one is ignored.
    void Remove(const QVariant& Index);
    const QList<Ptr>& NewEnum() const { return m_Items.Items(); }
    // Appends the distinct non-empty names of NajemneSlozky in name order, each with the first
    // ID bearing it; a failed read is logged and shown and keeps the names read before.
    void LoadData();
    // Adds the name when no item bears it (case ignored), with an ID made from the clock
    // ("mmddhhnnss" read as a number, the next free one when it is taken). The name is kept
    // as typed.
    void CheckItem(const QString& Name);

private:
    std::shared_ptr<cDAODBServices> m_DAODB;
    KeyedCollection<cNajemneNazvyItem> m_Items;
};
