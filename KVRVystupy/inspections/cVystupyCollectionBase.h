#pragma once
// The entity collection as this library's collections use it: their traps report as
// KVRVystupy, and a save is all or nothing. A new item joins the collection (and NewRecord is
// raised) only once its row is stored; a failed save of every held item stores none of them and
// leaves the new ones new, so the caller can save them again.
#include "KVRZaklad/core/entity/cEntityCollectionBase.h"

class cVystupyCollectionBase : public cEntityCollectionBase {
public:
    explicit cVystupyCollectionBase(const EntityShape& shape) : cEntityCollectionBase(shape) { }

    void Add(const ItemPtr& Item, const QString& Key, bool Reorder = false);
    bool LoadData(int ParentID = 0);
    bool SaveData(const QString& Key = QString(), const ItemPtr& NovaPolozka = nullptr, bool UpdateBatch = false);
    bool DeleteRecord(const QString& Key);

protected:
    // The recordset of a save: the shape's SQL for the collection's parent.
    virtual QString SaveSource() const { return Shape().SaveSQL(ParentID()); }

private:
    // Saves in one of the three modes; false (nothing raised) when an item failed.
    bool SaveItems(cADODBRecordset& rs, const QString& Key, const ItemPtr& NovaPolozka, bool UpdateBatch);
    // Sends a batch and gives the new rows their IDs.
    void SendBatch(cADODBRecordset& rs, const ItemPtr& NovaPolozka);
};
