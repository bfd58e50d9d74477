/*
 * Describes to the entity base how a line maps to its table: owner column, typed columns with
 * defaults, and order column. SaveSkips passes over lines marked Deleted, so a whole save does not
 * write rows it is about to delete.
 */
#include "KVRZaklad/costs/cNakladyPolozkyItem.h"

const EntityShape& cNakladyPolozkyItem::Shape()
{
    // Built on the first call; later calls return the same object.
    static const EntityShape shape{
        .ItemClass = QStringLiteral("cNakladyPolozkyItem"),
        .CollectionClass = QStringLiteral("cNakladyPolozky"),
        .Table = QStringLiteral("NakladyPolozky"),
        .ParentColumn = QStringLiteral("Naklady"),
        .Columns = {{Col::Pasport, EntityType::Long},
                    {Col::DruhSluzby, EntityType::Long},
                    {Col::Castka, EntityType::Currency, QVariant::fromValue(vb::Currency())},
                    {Col::Popis, EntityType::TextNull},
                    {Col::Poznamka, EntityType::TextNull},
                    {Col::Poradi, EntityType::Long, 0}},
        .Order = EntityOrder::None,
        .OrderColumn = Col::Poradi,
        .LoadedAnswer = false,
        .EventSwitch = false,
        .SaveSkips = [](const cEntityItem& item) { return static_cast<const cNakladyPolozkyItem&>(item).Deleted(); },
    };
    return shape;
}
