/*
 * Treats a dialog's write and its optional store as one step, undone from a snapshot of the item's
 * column values when the store reports failure.
 */
#include "KVR/windowparts/cDialogStore.h"

#include "KVR/windowparts/ListWindowParts.h"
#include "KVRZaklad/core/entity/EntityShape.h"
#include "KVRZaklad/core/entity/cEntityItem.h"
#include "platform/widgets/cursor/cBusyCursor.h"

bool cDialogStore::Commit(cEntityItem* Item, const std::function<void()>& write) const
{
    // Taken before write(), which overwrites these values; without an item there is nothing to
    // restore.
    const QVariantList before = Item ? Values(*Item) : QVariantList();
    write();
    if (!m_Store)
        return true;
    const cBusyCursor busy;
    if (m_Store())
        return true;
    if (Item)
        PutBack(*Item, before);
    return false;
}

QVariantList cDialogStore::Values(const cEntityItem& Item)
{
    QVariantList values;
    for (const EntityColumn& column : Item.Shape().Columns)
        values << Item.Value(column.Name);
    return values;
}

void cDialogStore::PutBack(cEntityItem& Item, const QVariantList& Values)
{
    const auto& columns = Item.Shape().Columns;
    // Values pairs with the columns by position, in the order Values() collected them.
    for (int i = 0; i < columns.size() && i < Values.size(); ++i)
        Item.SetValue(columns[i].Name, Values[i]);
}
