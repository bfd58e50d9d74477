/*
 * Describes the PredpisyTypy code book to the shared entity base through one static shape, built
 * on the first call, in which Kod is both required and the sort key.
 */
#include "KVRZaklad/prescriptions/cPredpisyTypyItem.h"

const EntityShape& cPredpisyTypyItem::Shape()
{
    static const EntityShape shape{
        .ItemClass = QStringLiteral("cPredpisyTypyItem"),
        .CollectionClass = QStringLiteral("cPredpisyTypy"),
        .Table = QStringLiteral("PredpisyTypy"),
        .ParentColumn = QString(),   // a whole-table code book
        .Columns = {{Col::Kod, EntityType::Text}, {Col::Doklad, EntityType::Long, 0}, {Col::Popis, EntityType::Text}},
        .Order = EntityOrder::TextNoCase,
        .OrderColumn = Col::Kod,
        .RequiredColumns = {Col::Kod},
    };
    return shape;
}
