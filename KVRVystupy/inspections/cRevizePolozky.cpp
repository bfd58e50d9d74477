#include "KVRVystupy/inspections/cRevizePolozky.h"

#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

cRevizePolozky::TypedPtr cRevizePolozky::CreateItem(const QString& RowGUID) const
{
    TypedPtr item = Typed(CreateItemBase());
    item->NewID(0, RowGUID);
    return item;
}

bool cRevizePolozky::HeldSortsAfter(const cEntityItem& held, const cEntityItem& item) const
{
    const QVariant date = item.Value(cRevizePolozkyItem::Col::DatumRevize);
    const QVariant heldDate = held.Value(cRevizePolozkyItem::Col::DatumRevize);
    if (!vb::IsDate(date) || !vb::IsDate(heldDate))
        return false;
    return vb::CDate(heldDate) > vb::CDate(date);
}

cRevizePolozky::TypedPtr cRevizePolozky::Nejnovejsi() const
{
    TypedPtr newest;
    for (const ItemPtr& held : Items()) {
        const QVariant date = held->Value(cRevizePolozkyItem::Col::DatumRevize);
        if (!vb::IsDate(date))
            continue;
        if (!newest || vb::CDate(date) >= vb::CDate(newest->DatumRevize()))
            newest = Typed(held);
    }
    return newest;
}
