/*
 * Saves the per-service rows either singly or all together, with the rows marked by MarkDeleted
 * deleted last.
 */
#include "KVRZaklad/persons/cPocetObyvatelSluzby.h"

bool cPocetObyvatelSluzby::SaveData(const QString& Key, const TypedPtr& NovaPolozka, bool UpdateBatch)
{
    if (NovaPolozka || !Key.isEmpty())
        return Base::SaveData(Key, NovaPolozka, false);
    return SaveAllRows(UpdateBatch);
}

bool cPocetObyvatelSluzby::SaveAllRows(bool UpdateBatch)
{
    QList<ItemPtr> marked;
    // Collected first, because Remove changes the collection this loop walks through.
    for (const ItemPtr& item : Items()) {
        if (Typed(item)->Deleted())
            marked << item;
    }
    // The marked rows are set aside unseen while the others are written, then deleted.
    setEnableEvents(false);
    for (const ItemPtr& item : marked)
        Remove(item->Key());
    const bool saved = Base::SaveData(QString(), nullptr, UpdateBatch);
    // Put back before the deletion, since DeleteRecord finds a row by its key; events are on again
    // by then, so the deletions are heard.
    for (const ItemPtr& item : marked)
        Base::Add(item, item->Key(), false);
    setEnableEvents(true);
    bool deleted = true;
    for (const ItemPtr& item : marked)
        deleted = DeleteRecord(item->Key()) && deleted;
    return saved && deleted;
}

void cPocetObyvatelSluzby::MarkDeleted(const QString& Key)
{
    const TypedPtr item = Item(Key);
    if (!item)
        return;
    // Marked before the event, so a handler already sees the row as deleted.
    item->setDeleted(true);
    ItemRemoved.Raise(item);
}
