#pragma once
// The base rent of a flat over a period (a row of NajemZakladni).
#include "KVRZaklad/core/entity/cTimeBoundedItem.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/vb/VbConvert.h"

class cNajemZakladniItem : public cTimeBoundedItem {
public:
    struct Col {   // column names, shared by the shape and the accessors
        static inline const QString Najem = QStringLiteral("Najem");
        static inline const QString KoefRustu = QStringLiteral("KoefRustu");
        static inline const QString NajemM2 = QStringLiteral("NajemM2");
        static inline const QString NajemM2Old = QStringLiteral("NajemM2Old");
        static inline const QString NajemZaklad = QStringLiteral("NajemZaklad");
        static inline const QString NajemVybaveni = QStringLiteral("NajemVybaveni");
        static inline const QString SlevaKvalita = QStringLiteral("SlevaKvalita");
        static inline const QString SlevaKvalitaKC = QStringLiteral("SlevaKvalitaKC");
        static inline const QString Poloha = QStringLiteral("Poloha");
        static inline const QString PolohaKC = QStringLiteral("PolohaKC");
        static inline const QString Prirazka = QStringLiteral("Prirazka");
        static inline const QString PrirazkaKC = QStringLiteral("PrirazkaKC");
        static inline const QString PodlahovaPlocha = QStringLiteral("PodlahovaPlocha");
    };
    cNajemZakladniItem() : cTimeBoundedItem(Shape()) { }
    static const EntityShape& Shape();

    vb::Currency Najem() const { return vb::CCur(Value(Col::Najem)); }
    void setNajem(vb::Currency value) { SetValue(Col::Najem, QVariant::fromValue(value)); }
    vb::Currency NajemVybaveni() const { return vb::CCur(Value(Col::NajemVybaveni)); }
    void setNajemVybaveni(vb::Currency value) { SetValue(Col::NajemVybaveni, QVariant::fromValue(value)); }
};
