/*
 * Describes how a co-resident is stored in Spolubydlici and how the rows of one unit are read. The
 * shape is built on the first call and shared by every item through the constructor.
 */
#include "KVRZaklad/persons/cSpolubydliciItem.h"

#include "KVRZaklad/core/entity/UnitCollection.h"

const EntityShape& cSpolubydliciItem::Shape()
{
    static const EntityShape shape{
        .ItemClass = QStringLiteral("cSpolubydliciItem"),
        .CollectionClass = QStringLiteral("cSpolubydlici"),
        .Table = QStringLiteral("Spolubydlici"),
        .ParentColumn = QStringLiteral("Pasport"),
        .Columns = {{Col::Jmeno, EntityType::TextNull},
                    {Col::RC, EntityType::TextNull},
                    {Col::PlatiOd, EntityType::Date},
                    {Col::PlatiDo, EntityType::Date},
                    {Col::Poznamka, EntityType::TextNull},
                    // A new co-resident is marked for the record sheet; a Null mark loads as unmarked.
                    {Col::rEvidencniList, EntityType::Boolean, false, true, true},
                    {Col::Vztah, EntityType::TextNull}},
        .Order = EntityOrder::Date,
        .OrderColumn = Col::PlatiOd,
        .LoadSQL =
            [](int pasport) {
                // Sorted by PlatiOd, the same column that OrderColumn names above; change both
                // together, or the loaded rows and the order kept in memory would follow different
                // columns.
                return UnitCollectionSQL::Rows(QStringLiteral("Spolubydlici"), pasport, {Col::PlatiOd});
            },
    };
    return shape;
}
