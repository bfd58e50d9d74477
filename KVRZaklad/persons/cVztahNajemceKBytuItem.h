#pragma once
// The title on which a unit is held over a period (a row of VztahNajemce).
#include "KVRZaklad/core/entity/cTimeBoundedItem.h"
#include "platform/core/vb/VbConvert.h"

class cVztahNajemceKBytuItem : public cTimeBoundedItem {
public:
    cVztahNajemceKBytuItem() : cTimeBoundedItem(Shape()) { }
    static const EntityShape& Shape();

    int Vztah() const { return Long(QStringLiteral("Vztah")); }
    void setVztah(int value) { SetValue(QStringLiteral("Vztah"), value); }
    double VlastnickyPodil() const { return vb::CDbl(Value(QStringLiteral("VlastnickyPodil"))); }
    void setVlastnickyPodil(double value) { SetValue(QStringLiteral("VlastnickyPodil"), value); }
};
