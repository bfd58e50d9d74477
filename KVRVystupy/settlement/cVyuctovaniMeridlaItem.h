#pragma once
// One meter reading that a settlement item counted (a row of VyuctovaniMeridla), with the
// per-tenant row its consumption was attributed to.
#include "KVRVystupy/settlement/cSettlementItem.h"

class cVyuctovaniMeridlaItem : public cSettlementItem {
public:
    struct Col {
        static inline const QString Polozka = QStringLiteral("Polozka");
        static inline const QString Osoba = QStringLiteral("Osoba");
        static inline const QString Vyrobni_cislo = QStringLiteral("Vyrobni_cislo");
        static inline const QString Popis = QStringLiteral("Popis");
        static inline const QString Pocatecni_stav = QStringLiteral("Pocatecni_stav");
        static inline const QString Konecny_stav = QStringLiteral("Konecny_stav");
        static inline const QString Spotreba = QStringLiteral("Spotreba");
        static inline const QString Obdobi = QStringLiteral("Obdobi");
    };
    cVyuctovaniMeridlaItem() : cSettlementItem(Shape()) { }
    static const EntityShape& Shape();

    int Polozka() const { return ParentID(); }
    void setPolozka(int value) { setParentID(value); }
    int Osoba() const { return Long(Col::Osoba); }
    void setOsoba(int value) { SetValue(Col::Osoba, value); }
    QString Vyrobni_cislo() const { return Text(Col::Vyrobni_cislo); }
    void setVyrobni_cislo(const QString& value) { SetValue(Col::Vyrobni_cislo, value); }
    QString Popis() const { return Text(Col::Popis); }
    void setPopis(const QString& value) { SetValue(Col::Popis, value); }
    float Pocatecni_stav() const { return Single(Col::Pocatecni_stav); }
    void setPocatecni_stav(float value) { SetSingle(Col::Pocatecni_stav, value); }
    float Konecny_stav() const { return Single(Col::Konecny_stav); }
    void setKonecny_stav(float value) { SetSingle(Col::Konecny_stav, value); }
    float Spotreba() const { return Single(Col::Spotreba); }
    void setSpotreba(float value) { SetSingle(Col::Spotreba, value); }
    QString Obdobi() const { return Text(Col::Obdobi); }
    void setObdobi(const QString& value) { SetValue(Col::Obdobi, value); }

    // An INSERT for a new reading (which then counts as stored), else an UPDATE by ID.
    QString CreateInsertSQL() override;
    // The UPDATE of Osoba alone, by ID.
    QString UpdateOsoby() const;
};
