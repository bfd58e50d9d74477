#include "KVRZaklad/rent/cNajemneSlevyItem.h"

#include "KVRZaklad/core/entity/UnitCollection.h"

const EntityShape& cNajemneSlevyItem::Shape()
{
    static const EntityShape shape = UnitCollectionShape::Dated(
        QStringLiteral("cNajemneSlevy"), QStringLiteral("NajemneSlevy"),
        {{QStringLiteral("Popis"), EntityType::TextNull}, {QStringLiteral("Procento"), EntityType::Double, 0.0}},
        {{QStringLiteral("UrceniSlevy"), EntityType::Long, 1}});
    return shape;
}
