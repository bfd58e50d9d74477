#include "KVRZaklad/persons/cPocetObyvatelItem.h"

#include "KVRZaklad/core/entity/UnitCollection.h"

const EntityShape& cPocetObyvatelItem::Shape()
{
    static const EntityShape shape = UnitCollectionShape::Dated(
        QStringLiteral("cPocetObyvatel"), QStringLiteral("PocetObyvatel"),
        {{QStringLiteral("PocetObyvatel"), EntityType::Double, 0.0}},
        {{QStringLiteral("OsobyVytah"), EntityType::Double, 0.0}, {QStringLiteral("Protokol"), EntityType::Variant}});
    return shape;
}
