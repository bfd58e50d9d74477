#pragma once
// The column values of an item edited in place, to put back when its card is confirmed but the
// store fails: the window's state then stays as the data file has it.
#include "KVRZaklad/core/entity/EntityShape.h"
#include "KVRZaklad/core/entity/cEntityItem.h"

#include <QVariantList>

namespace MeridlaStav {

inline QVariantList Uloz(const cEntityItem& Item)
{
    QVariantList values;
    for (const EntityColumn& column : Item.Shape().Columns)
        values << Item.Value(column.Name);
    return values;
}

inline void Obnov(cEntityItem& Item, const QVariantList& Values)
{
    const auto& columns = Item.Shape().Columns;
    for (int i = 0; i < columns.size() && i < Values.size(); ++i)
        Item.SetValue(columns[i].Name, Values[i]);
}

} // namespace MeridlaStav
