#pragma once
// The settlement headers read by one of three selections (one settlement, the settlements of a
// closing, those of a building and period or all), saved through the header's own save and
// deleted with their records.
#include "KVRVystupy/settlement/cVyuctovaniItem.h"
#include "KVRZaklad/core/KeyedCollection.h"
#include "KVRZaklad/core/entity/EntityEvent.h"

#include <memory>

class cConnection;

class cVyuctovani {
public:
    using ItemPtr = std::shared_ptr<cVyuctovaniItem>;

    cVyuctovani();
    ~cVyuctovani();

    // A key already held is reported and nothing is added.
    void Add(const ItemPtr& Item, const QString& Key);
    // Takes the headers out without closing them.
    void Clear() { m_Items.Clear(); }
    int Count() const { return m_Items.Count(); }
    // By key or position from 1; null when there is none.
    ItemPtr Item(const QVariant& Index) const { return m_Items.Find(Index); }
    void Remove(const QVariant& Index);
    const QList<ItemPtr>& Items() const { return m_Items.Items(); }
    std::shared_ptr<cConnection> Connection() const { return m_Connection; }
    void setConnection(const std::shared_ptr<cConnection>& value) { m_Connection = value; }

    // RecordID first, then Zaverka, else the building's settlements of exactly that period
    // (Pasport 0: all). A filled collection is read only for a RecordID.
    bool LoadData(int Zaverka = 0, int Pasport = 0, const QString& ObdobiOd = QString(), const QString& ObdobiDo = QString(),
                  int RecordID = 0, bool NoEvents = false, bool LoadEventOnly = false);
    // A new header (added afterwards whatever its save gave), the header under Key, or all of
    // them until the first failure.
    bool SaveData(const QString& Key = QString(), const ItemPtr& NovaPolozka = nullptr, bool NoDeleteOsoby = false);
    // Deletes the settlement with all its records in one transaction; the lock is the caller's
    // check.
    bool DeleteRecord(const QString& Key);

    EntityEvent<> DataLoad;
    EntityEvent<const ItemPtr&> NewRecord;
    EntityEvent<const ItemPtr&> ItemChanged;
    EntityEvent<const ItemPtr&> ItemDeleted;

private:
    QString LoadSQL(int Zaverka, int Pasport, const QString& ObdobiOd, const QString& ObdobiDo, int RecordID) const;

    KeyedCollection<cVyuctovaniItem> m_Items;
    std::shared_ptr<cConnection> m_Connection;
};
