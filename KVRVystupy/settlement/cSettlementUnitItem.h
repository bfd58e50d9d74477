/*
 * Gives a settlement row typed access to a unit's measures and cost parts. UnitColumns supplies
 * the column descriptions for a shape, and the getters and setters reach the values the base item
 * keeps under the same names. No field is held here, so the bulk-write texts of the base class
 * draw on the same values.
 */
#pragma once
// A settlement record that carries a unit's figures and the parts of a hot-water cost: the
// settlement item and its per-tenant rows store the same eight columns.
#include "KVRVystupy/settlement/cSettlementItem.h"

#include <QList>

class cSettlementUnitItem : public cSettlementItem {
public:
    // One spelling of each name, shared by the column list and the accessors. It is also the name
    // written into the SQL, so a change here has to go with a change of the table.
    struct UnitCol {
        static inline const QString Mnozstvi_vody = QStringLiteral("Mnozstvi_vody");
        static inline const QString Podlahova_plocha = QStringLiteral("Podlahova_plocha");
        static inline const QString Zapocitatelna_plocha = QStringLiteral("Zapocitatelna_plocha");
        static inline const QString Prumerny_pocet_osob = QStringLiteral("Prumerny_pocet_osob");
        static inline const QString Zakladni_slozka = QStringLiteral("Zakladni_slozka");
        static inline const QString Spotrebni_slozka = QStringLiteral("Spotrebni_slozka");
        static inline const QString Naklady_teplo = QStringLiteral("Naklady_teplo");
        static inline const QString Naklady_voda = QStringLiteral("Naklady_voda");
    };
    explicit cSettlementUnitItem(const EntityShape& shape) : cSettlementItem(shape) { }

    // The eight columns in their stored order; a Null in any of them fails the row's load.
    static QList<EntityColumn> UnitColumns();

    // The measures are single precision, about seven significant digits: 16777217 would be kept as
    // 16777216.
    float Mnozstvi_vody() const { return Single(UnitCol::Mnozstvi_vody); }
    void setMnozstvi_vody(float value) { SetSingle(UnitCol::Mnozstvi_vody, value); }
    float Podlahova_plocha() const { return Single(UnitCol::Podlahova_plocha); }
    void setPodlahova_plocha(float value) { SetSingle(UnitCol::Podlahova_plocha, value); }
    float Zapocitatelna_plocha() const { return Single(UnitCol::Zapocitatelna_plocha); }
    void setZapocitatelna_plocha(float value) { SetSingle(UnitCol::Zapocitatelna_plocha, value); }
    float Prumerny_pocet_osob() const { return Single(UnitCol::Prumerny_pocet_osob); }
    void setPrumerny_pocet_osob(float value) { SetSingle(UnitCol::Prumerny_pocet_osob, value); }
    // The costs are Currency, a fixed-point type with four decimals, so an amount such as 0.1 is
    // held exactly and sums do not drift as they would in a float.
    vb::Currency Zakladni_slozka() const { return Amount(UnitCol::Zakladni_slozka); }
    void setZakladni_slozka(vb::Currency value) { SetAmount(UnitCol::Zakladni_slozka, value); }
    vb::Currency Spotrebni_slozka() const { return Amount(UnitCol::Spotrebni_slozka); }
    void setSpotrebni_slozka(vb::Currency value) { SetAmount(UnitCol::Spotrebni_slozka, value); }
    vb::Currency Naklady_teplo() const { return Amount(UnitCol::Naklady_teplo); }
    void setNaklady_teplo(vb::Currency value) { SetAmount(UnitCol::Naklady_teplo, value); }
    vb::Currency Naklady_voda() const { return Amount(UnitCol::Naklady_voda); }
    void setNaklady_voda(vb::Currency value) { SetAmount(UnitCol::Naklady_voda, value); }
};
