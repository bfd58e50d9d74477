#include "KVRZaklad/rent/cNajemZakladniItem.h"

#include "platform/core/currency/Currency.h"
#include "KVRZaklad/core/entity/UnitCollection.h"

const EntityShape& cNajemZakladniItem::Shape()
{
    const QVariant zero = QVariant::fromValue(vb::Currency());
    static const EntityShape shape =
        UnitCollectionShape::Dated(QStringLiteral("cNajemZakladni"), QStringLiteral("NajemZakladni"),
                                      {{Col::Najem, EntityType::Currency, zero}},
                                      {
                                          {Col::KoefRustu, EntityType::Double, 0.0},
                                          {Col::NajemM2, EntityType::Currency, zero},
                                          {Col::NajemM2Old, EntityType::Currency, zero},
                                          {Col::NajemZaklad, EntityType::Currency, zero},
                                          {Col::NajemVybaveni, EntityType::Currency, zero},
                                          {Col::SlevaKvalita, EntityType::Double, 0.0},
                                          {Col::SlevaKvalitaKC, EntityType::Currency, zero},
                                          {Col::Poloha, EntityType::Double, 0.0},
                                          {Col::PolohaKC, EntityType::Currency, zero},
                                          {Col::Prirazka, EntityType::Double, 0.0},
                                          {Col::PrirazkaKC, EntityType::Currency, zero},
                                          {Col::PodlahovaPlocha, EntityType::Double, 0.0},
                                      });
    return shape;
}
