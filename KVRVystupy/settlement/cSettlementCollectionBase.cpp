/*
 * Loads, saves and bulk-writes the rows of one parent on top of the entity collection. LoadData
 * leads to LoadRows, which fills the collection from the shape's SELECT. SaveData opens a
 * recordset and lets SaveModes choose what to write; in a batch ReadBackNewIDs then fetches the
 * new IDs. QuickInsert works without a recordset: RunInserts executes one statement per item and
 * Reload may read the rows afresh.
 */
#include "KVRVystupy/settlement/cSettlementCollectionBase.h"

#include "KVRVystupy/settlement/SettlementTransaction.h"
#include "KVRVystupy/core/modVystupy.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/entity/EntityRows.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vberror/VbError.h"

cSettlementCollectionBase::cSettlementCollectionBase(const EntityShape& shape, SettlementTraits traits)
    : cEntityCollectionBase(shape)
    , m_Traits(traits)
{
}

void cSettlementCollectionBase::Add(const ItemPtr& Item, const QString& Key)
{
    const auto reporting = modVystupy::Reporting();
    cEntityCollectionBase::Add(Item, Key);
}

void cSettlementCollectionBase::setParentOfAll(int value)
{
    // Collection and items must agree: the save's SELECT is built from the collection's parent,
    // while an item writes its own ParentID into its statement.
    StoreParentID(value);
    for (const ItemPtr& item : Items())
        item->setParentID(value);
}

bool cSettlementCollectionBase::LoadData(int ParentID, const std::shared_ptr<cConnection>& tmpConnection)
{
    const auto reporting = modVystupy::Reporting();
    // A collection that already holds items keeps its parent, since they are not read again.
    if (ParentID != 0 && Count() == 0)
        StoreParentID(ParentID);
    if (!tmpConnection)
        return cEntityCollectionBase::LoadData(ParentID);
    // The given connection serves this one load; the collection's own is put back afterwards.
    const auto own = Connection();
    setConnection(tmpConnection);
    const bool loaded = cEntityCollectionBase::LoadData(ParentID);
    setConnection(own);
    return loaded;
}

void cSettlementCollectionBase::LoadRows(cADODBRecordset& rs)
{
    EntityRows::Open(rs, Connection(), Shape().LoadSQL(ParentID()));
    while (!rs.isEOF()) {
        const ItemPtr item = NewItem();
        cSettlementItem& row = Settlement(item);
        if (row.LoadData(rs)) {
            Add(item, row.HeldKey());
            RowRead(row, rs);
        }
        // Advances for a refused row too, otherwise the loop would never end. RowRead comes before
        // it because it needs rs still on the item's row.
        EntityRows::MoveNext(rs);
    }
    rs.CloseMe();
}

bool cSettlementCollectionBase::SaveData(const QString& Key, const ItemPtr& NovaPolozka, bool UpdateBatch, bool MaxSpeed)
{
    const auto reporting = modVystupy::Reporting();
    // Declared outside the trapped block so that CloseMe below also runs after an error inside it.
    cADODBRecordset rs;
    const bool saved = modVystupy::Trap(Shape().CollectionClass + QStringLiteral(".SaveData"), false, [&] {
        rs.setMainConnection(Connection());
        rs.OpenRecordset(Shape().SaveSQL(ParentID()), adoOpenDynamic,
                         UpdateBatch ? adoLockBatchOptimistic : adoLockOptimistic);
        if (m_Traits.SaveNeedsOpenRecordset && rs.State() != adoStateOpen)
            return false;
        SettlementTransaction transaction(Connection());
        if (UpdateBatch)
            transaction.Begin();
        const bool result = SaveModes(rs, Key, NovaPolozka, UpdateBatch, MaxSpeed);
        if (UpdateBatch)
            ReadBackNewIDs(rs);
        transaction.Commit();
        return result;
    });
    rs.CloseMe();
    return saved;
}

bool cSettlementCollectionBase::SaveModes(cADODBRecordset& rs, const QString& Key, const ItemPtr& NovaPolozka,
                                          bool UpdateBatch, bool MaxSpeed)
{
    const auto saved = [&](const ItemPtr& item) {
        if (m_Traits.RaisesItemSaved)
            Fire(ItemSaved, item);
    };
    if (NovaPolozka) {
        const bool result = Settlement(NovaPolozka).SaveData(rs, UpdateBatch);
        saved(NovaPolozka);
        // The new item has to be held before SaveData reads back the batch's IDs, because only
        // held items are looked up there.
        Add(NovaPolozka, Settlement(NovaPolozka).HeldKey());
        return result;
    }
    if (!Key.isEmpty()) {
        const ItemPtr item = ItemAt(Key);
        if (!item)
            throw vb::VbError(vb::err::ObjectNotSet);
        const bool result = Settlement(item).SaveData(rs, UpdateBatch);
        saved(item);
        if (result)
            Fire(ItemChanged, item);
        return result;
    }
    for (const ItemPtr& item : Items()) {
        // MaxSpeed hands the item the batch flag, but only UpdateBatch opens a batch recordset and
        // leads to the read-back. The first failure ends the run and later items are not tried.
        if (!Settlement(item).SaveData(rs, UpdateBatch || MaxSpeed))
            return false;
        saved(item);
    }
    return true;
}

// Items are matched by RowGUID because a new row's ID is still 0 here. The order matters: the
// batch is sent first, Requery then fetches the rows with the IDs the database gave them, and an
// item with ID 0 takes the one found, so 0 becomes, say, 57.
void cSettlementCollectionBase::ReadBackNewIDs(cADODBRecordset& rs)
{
    EntityCheck::Require(rs.UpdateBatch(adoAffectAll), rs.CallError());
    EntityCheck::Require(rs.Requery(), rs.CallError());
    EntityCheck::Require(rs.setSort(Shape().GuidColumn), rs.CallError());
    for (const ItemPtr& item : Items()) {
        if (item->ID() == 0 && rs.FindKey(Shape().GuidColumn, item->RowGUID()))
            item->NewID(vb::CLng(EntityRows::ColumnValue(rs, QStringLiteral("ID"))));
    }
    EntityCheck::Require(rs.setSort(QString()), rs.CallError());
}

bool cSettlementCollectionBase::DeleteRecord(const QString& Key)
{
    const auto reporting = modVystupy::Reporting();
    return cEntityCollectionBase::DeleteRecord(Key);
}

void cSettlementCollectionBase::QuickInsert(const std::shared_ptr<cConnection>& tmpConnection)
{
    const auto connection = tmpConnection ? tmpConnection : Connection();
    if (!connection)
        throw vb::VbError(vb::err::ObjectNotSet);
    SettlementTransaction transaction(connection);
    QList<ItemPtr> marked;
    bool anyNew = false;
    try {
        transaction.Begin();
        RunInserts(*connection, marked, anyNew);
        transaction.Commit();
    } catch (...) {
        transaction.Rollback();
        // Their rows went with the rollback: a repeat has to insert them again.
        for (const ItemPtr& item : marked)
            item->setNewRecord(true);
        throw;
    }
    // Outside the try: the rows are committed by now, so an error while reading must not mark them
    // new again.
    Reload(connection, anyNew);
}

void cSettlementCollectionBase::RunInserts(cConnection& connection, QList<ItemPtr>& marked, bool& anyNew)
{
    for (const ItemPtr& item : Items()) {
        // Read before CreateInsertSQL, which may clear the flag. An item goes to marked before its
        // statement runs, so the one whose statement fails is reset too.
        const bool wasNew = item->NewRecord();
        const QString sql = Settlement(item).CreateInsertSQL();
        anyNew = anyNew || wasNew;
        if (wasNew && !item->NewRecord())
            marked << item;
        EntityCheck::Require(connection.Execute(sql, nullptr, 1), connection.CallError());
    }
}

void cSettlementCollectionBase::Reload(const std::shared_ptr<cConnection>& connection, bool anyNew)
{
    if (m_Traits.Reload == enmQuickReload::None || (m_Traits.Reload == enmQuickReload::WhenNew && !anyNew))
        return;
    // Clear comes first because LoadData reads only into an empty collection.
    Clear();
    LoadData(m_Traits.Reload == enmQuickReload::Always ? ParentID() : 0, connection);
}
