#pragma once
// The tenant of a unit over a period (a row of Najemce) with the tenant's name from sqlNajemnici.
#include "KVRZaklad/core/entity/cTimeBoundedItem.h"

class cNajemceItem : public cTimeBoundedItem {
public:
    cNajemceItem() : cTimeBoundedItem(Shape()) { }
    static const EntityShape& Shape();

    int Najemnik() const { return Long(QStringLiteral("Najemnik")); }
    void setNajemnik(int value) { SetValue(QStringLiteral("Najemnik"), value); }
    QString Nazev() const { return Text(QStringLiteral("Nazev")); }
};
