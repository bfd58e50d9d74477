#pragma once
// The per-service numbers of persons of one residents record. The dialog edits them in memory
// (add, change, mark for deletion) and writes them all with one save after the record itself.
// Its events are always raised.
#include "KVRZaklad/core/entity/cEntityCollection.h"
#include "KVRZaklad/persons/cPocetObyvatelSluzbyItem.h"

class cPocetObyvatelSluzby : public cEntityCollection<cPocetObyvatelSluzbyItem> {
    using Base = cEntityCollection<cPocetObyvatelSluzbyItem>;

public:
    // The residents record: taken while none is set, then written into every row held.
    int PocetObyvatel() const { return ParentID(); }
    void setPocetObyvatel(int value) { setParentID(value); }

    void Add(const ItemPtr& Item, const QString& Key) { Base::Add(Item, Key, false); }
    // A new row or the row under Key is saved at once; otherwise every row not marked is
    // written (in one batch with UpdateBatch) and then the marked rows are deleted.
    bool SaveData(const QString& Key = QString(), const TypedPtr& NovaPolozka = nullptr, bool UpdateBatch = false);
    // Tells ItemChanged for a row changed in memory.
    void UpdateItem(const TypedPtr& UpdatedItem) { ItemChanged.Raise(UpdatedItem); }
    // Marks the row for deletion (ItemRemoved); it stays held until a save of all rows.
    void MarkDeleted(const QString& Key);

private:
    // No switch for the users: every event is raised (the class silences them only while it
    // sets marked rows aside).
    using Base::EnableEvents;
    using Base::setEnableEvents;
    bool SaveAllRows(bool UpdateBatch);
};
