#pragma once
// The equipment of one flat over time, with the equipment rent of a period.
#include "KVRZaklad/core/entity/cTimeBoundedCollection.h"
#include "platform/core/currency/Currency.h"
#include "KVRZaklad/core/entity/UnitCollection.h"
#include "KVRZaklad/passports/cVybaveniBytuItem.h"

class cVybaveniBytu : public UnitCollection<cTimeBoundedCollection<cVybaveniBytuItem>> {
public:
    using cTimeBoundedCollection<cVybaveniBytuItem>::GetValid;
    // The rent of the items charged in the period "YYYYMM" (this month when empty): those
    // starting in or before it and not ended before it.
    vb::Currency GetValid(const QString& ObdobiHledani, bool Prepocitat);
};
