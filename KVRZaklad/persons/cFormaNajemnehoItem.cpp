#include "KVRZaklad/persons/cFormaNajemnehoItem.h"

#include "KVRZaklad/core/entity/UnitCollection.h"

const EntityShape& cFormaNajemnehoItem::Shape()
{
    static const EntityShape shape =
        UnitCollectionShape::Dated(QStringLiteral("cFormaNajemneho"), QStringLiteral("FormaNajemneho"),
                                      {{QStringLiteral("Forma"), EntityType::Long, 0}});
    return shape;
}
