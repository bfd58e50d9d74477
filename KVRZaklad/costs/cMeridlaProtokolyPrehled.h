#pragma once
// The batches of reading protocols by building, type and pair of periods: listed from the
// data file, added by the new-protocol window, deleted with or without their readings.
#include "KVRZaklad/core/KeyedCollection.h"
#include "KVRZaklad/core/entity/EntityEvent.h"
#include "KVRZaklad/costs/cMeridlaProtokolyPrehledItem.h"

#include <QList>
#include <QVariant>
#include <memory>

class cConnection;

class cMeridlaProtokolyPrehled {
public:
    using ItemPtr = std::shared_ptr<cMeridlaProtokolyPrehledItem>;

    void setConnection(std::shared_ptr<cConnection> value) { m_Connection = std::move(value); }

    void Add(const ItemPtr& Item, const QString& Key);
    void Clear();
    int Count() const { return m_Items.Count(); }
    // By position from 1 or by key; null when there is none.
    ItemPtr Item(const QVariant& Index) const { return m_Items.Find(Index); }
    void Remove(const QVariant& Index);
    const QList<ItemPtr>& Items() const { return m_Items.Items(); }

    // Lists every batch of the data file by building name and periods.
    bool NactiDleObjektu();
    // A new row whose protocols have the connection; not added.
    ItemPtr CreateItem() const;
    // Deletes the batch's protocols in one transaction, its readings too unless KeepValues
    // (then they only leave their protocols).
    bool DeleteRecord(const QString& Key, bool KeepValues);
    // Whether the data file holds protocols of the building with these periods already.
    bool ExistujeDavka(int Pasport_objekt, const QString& ObdobiOd, const QString& ObdobiDo) const;

    EntityEvent<> DataLoad;
    EntityEvent<const ItemPtr&> NewRecord;
    EntityEvent<const ItemPtr&> ItemRemoved;
    EntityEvent<> Cleared;

private:
    void ExecuteForBatch(const QString& statement, const cMeridlaProtokolyPrehledItem& row) const;

    std::shared_ptr<cConnection> m_Connection;
    KeyedCollection<cMeridlaProtokolyPrehledItem> m_Items;
};
