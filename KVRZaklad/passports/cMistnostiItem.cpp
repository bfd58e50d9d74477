/*
 * Describes the Mistnosti table to the entity base class: its columns, their types and defaults,
 * and the query that reads the rooms of one Pasport.
 */
#include "KVRZaklad/passports/cMistnostiItem.h"

const EntityShape& cMistnostiItem::Shape()
{
    static const EntityShape shape{
        QStringLiteral("cMistnostiItem"),
        QStringLiteral("cMistnosti"),
        QStringLiteral("Mistnosti"),
        QStringLiteral("Pasport"),
        {
            {QStringLiteral("Poradi"), EntityType::Long, 0},
            {QStringLiteral("Popis"), EntityType::TextNull},
            {QStringLiteral("Celkova_plocha"), EntityType::Double, 0.0},
            {QStringLiteral("Podlahova_plocha"), EntityType::Double, 0.0},
            {QStringLiteral("Zapocitatelna_tuv"), EntityType::Double, 0.0},
            {QStringLiteral("Zapocitatelna_teplo"), EntityType::Double, 0.0},
            {QStringLiteral("Pouziti"), EntityType::Long, 1},
            {QStringLiteral("VlivPolohy"), EntityType::Variant},
            {QStringLiteral("Poznamka"), EntityType::TextNull},
        },
        EntityOrder::None,
        QStringLiteral("Poradi"),
        true,
        QString(),
        [](int pasport) {
            // The query itself sorts by Poradi; for pasport 12 the condition reads ((Pasport)=12).
            return QStringLiteral("SELECT * FROM Mistnosti WHERE ((Pasport)=%1) ORDER BY Poradi;").arg(pasport);
        }};
    return shape;
}
