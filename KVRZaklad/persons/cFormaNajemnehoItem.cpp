#include "persons/cFormaNajemnehoItem.h"

#include "passports/PasportCollection.h"

const EntityShape& cFormaNajemnehoItem::Shape()
{
    static const EntityShape shape =
        PasportCollectionShape::Dated(QStringLiteral("cFormaNajemneho"), QStringLiteral("FormaNajemneho"),
                                      {{QStringLiteral("Forma"), EntityType::Long, 0}});
    return shape;
}
