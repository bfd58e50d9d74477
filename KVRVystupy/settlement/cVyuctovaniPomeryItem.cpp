/*
 * Describes how a month's weight is read from and saved to its table. The description is built on
 * the first call and then shared by every item, whose constructor passes it to the base.
 */
#include "KVRVystupy/settlement/cVyuctovaniPomeryItem.h"

#include "KVRVystupy/settlement/SettlementColumns.h"

using namespace SettlementColumns;

const EntityShape& cVyuctovaniPomeryItem::Shape()
{
    static const EntityShape shape{
        .ItemClass = QStringLiteral("cVyuctovaniPomeryItem"),
        .CollectionClass = QStringLiteral("cVyuctovaniPomery"),
        .Table = QStringLiteral("VyuctovaniPomery"),
        .ParentColumn = Col::Vyuctovani,
        .Columns = {EntityColumn(Col::Obdobi, EntityType::Text), SingleOrZero(Col::Koeficient),
                    EntityColumn(Col::Poznamka, EntityType::TextNull)},
        .LoadSQL = [](int vyuctovani) {
            // Text order is calendar order for the yyyyMM periods that VytvorPomery writes: 202312
            // comes before 202401.
            return QStringLiteral("SELECT VyuctovaniPomery.* FROM VyuctovaniPomery WHERE ((Vyuctovani) = %1) "
                                  "ORDER BY Obdobi;").arg(vyuctovani);
        },
        .ParentStamp = EntityParentStamp::WhenItemHasNone,
        .LoadedAnswer = false,
        .EventSwitch = false,
        .ClearRaisesItemRemoved = false,
        .NullRowGUIDAsEmpty = true,
        .SaveSQL = [](int) { return QStringLiteral("SELECT * FROM VyuctovaniPomery ORDER BY ID;"); },
    };
    return shape;
}
