/*
 * Describes the MajetkoveSkupiny table to the shared entity code: three text columns, ordered by
 * Kod, with a query that reads the whole table.
 */
#include "KVRZaklad/units/cMajetkoveSkupinyItem.h"

const EntityShape& cMajetkoveSkupinyItem::Shape()
{
    static const EntityShape shape{
        .ItemClass = QStringLiteral("cMajetkoveSkupinyItem"),
        .CollectionClass = QStringLiteral("cMajetkoveSkupiny"),
        .Table = QStringLiteral("MajetkoveSkupiny"),
        // An empty code is a text of its own, not Null.
        .Columns = {{Col::Kod, EntityType::Text},
                    {Col::Popis, EntityType::TextNull},
                    {Col::Poznamka, EntityType::TextNull}},
        .OrderColumn = Col::Kod,
        .LoadSQL = [](int) { return QStringLiteral("SELECT * FROM MajetkoveSkupiny ORDER BY Kod;"); },
        .LoadedAnswer = false,
        .EventSwitch = false,
        .NullRowGUIDAsEmpty = true,
    };
    // The load function ignores its parent argument, as the code book belongs to no unit, and its
    // ORDER BY agrees with OrderColumn.
    return shape;
}
