#pragma once
// The columns a prescription line shares with the rent component it is made from: order,
// amount, SIPO code, accounting account, kind of service, exemption, use and whether the
// amount is per person.
#include "KVRZaklad/core/entity/cEntityItem.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/vb/VbConvert.h"

class PaymentLineItem : public cEntityItem {
public:
    struct Col {   // column names, shared by the shapes and the accessors
        static inline const QString Poradi = QStringLiteral("Poradi");
        static inline const QString Castka = QStringLiteral("Castka");
        static inline const QString KodSIPO = QStringLiteral("KodSIPO");
        static inline const QString UcetZelor = QStringLiteral("UcetZelor");
        static inline const QString DruhSluzby = QStringLiteral("DruhSluzby");
        static inline const QString Osvobozeni = QStringLiteral("Osvobozeni");
        static inline const QString Pouziti = QStringLiteral("Pouziti");
        static inline const QString Jednotkove = QStringLiteral("Jednotkove");
    };

    // The shared columns, for the shapes of the lines.
    static QList<EntityColumn> Columns();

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

protected:
    explicit PaymentLineItem(const EntityShape& shape) : cEntityItem(shape) { }
};
