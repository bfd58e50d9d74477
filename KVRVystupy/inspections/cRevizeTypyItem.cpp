/*
 * Maps an equipment type to its table for the entity base. Types have no parent, so both SQL
 * builders ignore the number passed to them and work on the whole table.
 */
#include "KVRVystupy/inspections/cRevizeTypyItem.h"

const EntityShape& cRevizeTypyItem::Shape()
{
    // Built once and shared; types are placed by name without regard to letter case.
    static const EntityShape shape{
        .ItemClass = QStringLiteral("cRevizeTypyItem"),
        .CollectionClass = QStringLiteral("cRevizeTypy"),
        .Table = QStringLiteral("RevizeTypy"),
        .Columns = {
            {Col::Nazev, EntityType::Text},
            {Col::Popis, EntityType::TextNull},
            {Col::Lhuta, EntityType::Long, 0},
            {Col::Poznamka, EntityType::TextNull},
        },
        .Order = EntityOrder::TextNoCase,
        .OrderColumn = Col::Nazev,
        .LoadSQL = [](int) { return QStringLiteral("SELECT RevizeTypy.* FROM RevizeTypy ORDER BY RevizeTypy.Nazev;"); },
        .ClearRaisesItemRemoved = false,
        .DeleteNeedsRow = true,
        .SaveSQL = [](int) { return QStringLiteral("SELECT * FROM RevizeTypy ORDER BY ID;"); },
    };
    return shape;
}

void cRevizeTypyItem::NewID(int lNewID, const QString& NewGUID)
{
    cEntityItem::NewID(lNewID);
    // The type keeps its own GUID when none is given.
    if (!NewGUID.isEmpty())
        setRowGUID(NewGUID);
}
