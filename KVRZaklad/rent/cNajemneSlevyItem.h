#pragma once
// A discount or surcharge of the rent of a unit over a period (a row of NajemneSlevy).
#include "KVRZaklad/core/entity/cTimeBoundedItem.h"
#include "platform/core/vb/VbConvert.h"

class cNajemneSlevyItem : public cTimeBoundedItem {
public:
    cNajemneSlevyItem() : cTimeBoundedItem(Shape()) { }
    static const EntityShape& Shape();

    QString Popis() const { return Text(QStringLiteral("Popis")); }
    void setPopis(const QString& value) { SetValue(QStringLiteral("Popis"), value); }
    double Procento() const { return vb::CDbl(Value(QStringLiteral("Procento"))); }
    void setProcento(double value) { SetValue(QStringLiteral("Procento"), value); }
    int UrceniSlevy() const { return Long(QStringLiteral("UrceniSlevy")); }
    void setUrceniSlevy(int value) { SetValue(QStringLiteral("UrceniSlevy"), value); }
};
