#pragma once
// The base rent of a flat over a period (a row of NajemZakladni).
#include "KVRZaklad/core/entity/cTimeBoundedItem.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/vb/VbConvert.h"

class cNajemZakladniItem : public cTimeBoundedItem {
public:
    cNajemZakladniItem() : cTimeBoundedItem(Shape()) { }
    static const EntityShape& Shape();

    vb::Currency Najem() const { return vb::CCur(Value(QStringLiteral("Najem"))); }
    void setNajem(vb::Currency value) { SetValue(QStringLiteral("Najem"), QVariant::fromValue(value)); }
    vb::Currency NajemVybaveni() const { return vb::CCur(Value(QStringLiteral("NajemVybaveni"))); }
    void setNajemVybaveni(vb::Currency value) { SetValue(QStringLiteral("NajemVybaveni"), QVariant::fromValue(value)); }
};
