/*
 * Describes the discount table to the shared dated-row code and gives the kind number its Czech
 * label.
 */
#include "KVRZaklad/rent/cNajemneSlevyItem.h"

#include "KVRZaklad/core/entity/UnitCollection.h"

const EntityShape& cNajemneSlevyItem::Shape()
{
    // Built on the first call and kept until the program ends, so the reference passed to the base
    // constructor stays valid. Only the columns special to discounts are listed here.
    static const EntityShape shape = UnitCollectionShape::Dated(
        QStringLiteral("cNajemneSlevy"), QStringLiteral("NajemneSlevy"), {{Col::Popis, EntityType::TextNull},
                    {Col::Procento, EntityType::Single, 0.0f}},
        {{Col::UrceniSlevy, EntityType::Long, int(kvrNajemneSlevyUrceni_SlevaZaKvalitu)}});
    return shape;
}

QString cNajemneSlevyItem::UrceniSlevyCaption() const
{
    switch (UrceniSlevy()) {
    case kvrNajemneSlevyUrceni_SlevaZaKvalitu: return QStringLiteral("sleva za kvalitu");
    case kvrNajemneSlevyUrceni_UpravaZaPolohu: return QStringLiteral("úprava za polohu");
    case kvrNajemneSlevyUrceni_ObchodniPrirazka: return QStringLiteral("obchodní přirážka");
    default: return QString();
    }
}
