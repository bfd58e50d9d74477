#pragma once
// The records of the repair fund (table FondOprav) under their keys: loaded once, saved one new,
// one changed or all items, deleted by key. No window uses them yet.
#include "KVRZaklad/core/KeyedCollection.h"
#include "KVRZaklad/core/entity/EntityEvent.h"
#include "KVRZaklad/units/cFondOpravItem.h"

#include <memory>

class cConnection;

class cFondOprav {
public:
    using ItemPtr = std::shared_ptr<cFondOpravItem>;

    // Adds the item under the key and raises NewRecord; a key already held is logged and shown.
    void Add(const ItemPtr& Item, const QString& Key);
    void Clear();
    int Count() const { return m_Items.Count(); }
    // By position from 1 or by key; null when there is none.
    ItemPtr Item(const QVariant& Index) const { return m_Items.Find(Index); }
    void Remove(const QVariant& Index);
    const QList<ItemPtr>& Items() const { return m_Items.Items(); }

    std::shared_ptr<cConnection> Connection() const { return m_Connection; }
    void setConnection(std::shared_ptr<cConnection> value) { m_Connection = std::move(value); }

    // Fills an empty collection from the table; false without a connection, when it already
    // holds items (DataLoad raised) or on an error.
    bool LoadData();
    // NovaPolozka saves a new item, added to the collection when it was stored; else the item
    // under Key; else every item. False on the first failure.
    bool SaveData(const QString& Key = QString(), const ItemPtr& NovaPolozka = nullptr);
    // Deletes the row of the item under Key and takes the item out; false when there is no such
    // item or the statement fails.
    bool DeleteRecord(const QString& Key);

    EntityEvent<> DataLoad;
    EntityEvent<const ItemPtr&> NewRecord;
    EntityEvent<const ItemPtr&> ItemChanged;
    EntityEvent<const ItemPtr&> ItemDeleted;

private:
    KeyedCollection<cFondOpravItem> m_Items;
    std::shared_ptr<cConnection> m_Connection;
};
