#pragma once
// A kind of service (a row of DruhySluzeb): code, names, use in payments and the method of
// its yearly settlement. Its GUID lives in the column IDKey.
#include "KVRZaklad/core/entity/cEntityItem.h"
#include "KVRZaklad/rent/enmDruhSluzbyVyuctovani.h"
#include "KVRZaklad/rent/enmPouzitDruhuSluzby.h"

class cDruhySluzebItem : public cEntityItem {
public:
    struct Col {   // column names, shared by the shape and the accessors
        static inline const QString Use = QStringLiteral("Use");
        static inline const QString Nazev = QStringLiteral("Nazev");
        static inline const QString NazevShort = QStringLiteral("NazevShort");
        static inline const QString Pouziti = QStringLiteral("Pouziti");
        static inline const QString Poznamka = QStringLiteral("Poznamka");
        static inline const QString Vyuctovani = QStringLiteral("Vyuctovani");
        static inline const QString Kod = QStringLiteral("Kod");
        static inline const QString Typ_meridla = QStringLiteral("Typ_meridla");
        static inline const QString Typ_plochy = QStringLiteral("Typ_plochy");
    };
    cDruhySluzebItem() : cEntityItem(Shape()) { }
    static const EntityShape& Shape();

    QString IDKey() const { return RowGUID(); }
    bool Use() const { return Bool(Col::Use); }
    void setUse(bool value) { SetValue(Col::Use, value); }
    QString Kod() const { return Text(Col::Kod); }
    void setKod(const QString& value) { SetValue(Col::Kod, value); }
    QString Nazev() const { return Text(Col::Nazev); }
    void setNazev(const QString& value) { SetValue(Col::Nazev, value); }
    QString KodNazev() const { return Kod() + u' ' + Nazev(); }
    QString NazevShort() const { return Text(Col::NazevShort); }
    void setNazevShort(const QString& value) { SetValue(Col::NazevShort, value); }
    QString Poznamka() const { return Text(Col::Poznamka); }
    void setPoznamka(const QString& value) { SetValue(Col::Poznamka, value); }
    int Pouziti() const { return Long(Col::Pouziti); }
    void setPouziti(int value) { SetValue(Col::Pouziti, value); }
    // "přímá platba", "zálohová platba", ...; "" for an unknown use.
    QString PouzitiKod() const;
    int Vyuctovani() const { return Long(Col::Vyuctovani); }
    void setVyuctovani(int value) { SetValue(Col::Vyuctovani, value); }
    // The purpose of the meters that the meter methods read.
    int Typ_meridla() const { return Long(Col::Typ_meridla); }
    void setTyp_meridla(int value) { SetValue(Col::Typ_meridla, value); }
    // The floor area of the area method: 1 total, 2 floor, 3 hot water, 4 heating.
    int Typ_plochy() const { return Long(Col::Typ_plochy); }
    void setTyp_plochy(int value) { SetValue(Col::Typ_plochy, QVariant::fromValue(qint16(value))); }
};
