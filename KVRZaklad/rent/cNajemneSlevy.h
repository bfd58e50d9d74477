#pragma once
// The rent discounts and surcharges of one unit over time.
#include "KVRZaklad/core/entity/cTimeBoundedCollection.h"
#include "KVRZaklad/core/entity/UnitCollection.h"
#include "KVRZaklad/rent/cNajemneSlevyItem.h"

class cNajemneSlevy : public UnitCollection<cTimeBoundedCollection<cNajemneSlevyItem>> { };
