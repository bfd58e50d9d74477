#include "KVRZaklad/rent/cNajemZakladniItem.h"

#include "platform/core/currency/Currency.h"
#include "KVRZaklad/core/entity/UnitCollection.h"

const EntityShape& cNajemZakladniItem::Shape()
{
    const QVariant zero = QVariant::fromValue(vb::Currency());
    static const EntityShape shape =
        UnitCollectionShape::Dated(QStringLiteral("cNajemZakladni"), QStringLiteral("NajemZakladni"),
                                      {{QStringLiteral("Najem"), EntityType::Currency, zero}},
                                      {
                                          {QStringLiteral("KoefRustu"), EntityType::Double, 0.0},
                                          {QStringLiteral("NajemM2"), EntityType::Currency, zero},
                                          {QStringLiteral("NajemM2Old"), EntityType::Currency, zero},
                                          {QStringLiteral("NajemZaklad"), EntityType::Currency, zero},
                                          {QStringLiteral("NajemVybaveni"), EntityType::Currency, zero},
                                          {QStringLiteral("SlevaKvalita"), EntityType::Double, 0.0},
                                          {QStringLiteral("SlevaKvalitaKC"), EntityType::Currency, zero},
                                          {QStringLiteral("Poloha"), EntityType::Double, 0.0},
                                          {QStringLiteral("PolohaKC"), EntityType::Currency, zero},
                                          {QStringLiteral("Prirazka"), EntityType::Double, 0.0},
                                          {QStringLiteral("PrirazkaKC"), EntityType::Currency, zero},
                                          {QStringLiteral("PodlahovaPlocha"), EntityType::Double, 0.0},
                                      });
    return shape;
}
