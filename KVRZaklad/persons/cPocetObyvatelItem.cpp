#include "persons/cPocetObyvatelItem.h"

#include "passports/PasportCollection.h"

const EntityShape& cPocetObyvatelItem::Shape()
{
    static const EntityShape shape = PasportCollectionShape::Dated(
        QStringLiteral("cPocetObyvatel"), QStringLiteral("PocetObyvatel"),
        {{QStringLiteral("PocetObyvatel"), EntityType::Double, 0.0}},
        {{QStringLiteral("OsobyVytah"), EntityType::Double, 0.0}, {QStringLiteral("Protokol"), EntityType::Variant}});
    return shape;
}
