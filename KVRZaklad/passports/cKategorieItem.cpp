#include "passports/cKategorieItem.h"

#include "passports/PasportCollection.h"

const EntityShape& cKategorieItem::Shape()
{
    static const EntityShape shape =
        PasportCollectionShape::Dated(QStringLiteral("cKategorie"), QStringLiteral("Kategorie"),
                                      {{QStringLiteral("Kategorie"), EntityType::Long, 0}});
    return shape;
}
