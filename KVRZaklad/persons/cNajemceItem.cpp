#include "KVRZaklad/persons/cNajemceItem.h"

const EntityShape& cNajemceItem::Shape()
{
    static const EntityShape shape{
        QStringLiteral("cNajemceItem"),
        QStringLiteral("cNajemce"),
        QStringLiteral("Najemce"),
        QStringLiteral("Pasport"),
        {
            {QStringLiteral("Najemnik"), EntityType::Long},
            {QStringLiteral("PlatiOd"), EntityType::Date},
            {QStringLiteral("PlatiDo"), EntityType::Date},
            {QStringLiteral("Poznamka"), EntityType::TextNull},
            {QStringLiteral("Nazev"), EntityType::Text, QVariant(), false},
        },
        EntityOrder::Date,
        QStringLiteral("PlatiOd"),
        true,
        QStringLiteral("Nájemce"),
        [](int pasport) {
            return QStringLiteral("SELECT Najemce.*, sqlNajemnici.Nazev FROM Najemce INNER JOIN sqlNajemnici ON "
                                  "Najemce.Najemnik = sqlNajemnici.ID Where (((Najemce.Pasport) = %1)) ORDER BY "
                                  "Najemce.PlatiOd;")
                .arg(pasport);
        }};
    return shape;
}
