#pragma once
// The rent regime of a unit over a period (a row of FormaNajemneho).
#include "KVRZaklad/core/entity/cTimeBoundedItem.h"

class cFormaNajemnehoItem : public cTimeBoundedItem {
public:
    cFormaNajemnehoItem() : cTimeBoundedItem(Shape()) { }
    static const EntityShape& Shape();

    int Forma() const { return Long(QStringLiteral("Forma")); }
    void setForma(int value) { SetValue(QStringLiteral("Forma"), value); }
};
