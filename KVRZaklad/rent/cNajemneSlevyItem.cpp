#include "KVRZaklad/rent/cNajemneSlevyItem.h"

#include "KVRZaklad/core/entity/UnitCollection.h"

const EntityShape& cNajemneSlevyItem::Shape()
{
    static const EntityShape shape = UnitCollectionShape::Dated(
        QStringLiteral("cNajemneSlevy"), QStringLiteral("NajemneSlevy"),
        {{Col::Popis, EntityType::TextNull}, {Col::Procento, EntityType::Double, 0.0}},
        {{Col::UrceniSlevy, EntityType::Long, 1}});
    return shape;
}
