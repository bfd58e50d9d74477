/*
 * Describes how a task is stored in Ukoly; the shape names no parent column and no query, as
 * cUkoly builds its own.
 */
#include "KVRZaklad/persons/cUkolyItem.h"


const EntityShape& cUkolyItem::Shape()
{
    // UrcenoPro and Vlastnik write 0 as Null, and the Is Null tests in cUkoly::LoadSQL count on
    // that: a stored 0 would match neither Null nor a user's ID.
    static const EntityShape shape{
        .ItemClass = QStringLiteral("cUkolyItem"),
        .CollectionClass = QStringLiteral("cUkoly"),
        .Table = QStringLiteral("Ukoly"),
        .Columns = {{Col::Zadano, EntityType::Date},
                    {Col::Termin, EntityType::Date},
                    {Col::Splneno, EntityType::Boolean, false},
                    {Col::SplnenoDne, EntityType::Date},
                    {Col::Popis, EntityType::TextNull},
                    {Col::Poznamka, EntityType::TextNull},
                    {Col::UrcenoPro, EntityType::LongZeroNull, 0},
                    {Col::Vlastnik, EntityType::LongZeroNull, 0},
                    {Col::Deleted, EntityType::Boolean}},
    };
    return shape;
}
