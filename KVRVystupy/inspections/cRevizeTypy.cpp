/*
 * Makes a type with ID 0, under the caller's GUID if given.
 */
#include "KVRVystupy/inspections/cRevizeTypy.h"

cRevizeTypy::TypedPtr cRevizeTypy::CreateItem(const QString& RowGUID) const
{
    TypedPtr item = Typed(CreateItemBase());
    item->NewID(0, RowGUID);
    return item;
}
