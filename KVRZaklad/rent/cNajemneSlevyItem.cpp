#include "rent/cNajemneSlevyItem.h"

#include "passports/PasportCollection.h"

const EntityShape& cNajemneSlevyItem::Shape()
{
    static const EntityShape shape = PasportCollectionShape::Dated(
        QStringLiteral("cNajemneSlevy"), QStringLiteral("NajemneSlevy"),
        {{QStringLiteral("Popis"), EntityType::TextNull}, {QStringLiteral("Procento"), EntityType::Double, 0.0}},
        {{QStringLiteral("UrceniSlevy"), EntityType::Long, 1}});
    return shape;
}
