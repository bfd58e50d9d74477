#pragma once
// The number of residents of a unit over a period (a row of PocetObyvatel).
#include "KVRZaklad/core/entity/cTimeBoundedItem.h"
#include "platform/core/vb/VbConvert.h"

class cPocetObyvatelItem : public cTimeBoundedItem {
public:
    cPocetObyvatelItem() : cTimeBoundedItem(Shape()) { }
    static const EntityShape& Shape();

    double PocetObyvatel() const { return vb::CDbl(Value(QStringLiteral("PocetObyvatel"))); }
    void setPocetObyvatel(double value) { SetValue(QStringLiteral("PocetObyvatel"), value); }
    double OsobyVytah() const { return vb::CDbl(Value(QStringLiteral("OsobyVytah"))); }
    void setOsobyVytah(double value) { SetValue(QStringLiteral("OsobyVytah"), value); }
};
