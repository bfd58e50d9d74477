/*
 * Gives typed access to one stored base-rent calculation. Getters and setters go through the value
 * store of the base class by column name, and the record keeps both the inputs and the results.
 * The setters store one value each and recalculate nothing, so whoever changes a rate or a
 * percentage must also set the amounts that follow from it.
 */
#pragma once
// How the base rent of a flat was worked out for a stretch of time (a row of NajemZakladni):
// area, rates per m², growth, the base amount, three adjustments and the resulting rent.
#include "KVRZaklad/core/entity/cTimeBoundedItem.h"
#include "platform/core/currency/Currency.h"

class cNajemZakladniItem : public cTimeBoundedItem {
public:
    struct Col {   // column names, shared by the shape and the accessors
        // These texts are the keys under which the values are stored and read, so the shape and
        // the accessors must go on using the same constant.
        static inline const QString Najem = QStringLiteral("Najem");
        static inline const QString PlatiOd = QStringLiteral("PlatiOd");
        static inline const QString PlatiDo = QStringLiteral("PlatiDo");
        static inline const QString Poznamka = QStringLiteral("Poznamka");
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

    // "1 234,50 Kč": the rent, which the passport's caption begins with.
    QString Caption() const override;

    // The flat's passport is the parent of the record, so this is the parent ID under another
    // name.
    int Pasport() const { return ParentID(); }
    void setPasport(int value) { setParentID(value); }
    vb::Currency Najem() const { return Amount(Col::Najem); }
    // Currency is a class of its own and needs the explicit wrapping into QVariant; the float
    // setters below do without it.
    void setNajem(vb::Currency value) { SetValue(Col::Najem, QVariant::fromValue(value)); }
    QString Poznamka() const { return Text(Col::Poznamka); }
    void setPoznamka(const QString& value) { SetValue(Col::Poznamka, value); }
    // Growth as a factor, not a percentage: 1 keeps the rate and 0 would bring the rent to 0. The
    // shape lists 0, so CreateItem sets 1 when it continues an earlier record.
    float KoefRustu() const { return Single(Col::KoefRustu); }
    void setKoefRustu(float value) { SetValue(Col::KoefRustu, value); }
    vb::Currency NajemM2() const { return Amount(Col::NajemM2); }
    void setNajemM2(vb::Currency value) { SetValue(Col::NajemM2, QVariant::fromValue(value)); }
    // The rate per m² before growth; CreateItem takes it from the latest record's NajemM2.
    vb::Currency NajemM2Old() const { return Amount(Col::NajemM2Old); }
    void setNajemM2Old(vb::Currency value) { SetValue(Col::NajemM2Old, QVariant::fromValue(value)); }
    vb::Currency NajemZaklad() const { return Amount(Col::NajemZaklad); }
    void setNajemZaklad(vb::Currency value) { SetValue(Col::NajemZaklad, QVariant::fromValue(value)); }
    vb::Currency NajemVybaveni() const { return Amount(Col::NajemVybaveni); }
    void setNajemVybaveni(vb::Currency value) { SetValue(Col::NajemVybaveni, QVariant::fromValue(value)); }
    // A percentage, with its amount in crowns kept beside it in SlevaKvalitaKC. Neaktualni
    // compares the percentage, not the amount, with the discount valid in the month; Poloha and
    // Prirazka work the same way.
    float SlevaKvalita() const { return Single(Col::SlevaKvalita); }
    void setSlevaKvalita(float value) { SetValue(Col::SlevaKvalita, value); }
    vb::Currency SlevaKvalitaKC() const { return Amount(Col::SlevaKvalitaKC); }
    void setSlevaKvalitaKC(vb::Currency value) { SetValue(Col::SlevaKvalitaKC, QVariant::fromValue(value)); }
    float Poloha() const { return Single(Col::Poloha); }
    void setPoloha(float value) { SetValue(Col::Poloha, value); }
    vb::Currency PolohaKC() const { return Amount(Col::PolohaKC); }
    void setPolohaKC(vb::Currency value) { SetValue(Col::PolohaKC, QVariant::fromValue(value)); }
    float Prirazka() const { return Single(Col::Prirazka); }
    void setPrirazka(float value) { SetValue(Col::Prirazka, value); }
    vb::Currency PrirazkaKC() const { return Amount(Col::PrirazkaKC); }
    void setPrirazkaKC(vb::Currency value) { SetValue(Col::PrirazkaKC, QVariant::fromValue(value)); }
    // The area in m² that the rent was made from, kept as a snapshot. With 0, Neaktualni skips the
    // comparison with the rooms.
    float PodlahovaPlocha() const { return Single(Col::PodlahovaPlocha); }
    void setPodlahovaPlocha(float value) { SetValue(Col::PodlahovaPlocha, value); }
};
