#include "KVRZaklad/units/cKonstrukceTypyItem.h"

const EntityShape& cKonstrukceTypyItem::Shape()
{
    static const EntityShape shape{
        .ItemClass = QStringLiteral("cKonstrukceTypyItem"),
        .CollectionClass = QStringLiteral("cKonstrukceTypy"),
        .Table = QStringLiteral("KonstrukceTypy"),
        // The kind has no Null default (a Null fails the row); a group's Parent is stored as Null.
        .Columns = {{Col::Objekt_typ, EntityType::Integer, QVariant(), true, QVariant::fromValue(qint16(kvrKonstrukceTyp_Budova))},
                    {Col::Parent, EntityType::LongZeroNull, 0},
                    {Col::Poradi, EntityType::Integer, QVariant::fromValue(qint16(0)), true, QVariant::fromValue(qint16(99))},
                    {Col::Nazev, EntityType::TextNull},
                    {Col::Jednotka, EntityType::TextNull},
                    {Col::Poznamka, EntityType::TextNull}},
        // A new row goes before the first of its group with a greater Poradi.
        .Order = EntityOrder::Number,
        .OrderColumn = Col::Poradi,
        .GroupColumn = Col::Parent,
        .ClearRaisesItemRemoved = false,
        .DeleteNeedsRow = true,
    };
    return shape;
}
