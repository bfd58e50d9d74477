#pragma once
// The items of one parent row of a settlement record table: the entity collection with this
// library's error reporting, the save of one new item, one item by key or all of them (in a
// batch with the new IDs read back), and the bulk write of one statement per item.
#include "KVRZaklad/core/entity/cEntityCollectionBase.h"
#include "KVRVystupy/settlement/cSettlementItem.h"

// What a collection reads after its bulk write.
enum class enmQuickReload {
    None,      // nothing: the rows keep their IDs as they were
    WhenNew,   // its own rows again (parent 0) when at least one row was new
    Always,    // the rows of the same parent every time
};

// What makes one settlement record class differ from the shared mechanics.
struct SettlementTraits {
    enmQuickReload Reload = enmQuickReload::None;
    // The save goes on only over an open recordset (the classes with batch saves).
    bool SaveNeedsOpenRecordset = true;
    // ItemSaved after each item's save.
    bool RaisesItemSaved = false;
};

class cSettlementCollectionBase : public cEntityCollectionBase {
public:
    cSettlementCollectionBase(const EntityShape& shape, SettlementTraits traits = {});

    void Add(const ItemPtr& Item, const QString& Key);
    // A parent ID other than 0 becomes the collection's; the connection is tmpConnection when
    // given. Reads only into an empty collection.
    bool LoadData(int ParentID = 0, const std::shared_ptr<cConnection>& tmpConnection = nullptr);
    // MaxSpeed: a save of all items writes each at once without reading its ID back.
    bool SaveData(const QString& Key = QString(), const ItemPtr& NovaPolozka = nullptr, bool UpdateBatch = false,
                  bool MaxSpeed = false);
    bool DeleteRecord(const QString& Key);

    EntityEvent<const ItemPtr&> ItemSaved;

    // The statements of QuickInsert without its transaction and reload, for a caller that
    // writes the rows of many collections at once: the rows made stored go to `marked`.
    void RunInserts(cConnection& connection, QList<ItemPtr>& marked, bool& anyNew);

protected:
    // Runs every item's CreateInsertSQL in one transaction (joining the caller's). A failing
    // statement rolls back, marks the rows whose texts were built new again and raises to the
    // caller. Published by the classes that write in bulk.
    void QuickInsert(const std::shared_ptr<cConnection>& tmpConnection = nullptr);
    static cSettlementItem& Settlement(const ItemPtr& item) { return static_cast<cSettlementItem&>(*item); }
    // The parent let of the classes whose items always follow it.
    void setParentOfAll(int value);
    void LoadRows(cADODBRecordset& rs) override;
    // A row just read from the current row of rs and added.
    virtual void RowRead(cSettlementItem& Item, cADODBRecordset& rs)
    {
        (void)Item;
        (void)rs;
    }

private:
    bool SaveModes(cADODBRecordset& rs, const QString& Key, const ItemPtr& NovaPolozka, bool UpdateBatch, bool MaxSpeed);
    void ReadBackNewIDs(cADODBRecordset& rs);
    void Reload(const std::shared_ptr<cConnection>& connection, bool anyNew);

    SettlementTraits m_Traits;
};
