/*
 * Describes how a service kind maps to its table and turns its use code into a label. Shape is the
 * single description that the constructor hands to the base class, and PouzitiKod reads the use
 * back through the accessor built on the same column names.
 */
#include "KVRZaklad/rent/cDruhySluzebItem.h"

const EntityShape& cDruhySluzebItem::Shape()
{
    // Built on the first call and shared by all items afterwards, so nothing specific to one item
    // may go in here.
    static const EntityShape shape{
        .ItemClass = QStringLiteral("cDruhySluzebItem"),
        .CollectionClass = QStringLiteral("cDruhySluzeb"),
        .Table = QStringLiteral("DruhySluzeb"),
        .Columns = {{Col::Use, EntityType::Boolean},
                    {Col::Nazev, EntityType::Text},
                    {Col::NazevShort, EntityType::TextNull},
                    {Col::Pouziti, EntityType::Long, 0},
                    {Col::Poznamka, EntityType::TextNull},
                    {Col::Vyuctovani, EntityType::Long, 0},
                    {Col::Kod, EntityType::Text},
                    {Col::Typ_meridla, EntityType::Long},
                    {Col::Typ_plochy, EntityType::Integer, QVariant(), true, QVariant::fromValue(qint16(2))}},
        .Order = EntityOrder::TextNoCase,
        .OrderColumn = Col::Kod,
        .EventSwitch = false,
        .ClearRaisesItemRemoved = false,
        .GuidColumn = QStringLiteral("IDKey"),
    };
    return shape;
}

// An unlisted number yields an empty text, not an error, so rows with an unexpected use can still
// be shown.
QString cDruhySluzebItem::PouzitiKod() const
{
    switch (Pouziti()) {
    case kvrDruhSluzby_Neurceno: return QStringLiteral("neurčeno");
    case kvrDruhSluzby_PrimaPlatba: return QStringLiteral("přímá platba");
    case kvrDruhSluzby_Zaloha: return QStringLiteral("zálohová platba");
    default: return QString();
    }
}
