#pragma once
// One component of the rent of a unit (a row of NajemneSlozky): a named monthly amount,
// per person or the rent of the flat's equipment when marked so.
#include "KVRZaklad/core/entity/cEntityItem.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/vb/VbConvert.h"
#include "KVRZaklad/prescriptions/cPredpisyPolozkyItem.h"
#include <memory>

class cNajemnePolozkaItem : public cEntityItem {
public:
    cNajemnePolozkaItem() : cEntityItem(Shape()) { }
    static const EntityShape& Shape();

    QString Nazev() const { return Text(QStringLiteral("Nazev")); }
    void setNazev(const QString& value) { SetValue(QStringLiteral("Nazev"), value); }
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
    bool VybaveniBytu() const { return Bool(QStringLiteral("VybaveniBytu")); }
    void setVybaveniBytu(bool value) { SetValue(QStringLiteral("VybaveniBytu"), value); }
    int Pouziti() const { return Long(QStringLiteral("Pouziti")); }
    void setPouziti(int value) { SetValue(QStringLiteral("Pouziti"), value); }
    bool Jednotkove() const { return Bool(QStringLiteral("Jednotkove")); }
    void setJednotkove(bool value) { SetValue(QStringLiteral("Jednotkove"), value); }

    // The prescription line of this component for Osoby persons; null on failure.
    std::shared_ptr<cPredpisyPolozkyItem> VytvorPredpis(double Osoby) const;
};
