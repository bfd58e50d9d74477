#pragma once
// One line of a prescription (a row of PredpisyPolozky).
#include "KVRZaklad/core/entity/cEntityItem.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/vb/VbConvert.h"

class cPredpisyPolozkyItem : public cEntityItem {
public:
    cPredpisyPolozkyItem() : cEntityItem(Shape()) { }
    static const EntityShape& Shape();

    QString Popis() const { return Text(QStringLiteral("Popis")); }
    void setPopis(const QString& value) { SetValue(QStringLiteral("Popis"), value); }
    int Poradi() const { return Long(QStringLiteral("Poradi")); }
    void setPoradi(int value) { SetValue(QStringLiteral("Poradi"), value); }
    vb::Currency Castka() const { return vb::CCur(Value(QStringLiteral("Castka"))); }
    void setCastka(vb::Currency value) { SetValue(QStringLiteral("Castka"), QVariant::fromValue(value)); }
    QString KodSIPO() const { return Text(QStringLiteral("KodSIPO")); }
    void setKodSIPO(const QString& value) { SetValue(QStringLiteral("KodSIPO"), value); }
    QString UcetZelor() const { return Text(QStringLiteral("UcetZelor")); }
    void setUcetZelor(const QString& value) { SetValue(QStringLiteral("UcetZelor"), value); }
    int DruhSluzby() const { return Long(QStringLiteral("DruhSluzby")); }
    void setDruhSluzby(int value) { SetValue(QStringLiteral("DruhSluzby"), value); }
    int Osvobozeni() const { return Long(QStringLiteral("Osvobozeni")); }
    void setOsvobozeni(int value) { SetValue(QStringLiteral("Osvobozeni"), value); }
    int Pouziti() const { return Long(QStringLiteral("Pouziti")); }
    void setPouziti(int value) { SetValue(QStringLiteral("Pouziti"), value); }
    bool Jednotkove() const { return Bool(QStringLiteral("Jednotkove")); }
    void setJednotkove(bool value) { SetValue(QStringLiteral("Jednotkove"), value); }
    vb::Currency CastkaJednotka() const { return vb::CCur(Value(QStringLiteral("CastkaJednotka"))); }
    void setCastkaJednotka(vb::Currency value)
    {
        SetValue(QStringLiteral("CastkaJednotka"), QVariant::fromValue(value));
    }
};
