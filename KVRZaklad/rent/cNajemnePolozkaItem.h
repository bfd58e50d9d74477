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
    struct Col {   // column names, shared by the shape and the accessors
        static inline const QString Nazev = QStringLiteral("Nazev");
        static inline const QString Poradi = QStringLiteral("Poradi");
        static inline const QString Castka = QStringLiteral("Castka");
        static inline const QString Mena = QStringLiteral("Mena");
        static inline const QString KodSIPO = QStringLiteral("KodSIPO");
        static inline const QString UcetZelor = QStringLiteral("UcetZelor");
        static inline const QString DruhSluzby = QStringLiteral("DruhSluzby");
        static inline const QString Osvobozeni = QStringLiteral("Osvobozeni");
        static inline const QString VybaveniBytu = QStringLiteral("VybaveniBytu");
        static inline const QString Pouziti = QStringLiteral("Pouziti");
        static inline const QString Jednotkove = QStringLiteral("Jednotkove");
    };
    cNajemnePolozkaItem() : cEntityItem(Shape()) { }
    static const EntityShape& Shape();

    QString Nazev() const { return Text(Col::Nazev); }
    void setNazev(const QString& value) { SetValue(Col::Nazev, value); }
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
    bool VybaveniBytu() const { return Bool(Col::VybaveniBytu); }
    void setVybaveniBytu(bool value) { SetValue(Col::VybaveniBytu, value); }
    int Pouziti() const { return Long(Col::Pouziti); }
    void setPouziti(int value) { SetValue(Col::Pouziti, value); }
    bool Jednotkove() const { return Bool(Col::Jednotkove); }
    void setJednotkove(bool value) { SetValue(Col::Jednotkove, value); }

    // The prescription line of this component for Osoby persons; null on failure.
    std::shared_ptr<cPredpisyPolozkyItem> VytvorPredpis(double Osoby) const;
};
