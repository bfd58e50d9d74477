/*
 * Maps a rent regime to its table and puts its stored number into words. Shape adds the column
 * Forma to the layout shared by dated unit records.
 */
#include "KVRZaklad/persons/cFormaNajemnehoItem.h"

#include "KVRZaklad/core/entity/UnitCollection.h"

const EntityShape& cFormaNajemnehoItem::Shape()
{
    static const EntityShape shape = UnitCollectionShape::Dated(
        QStringLiteral("cFormaNajemneho"), QStringLiteral("FormaNajemneho"), {{Col::Forma, EntityType::Long, 0}});
    return shape;
}

QString cFormaNajemnehoItem::FormaNajemnehoCaption() const
{
    switch (FormaNajemneho()) {
    case kvrFormaNajemneho_none: return QStringLiteral("neurčeno");
    case kvrFormaNajemneho_Regulovane: return QStringLiteral("regulované");
    case kvrFormaNajemneho_Usmernovane: return QStringLiteral("věcně usměrňované");
    case kvrFormaNajemneho_Smluvni: return QStringLiteral("smluvní (volné)");
    // An unknown number gives an empty text, which keeps it apart from a regime recorded as
    // "neurčeno".
    default: return QString();
    }
}
