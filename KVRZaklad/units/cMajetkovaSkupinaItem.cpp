/*
 * Describes the MajetkovaSkupina table to the shared time-bounded item code: its columns, its
 * parent column Pasport, its order by start date and the query that loads one unit's rows.
 */
#include "KVRZaklad/units/cMajetkovaSkupinaItem.h"

const EntityShape& cMajetkovaSkupinaItem::Shape()
{
    // Built on the first call and shared by all items, so it must hold nothing that belongs to a
    // single unit.
    static const EntityShape shape{
        .ItemClass = QStringLiteral("cMajetkovaSkupinaItem"),
        .CollectionClass = QStringLiteral("cMajetkovaSkupina"),
        .Table = QStringLiteral("MajetkovaSkupina"),
        .ParentColumn = QStringLiteral("Pasport"),
        // Skupina and Kod have no Null default: the data file forbids Null there.
        .Columns = {{Col::Skupina, EntityType::Long},
                    {Col::Kod, EntityType::Text},
                    {Col::PlatiOd, EntityType::Date},
                    {Col::PlatiDo, EntityType::Date},
                    {Col::Popis, EntityType::TextNull},
                    {Col::Poznamka, EntityType::TextNull}},
        .Order = EntityOrder::Date,
        .OrderColumn = Col::PlatiOd,
        .UnsetDateIsDayZero = false,
        .CommitOlderTitle = QStringLiteral("Majetkové skupiny"),
        .LoadSQL = [](int pasport) {
            // The row order has to agree with Order and OrderColumn above, both by PlatiOd. For
            // pasport 12 the condition reads ((Pasport)=12).
            return QStringLiteral("SELECT * FROM MajetkovaSkupina WHERE ((Pasport)=%1) ORDER BY PlatiOd;").arg(pasport);
        },
    };
    return shape;
}
