/*
 * Defines the columns of a base-rent record and the text it is shown by. The shape is built once
 * on the common pattern of dated unit records, and Caption reads the resulting rent through the
 * accessors that rest on it.
 */
#include "KVRZaklad/rent/cNajemZakladniItem.h"

#include "KVRZaklad/core/entity/UnitCollection.h"
#include "platform/core/vb/VbFormat.h"

const EntityShape& cNajemZakladniItem::Shape()
{
    // Wrapped as Currency, so that the amount columns are given a value of their own type and not
    // a plain number.
    const QVariant zero = QVariant::fromValue(vb::Currency());
    static const EntityShape shape = UnitCollectionShape::Dated(
        QStringLiteral("cNajemZakladni"), QStringLiteral("NajemZakladni"), {{Col::Najem, EntityType::Currency, zero}},
        {{Col::KoefRustu, EntityType::Single, 0.0f},
                    {Col::NajemM2, EntityType::Currency, zero},
                    {Col::NajemM2Old, EntityType::Currency, zero},
                    {Col::NajemZaklad, EntityType::Currency, zero},
                    {Col::NajemVybaveni, EntityType::Currency, zero},
                    {Col::SlevaKvalita, EntityType::Single, 0.0f},
                    {Col::SlevaKvalitaKC, EntityType::Currency, zero},
                    {Col::Poloha, EntityType::Single, 0.0f},
                    {Col::PolohaKC, EntityType::Currency, zero},
                    {Col::Prirazka, EntityType::Single, 0.0f},
                    {Col::PrirazkaKC, EntityType::Currency, zero},
                    {Col::PodlahovaPlocha, EntityType::Single, 0.0f}});
    return shape;
}

// Formats the final rent, after adjustments, not the base amount; the currency sign is fixed text
// and does not depend on the locale.
QString cNajemZakladniItem::Caption() const
{
    return vb::Format(QVariant::fromValue(Najem()), QStringLiteral("Standard")) + QStringLiteral(" Kč");
}
