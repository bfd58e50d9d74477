#include "KVRZaklad/persons/cVztahNajemceKBytuItem.h"

#include "KVRZaklad/core/entity/UnitCollection.h"

const EntityShape& cVztahNajemceKBytuItem::Shape()
{
    static const EntityShape shape = UnitCollectionShape::Dated(
        QStringLiteral("cVztahNajemceKBytu"), QStringLiteral("VztahNajemce"),
        {{QStringLiteral("Vztah"), EntityType::Long, 0}, {QStringLiteral("VlastnickyPodil"), EntityType::Double, 0.0}});
    return shape;
}
