#pragma once
// One line of a prescription (a row of PredpisyPolozky).
#include "KVRZaklad/core/entity/cEntityItem.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/vb/VbConvert.h"

class cPredpisyPolozkyItem : public cEntityItem {
public:
    struct Col {   // column names, shared by the shape and the accessors
        static inline const QString Popis = QStringLiteral("Popis");
        static inline const QString Poradi = QStringLiteral("Poradi");
        static inline const QString Castka = QStringLiteral("Castka");
        static inline const QString KodSIPO = QStringLiteral("KodSIPO");
        static inline const QString UcetZelor = QStringLiteral("UcetZelor");
        static inline const QString DruhSluzby = QStringLiteral("DruhSluzby");
        static inline const QString Osvobozeni = QStringLiteral("Osvobozeni");
        static inline const QString Pouziti = QStringLiteral("Pouziti");
        static inline const QString Jednotkove = QStringLiteral("Jednotkove");
        static inline const QString CastkaJednotka = QStringLiteral("CastkaJednotka");
    };
    cPredpisyPolozkyItem() : cEntityItem(Shape()) { }
    static const EntityShape& Shape();

    QString Popis() const { return Text(Col::Popis); }
    void setPopis(const QString& value) { SetValue(Col::Popis, value); }
    int Poradi() const { return Long(Col::Poradi); }
    void setPoradi(int value) { SetValue(Col::Poradi, value); }
    vb::Currency Castka() const { return vb::CCur(Value(Col::Castka)); }
    void setCastka(vb::Currency value) { SetValue(Col::Castka, QVariant::fromValue(value)); }
    QString KodSIPO() const { return Text(Col::KodSIPO); }
    void setKodSIPO(const QString& value) { SetValue(Col::KodSIPO, value); }
    QString UcetZelor() const { return Text(Col::UcetZelor); }
    void setUcetZelor(const QString& value) { SetValue(Col::UcetZelor, value); }
    int DruhSluzby() const { return Long(Col::DruhSluzby); }
    void setDruhSluzby(int value) { SetValue(Col::DruhSluzby, value); }
    int Osvobozeni() const { return Long(Col::Osvobozeni); }
    void setOsvobozeni(int value) { SetValue(Col::Osvobozeni, value); }
    int Pouziti() const { return Long(Col::Pouziti); }
    void setPouziti(int value) { SetValue(Col::Pouziti, value); }
    bool Jednotkove() const { return Bool(Col::Jednotkove); }
    void setJednotkove(bool value) { SetValue(Col::Jednotkove, value); }
    vb::Currency CastkaJednotka() const { return vb::CCur(Value(Col::CastkaJednotka)); }
    void setCastkaJednotka(vb::Currency value)
    {
        SetValue(Col::CastkaJednotka, QVariant::fromValue(value));
    }
};
