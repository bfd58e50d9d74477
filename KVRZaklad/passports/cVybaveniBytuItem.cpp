/*
 * Describes an equipment row to the generic entity code. One shared shape carries the names, the
 * fields with their types and defaults, the ordering and the row query of a passport.
 */
#include "KVRZaklad/passports/cVybaveniBytuItem.h"

#include "platform/core/currency/Currency.h"
#include "KVRZaklad/core/entity/UnitCollection.h"

// The shape is a local static, built at the first call and then shared, so the returned reference
// stays valid for all items. The accessors address fields by these names, so a renamed field must
// be renamed there as well.
const EntityShape& cVybaveniBytuItem::Shape()
{
    static const EntityShape shape{
        QStringLiteral("cVybaveniBytuItem"),
        QStringLiteral("cVybaveniBytu"),
        QStringLiteral("VybaveniBytu"),
        QStringLiteral("Pasport"),
        {
            {QStringLiteral("Popis"), EntityType::TextNull},
            {QStringLiteral("Porizeni"), EntityType::Date},
            {QStringLiteral("Pocet"), EntityType::Double, 0.0},
            {QStringLiteral("PorCena"), EntityType::Currency, QVariant::fromValue(vb::Currency())},
            {QStringLiteral("TypVybaveni"), EntityType::Long, 0},
            {QStringLiteral("Opotrebeni"), EntityType::Double, 0.0},
            {QStringLiteral("Najemne"), EntityType::Currency, QVariant::fromValue(vb::Currency())},
            {QStringLiteral("PlatiOd"), EntityType::Date},
            {QStringLiteral("PlatiDo"), EntityType::Date},
            {QStringLiteral("Poznamka"), EntityType::TextNull},
        },
        EntityOrder::Date,
        QStringLiteral("PlatiOd"),
        true,
        QString(),
        [](int pasport) {
            // PlatiOd, also the shape's date field, is named ahead of Popis.
            return UnitCollectionSQL::Rows(QStringLiteral("VybaveniBytu"), pasport,
                                              {QStringLiteral("PlatiOd"), QStringLiteral("Popis")});
        }};
    return shape;
}
