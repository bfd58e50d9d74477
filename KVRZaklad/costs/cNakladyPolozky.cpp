/*
 * Creates, sums, saves and deletes the lines of a cost document. Deletion takes three steps:
 * MarkDeleted flags a line, a save of the whole collection deletes the flagged rows, and
 * ZapomenSmazane drops the lines from memory after the commit. Between the last two steps the
 * collection still holds lines whose rows are gone, which is what lets a rollback be followed by
 * another try.
 */
#include "KVRZaklad/costs/cNakladyPolozky.h"

#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRdata/access/cConnection.h"

bool cNakladyPolozky::SaveData(const QString& Key, const TypedPtr& NovaPolozka, bool UpdateBatch)
{
    // One line goes in at once, so that its ID is known while the card still shows it.
    if (NovaPolozka || !Key.isEmpty())
        return cEntityCollection::SaveData(Key, NovaPolozka, false);
    // The && keeps the marked rows in place when the save itself fails.
    return cEntityCollection::SaveData(QString(), nullptr, UpdateBatch) && SmazOznacene();
}

bool cNakladyPolozky::SmazOznacene()
{
    return modMain::Trap(Where(QStringLiteral("SmazOznacene")), false, [&] {
        for (const ItemPtr& item : Items()) {
            // A marked line with ID 0 has no row to delete.
            if (!Typed(item)->Deleted() || item->ID() == 0)
                continue;
            EntityCheck::Require(
                Connection()->Execute(QStringLiteral("DELETE * FROM NakladyPolozky WHERE ID=%1;").arg(item->ID()), nullptr, -1),
                Connection()->CallError());
        }
        return true;
    });
}

void cNakladyPolozky::ZapomenSmazane()
{
    // Collected first, because Remove changes the list being walked; the pointers also keep each
    // line alive for its event.
    QList<ItemPtr> marked;
    for (const ItemPtr& item : Items()) {
        if (Typed(item)->Deleted())
            marked << item;
    }
    for (const ItemPtr& item : marked) {
        Remove(item->Key());
        Fire(ItemDeleted, item);
    }
}

cNakladyPolozky::TypedPtr cNakladyPolozky::CreateItem() const
{
    TypedPtr item = cEntityCollection::CreateItem();
    int highest = 0;
    for (const ItemPtr& held : Items())
        highest = std::max(highest, Typed(held)->Poradi());
    // Marked lines count too: 1, 2 and 5 held give 6, an empty collection gives 1.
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
    // New again, so the next save inserts them instead of updating rows the rollback took away.
    for (const TypedPtr& item : inserted)
        item->setNewRecord(true);
    if (forgetOwner)
        StoreParentID(0);
}
