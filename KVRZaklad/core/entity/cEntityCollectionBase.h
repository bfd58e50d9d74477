#pragma once
// The rows of one parent (or of a whole code book) as items under their Key, in load order:
// loaded by one SELECT, saved row by row, deleted by a DELETE statement, every change told by
// the six events while EnableEvents is on. cEntityCollection adds the typed item class.
#include "KVRZaklad/core/KeyedCollection.h"
#include "KVRZaklad/core/entity/EntityEvent.h"
#include "KVRZaklad/core/entity/EntityShape.h"
#include "KVRZaklad/core/entity/cEntityItem.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <memory>

class cADODBRecordset;
class cConnection;
class EntityTransaction;

class cEntityCollectionBase {
public:
    using ItemPtr = std::shared_ptr<cEntityItem>;

    explicit cEntityCollectionBase(const EntityShape& shape);
    virtual ~cEntityCollectionBase();
    cEntityCollectionBase(const cEntityCollectionBase&) = delete;
    cEntityCollectionBase& operator=(const cEntityCollectionBase&) = delete;

    const EntityShape& Shape() const { return m_Shape; }
    std::shared_ptr<cConnection> Connection() const { return m_Connection; }
    void setConnection(std::shared_ptr<cConnection> value) { m_Connection = std::move(value); }
    // The parent's ID: set once; later values are ignored.
    int ParentID() const { return m_ParentID; }
    void setParentID(int value);
    bool EnableEvents() const { return m_EnableEvents; }
    void setEnableEvents(bool value) { m_EnableEvents = value; }

    // Places the item under Key: last, or with Reorder by the entity's order rule.
    void Add(const ItemPtr& Item, const QString& Key, bool Reorder = false);
    void Clear();
    int Count() const { return m_Items.Count(); }
    // By position from 1 (a number) or by key (a text); null when there is none.
    ItemPtr ItemAt(const QVariant& Index) const;
    void Remove(const QVariant& Index);
    // The held items in order (what NewEnum enumerates).
    const QList<ItemPtr>& Items() const { return m_Items.Items(); }
    QList<ItemPtr>::const_iterator begin() const { return m_Items.begin(); }
    QList<ItemPtr>::const_iterator end() const { return m_Items.end(); }

    // Reads the parent's rows while none is held; with items held it reads nothing and
    // answers the shape's LoadedAnswer. DataLoad follows either way, unless it failed.
    bool LoadData(int ParentID = 0);
    bool SaveData(const QString& Key = QString(), const ItemPtr& NovaPolozka = nullptr, bool UpdateBatch = false);
    // Refused, with its uses shown, while other rows name the item (BlokaceItem).
    bool DeleteRecord(const QString& Key);
    // Why the item under Key may not be deleted, its uses counted; "" when it may (or is not held).
    QString Blokace(const QString& Key) const;
    // The first held item with that ID (0: the first one not stored); null when none.
    ItemPtr FindItem(int ID) const;
    // A new item with the collection's parent ID; neither added nor saved.
    ItemPtr CreateItemBase() const;

    // Events, raised only while EnableEvents is on.
    EntityEvent<> DataLoad;
    EntityEvent<const ItemPtr&, const ItemPtr&> NewRecord;   // Item, BeforeItem (or null)
    EntityEvent<const ItemPtr&> ItemChanged;
    EntityEvent<const ItemPtr&> ItemDeleted;
    EntityEvent<const ItemPtr&> ItemRemoved;
    EntityEvent<> Cleared;

protected:
    // A new item of the entity's item class, before the collection's presets.
    virtual ItemPtr NewItem() const = 0;
    // An item has just been added: collections that hand their connection (or more) to an
    // item's own children do it here.
    virtual void Adopt(cEntityItem& Item) { (void)Item; }
    // The uses that keep the item from being deleted; by default none.
    virtual QString BlokaceItem(const cEntityItem& Item) const
    {
        (void)Item;
        return {};
    }
    QString Where(const QString& procedure) const;
    int IndexOf(const QString& Key) const;
    // For an entity whose parent may be changed later: stores every value, but stamps the
    // held items only while none was set before.
    void StoreParentID(int value);
    // Opens the SQL on the connection, adds every row that an item reads and closes it.
    void ReadRows(cADODBRecordset& rs, const QString& sql);
    // Adds the recordset's current row when an item reads it.
    void AddRow(cADODBRecordset& rs);
    // The rows of an empty collection: by default the one SELECT of the shape.
    virtual void LoadRows(cADODBRecordset& rs);
    // Whether Add with Reorder places a new item before this held one: by default the
    // shape's order rule.
    virtual bool HeldSortsAfter(const cEntityItem& held, const cEntityItem& item) const { return SortsAfter(held, item); }

    // The three save modes and the batch step on a recordset the caller opened over the table.
    bool SaveOn(cADODBRecordset& rs, const QString& Key, const ItemPtr& NovaPolozka, bool UpdateBatch);
    template <class E, class... Args>
    void Fire(const E& event, Args&&... args) const
    {
        if (m_EnableEvents || !m_Shape.EventSwitch)
            event.Raise(std::forward<Args>(args)...);
    }

private:
    void StampParent(cEntityItem& Item) const;
    int InsertPosition(const cEntityItem& Item) const;
    bool SortsAfter(const cEntityItem& held, const cEntityItem& item) const;
    QString LoadSQL() const;
    // The parent's rows from a preload in force; false when there is none.
    bool LoadPreloaded();
    QString SaveSQL() const;
    bool SaveMode(cADODBRecordset& rs, const QString& Key, const ItemPtr& NovaPolozka, bool UpdateBatch);
    bool SaveAll(cADODBRecordset& rs, bool UpdateBatch);
    void ReadBackIDs(cADODBRecordset& rs);
    void Execute(const QString& sql, QVariant* RecordsAffected) const;
    // A refused commit is reported like any failure of the save.
    bool CommitSave(EntityTransaction& transaction) const;

    const EntityShape& m_Shape;
    std::shared_ptr<cConnection> m_Connection;
    int m_ParentID = 0;
    bool m_EnableEvents = true;
    // Keyed by hash, so that loading n rows costs n lookups, not n².
    KeyedCollection<cEntityItem> m_Items;
};
