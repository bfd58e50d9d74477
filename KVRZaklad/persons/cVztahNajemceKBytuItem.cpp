#include "persons/cVztahNajemceKBytuItem.h"

#include "passports/PasportCollection.h"

const EntityShape& cVztahNajemceKBytuItem::Shape()
{
    static const EntityShape shape = PasportCollectionShape::Dated(
        QStringLiteral("cVztahNajemceKBytu"), QStringLiteral("VztahNajemce"),
        {{QStringLiteral("Vztah"), EntityType::Long, 0}, {QStringLiteral("VlastnickyPodil"), EntityType::Double, 0.0}});
    return shape;
}
