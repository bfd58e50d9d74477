#include "KVRZaklad/passports/cKategorieItem.h"

#include "KVRZaklad/core/entity/UnitCollection.h"

const EntityShape& cKategorieItem::Shape()
{
    static const EntityShape shape =
        UnitCollectionShape::Dated(QStringLiteral("cKategorie"), QStringLiteral("Kategorie"),
                                      {{QStringLiteral("Kategorie"), EntityType::Long, 0}});
    return shape;
}
