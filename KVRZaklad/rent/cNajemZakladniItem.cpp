#include "rent/cNajemZakladniItem.h"

#include "currency/Currency.h"
#include "passports/PasportCollection.h"

const EntityShape& cNajemZakladniItem::Shape()
{
    static const EntityShape shape{
        QStringLiteral("cNajemZakladniItem"),
        QStringLiteral("cNajemZakladni"),
        QStringLiteral("NajemZakladni"),
        QStringLiteral("Pasport"),
        {
            {QStringLiteral("Najem"), EntityType::Currency, QVariant::fromValue(vb::Currency())},
            {QStringLiteral("PlatiOd"), EntityType::Date},
            {QStringLiteral("PlatiDo"), EntityType::Date},
            {QStringLiteral("Poznamka"), EntityType::TextNull},
            {QStringLiteral("KoefRustu"), EntityType::Double, 0.0},
            {QStringLiteral("NajemM2"), EntityType::Currency, QVariant::fromValue(vb::Currency())},
            {QStringLiteral("NajemM2Old"), EntityType::Currency, QVariant::fromValue(vb::Currency())},
            {QStringLiteral("NajemZaklad"), EntityType::Currency, QVariant::fromValue(vb::Currency())},
            {QStringLiteral("NajemVybaveni"), EntityType::Currency, QVariant::fromValue(vb::Currency())},
            {QStringLiteral("SlevaKvalita"), EntityType::Double, 0.0},
            {QStringLiteral("SlevaKvalitaKC"), EntityType::Currency, QVariant::fromValue(vb::Currency())},
            {QStringLiteral("Poloha"), EntityType::Double, 0.0},
            {QStringLiteral("PolohaKC"), EntityType::Currency, QVariant::fromValue(vb::Currency())},
            {QStringLiteral("Prirazka"), EntityType::Double, 0.0},
            {QStringLiteral("PrirazkaKC"), EntityType::Currency, QVariant::fromValue(vb::Currency())},
            {QStringLiteral("PodlahovaPlocha"), EntityType::Double, 0.0},
        },
        EntityOrder::Date,
        QStringLiteral("PlatiOd"),
        true,
        QStringLiteral("Nájemce"),
        [](int pasport) {
            return PasportCollectionSQL::Rows(QStringLiteral("NajemZakladni"), pasport, {QStringLiteral("PlatiOd")});
        }};
    return shape;
}
