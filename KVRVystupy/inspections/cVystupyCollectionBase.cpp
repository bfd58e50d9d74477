/*
 * Wraps the entity collection's operations so that their errors are reported under this library,
 * and saves items inside one transaction. A save notes which items are new, opens a recordset,
 * writes one item or all, and commits. Only after the commit is a new item added or a change
 * announced; on failure the noted items are marked new again.
 */
#include "KVRVystupy/inspections/cVystupyCollectionBase.h"

#include "KVRVystupy/core/modVystupy.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/entity/EntityRows.h"
#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vberror/VbError.h"

void cVystupyCollectionBase::Add(const ItemPtr& Item, const QString& Key, bool Reorder)
{
    // The guard needs a name: a temporary would end before the call it is meant to cover.
    const auto reporting = modVystupy::Reporting();
    cEntityCollectionBase::Add(Item, Key, Reorder);
}

bool cVystupyCollectionBase::LoadData(int ParentID)
{
    const auto reporting = modVystupy::Reporting();
    return cEntityCollectionBase::LoadData(ParentID);
}

bool cVystupyCollectionBase::DeleteRecord(const QString& Key)
{
    const auto reporting = modVystupy::Reporting();
    return cEntityCollectionBase::DeleteRecord(Key);
}

bool cVystupyCollectionBase::SaveData(const QString& Key, const ItemPtr& NovaPolozka, bool UpdateBatch)
{
    const auto reporting = modVystupy::Reporting();
    if (!Connection())
        return false;
    // The items that are new now: a rolled-back save makes them new again.
    QList<ItemPtr> wereNew;
    // Noted before writing, because an item stored ahead of the failure may no longer count as
    // new.
    if (NovaPolozka) {
        if (NovaPolozka->NewRecord())
            wereNew << NovaPolozka;
    } else {
        for (const ItemPtr& item : Items()) {
            if (item->NewRecord())
                wereNew << item;
        }
    }
    cADODBRecordset rs;
    const bool saved = modVystupy::Trap(Shape().CollectionClass + QStringLiteral(".SaveData"), false, [&] {
        rs.setMainConnection(Connection());
        rs.OpenRecordset(SaveSource(), adoOpenDynamic, UpdateBatch ? adoLockBatchOptimistic : adoLockOptimistic);
        if (rs.State() != adoStateOpen)
            return false;
        // Leaving this block by a return or an exception before the commit gives up every row
        // written so far.
        EntityTransaction transaction(Connection());
        if (!SaveItems(rs, Key, NovaPolozka, UpdateBatch))
            return false;
        // Must come before the commit, so that a refused batch undoes the whole save.
        if (UpdateBatch)
            SendBatch(rs, NovaPolozka);
        EntityCheck::Require(transaction.Commit(), Connection()->CallError());
        return true;
    });
    // Outside the trap, so the recordset is closed after a failure as well.
    rs.CloseMe();
    if (!saved) {
        for (const ItemPtr& item : wereNew)
            item->setNewRecord(true);
        return false;
    }
    // Saving all held items announces nothing here; only a new item or a named key does.
    if (NovaPolozka)
        Add(NovaPolozka, NovaPolozka->Key(), true);
    else if (!Key.isEmpty())
        Fire(ItemChanged, ItemAt(Key));
    return true;
}

bool cVystupyCollectionBase::SaveItems(cADODBRecordset& rs, const QString& Key, const ItemPtr& NovaPolozka,
                                       bool UpdateBatch)
{
    // A new item takes precedence over a key, and an empty key without one means all items.
    if (NovaPolozka)
        return NovaPolozka->SaveData(rs, UpdateBatch);
    if (!Key.isEmpty()) {
        const ItemPtr item = ItemAt(Key);
        // The exception ends in the trap of SaveData, which then returns false.
        if (!item)
            throw vb::VbError(vb::err::ItemNotFound);
        return item->SaveData(rs, UpdateBatch);
    }
    for (const ItemPtr& item : Items()) {
        if (!item->SaveData(rs, UpdateBatch))
            return false;
    }
    return true;
}

void cVystupyCollectionBase::SendBatch(cADODBRecordset& rs, const ItemPtr& NovaPolozka)
{
    EntityCheck::Require(rs.UpdateBatch(adoAffectAll), rs.CallError());
    // Read again to obtain the IDs the database gave, then sorted by GUID for the lookups below.
    EntityCheck::Require(rs.Requery(), rs.CallError());
    EntityCheck::Require(rs.setSort(Shape().GuidColumn), rs.CallError());
    QList<ItemPtr> items = Items();
    // The new item is not yet held by the collection, so it has to be added to the list by hand.
    if (NovaPolozka)
        items << NovaPolozka;
    for (const ItemPtr& item : items) {
        // Items with an ID are already known rows; only those at 0 are looked up, by the GUID they
        // were sent with.
        if (item->ID() == 0 && rs.FindKey(Shape().GuidColumn, item->RowGUID()))
            item->NewID(vb::CLng(EntityRows::ColumnValue(rs, QStringLiteral("ID"))));
    }
    EntityCheck::Require(rs.setSort(QString()), rs.CallError());
}
