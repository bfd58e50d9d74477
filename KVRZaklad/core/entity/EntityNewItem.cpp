#include "KVRZaklad/core/entity/EntityNewItem.h"

#include "KVRZaklad/core/entity/cEntityCollectionBase.h"
#include "KVRZaklad/core/entity/cEntityItem.h"

namespace EntityNewItem {

void TakeBack(cEntityCollectionBase& Collection, const std::shared_ptr<cEntityItem>& Item)
{
    if (!Item)
        return;
    if (Collection.ItemAt(Item->Key()) == Item) {
        Collection.Remove(Item->Key());
        // The lists that showed it when the save announced it let it go again.
        if (Collection.EnableEvents())
            Collection.ItemDeleted.Raise(Item);
    }
    Item->setNewRecord(true);
}

} // namespace EntityNewItem
