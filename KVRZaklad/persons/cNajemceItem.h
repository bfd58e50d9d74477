#pragma once
// The tenant of a unit over a period (a row of Najemce), with the tenant's display name from
// sqlNajemnici, which is read with the row and never written.
#include "KVRZaklad/core/entity/cTimeBoundedItem.h"

class cNajemceItem : public cTimeBoundedItem {
public:
    struct Col {   // column names, shared by the shape and the accessors
        static inline const QString Najemnik = QStringLiteral("Najemnik");
        static inline const QString PlatiOd = QStringLiteral("PlatiOd");
        static inline const QString PlatiDo = QStringLiteral("PlatiDo");
        static inline const QString Poznamka = QStringLiteral("Poznamka");
        static inline const QString Nazev = QStringLiteral("Nazev");
    };
    cNajemceItem() : cTimeBoundedItem(Shape()) { }
    static const EntityShape& Shape();

    int Pasport() const { return ParentID(); }
    void setPasport(int value) { setParentID(value); }
    int Najemnik() const { return Long(Col::Najemnik); }
    void setNajemnik(int value) { SetValue(Col::Najemnik, value); }
    QString Poznamka() const { return Text(Col::Poznamka); }
    void setPoznamka(const QString& value) { SetValue(Col::Poznamka, value); }
    QString Nazev() const { return Text(Col::Nazev); }
    void setNazev(const QString& value) { SetValue(Col::Nazev, value); }
    QString Caption() const override { return Nazev(); }
};
