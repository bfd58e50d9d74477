#pragma once
// A SIPO code (a row of SIPOKody of the system database): the code under which the postal
// collection service books a kind of payment.
#include "KVRZaklad/core/entity/cEntityItem.h"

class cSipoKodyItem : public cEntityItem {
public:
    struct Col {   // column names, shared by the shape and the accessors
        static inline const QString Kod = QStringLiteral("Kod");
        static inline const QString Nazev = QStringLiteral("Nazev");
        static inline const QString Use = QStringLiteral("Use");
    };
    cSipoKodyItem() : cEntityItem(Shape()) { }
    static const EntityShape& Shape();

    QString Kod() const { return Text(Col::Kod); }
    void setKod(const QString& value) { SetValue(Col::Kod, value); }
    QString Nazev() const { return Text(Col::Nazev); }
    void setNazev(const QString& value) { SetValue(Col::Nazev, value); }
    bool Use() const { return Bool(Col::Use); }
    void setUse(bool value) { SetValue(Col::Use, value); }
    QString KodNazev() const { return Kod() + u' ' + Nazev(); }
};
