#include "KVRZaklad/costs/cNakladyPolozky.h"

bool cNakladyPolozky::SaveData(const QString& Key, const TypedPtr& NovaPolozka, bool UpdateBatch)
{
    // One line goes in at once, so that its ID is known while the card still shows it.
    if (NovaPolozka || !Key.isEmpty())
        return cEntityCollection::SaveData(Key, NovaPolozka, false);
    const bool saved = cEntityCollection::SaveData(QString(), nullptr, UpdateBatch);
    DeleteMarked();
    return saved;
}

void cNakladyPolozky::DeleteMarked()
{
    QStringList marked;
    for (const ItemPtr& item : Items()) {
        if (Typed(item)->Deleted())
            marked << item->Key();
    }
    for (const QString& key : marked)
        DeleteRecord(key);
}

cNakladyPolozky::TypedPtr cNakladyPolozky::CreateItem() const
{
    TypedPtr item = cEntityCollection::CreateItem();
    int highest = 0;
    for (const ItemPtr& held : Items())
        highest = std::max(highest, Typed(held)->Poradi());
    item->setPoradi(highest + 1);
    if (Count() > 0) {
        const TypedPtr last = Typed(Items().last());
        item->setDruhSluzby(last->DruhSluzby());
        item->setPasport(last->Pasport());
    }
    return item;
}

void cNakladyPolozky::UpdateItem(const TypedPtr& UpdatedItem)
{
    ItemChanged.Raise(UpdatedItem);
}

void cNakladyPolozky::MarkDeleted(const QString& Key)
{
    const TypedPtr item = Item(Key);
    if (!item)
        return;
    item->setDeleted(true);
    ItemRemoved.Raise(item);
}

vb::Currency cNakladyPolozky::SoucetPolozek() const
{
    vb::Currency sum;
    for (const ItemPtr& held : Items()) {
        const TypedPtr item = Typed(held);
        if (!item->Deleted())
            sum = sum + item->Castka();
    }
    return sum;
}

void cNakladyPolozky::UndoSave(const QList<TypedPtr>& inserted, bool forgetOwner)
{
    for (const TypedPtr& item : inserted)
        item->setNewRecord(true);
    if (forgetOwner)
        StoreParentID(0);
}
