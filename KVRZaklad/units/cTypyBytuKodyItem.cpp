/*
 * Describes a flat type row to the entity base class, which the constructor of cTypyBytuKodyItem
 * gives this shape.
 */
#include "KVRZaklad/units/cTypyBytuKodyItem.h"

const EntityShape& cTypyBytuKodyItem::Shape()
{
    // Built on the first call and shared by all items. The load query ignores its argument,
    // because a code book has no parent row to filter by.
    static const EntityShape shape{
        .ItemClass = QStringLiteral("cTypyBytuKodyItem"),
        .CollectionClass = QStringLiteral("cTypyBytuKody"),
        .Table = QStringLiteral("TypyBytuKody"),
        // The code is required; a description or note left empty is stored as Null.
        .Columns = {{Col::Kod, EntityType::Text},
                    {Col::Popis, EntityType::TextNull},
                    {Col::Poznamka, EntityType::TextNull}},
        .OrderColumn = Col::Kod,
        .LoadSQL = [](int) { return QStringLiteral("SELECT * FROM TypyBytuKody ORDER BY Kod;"); },
        .LoadedAnswer = false,
        .EventSwitch = false,
        .NullRowGUIDAsEmpty = true,
        .GuidColumn = QStringLiteral("IDKey"),
    };
    return shape;
}
