/*
 * Describes the MajetkovaSkupina table to the entity base classes: table, parent column, value
 * columns with types and defaults, ordering and the query for one Pasport.
 */
#include "KVRZaklad/passports/cMajetkovaSkupinaItem.h"

const EntityShape& cMajetkovaSkupinaItem::Shape()
{
    // Built once, on the first call, and then shared by reference. The column names must stay
    // equal to the strings the accessors in the header pass.
    static const EntityShape shape{
        QStringLiteral("cMajetkovaSkupinaItem"),
        QStringLiteral("cMajetkovaSkupina"),
        QStringLiteral("MajetkovaSkupina"),
        QStringLiteral("Pasport"),
        {
            {QStringLiteral("Skupina"), EntityType::Long, 0},
            {QStringLiteral("Kod"), EntityType::Text},
            {QStringLiteral("PlatiOd"), EntityType::Date},
            {QStringLiteral("PlatiDo"), EntityType::Date},
            {QStringLiteral("Popis"), EntityType::TextNull},
            {QStringLiteral("Poznamka"), EntityType::TextNull},
        },
        EntityOrder::Date,
        QStringLiteral("PlatiOd"),
        true,
        QStringLiteral("Majetkové skupiny"),
        [](int pasport) {
            return QStringLiteral("SELECT * FROM MajetkovaSkupina WHERE ((Pasport)=%1) ORDER BY PlatiOd;").arg(pasport);
        }};
    return shape;
}
