#pragma once
// The rent discounts and surcharges of one unit over time.
#include "core/entity/cTimeBoundedCollection.h"
#include "passports/PasportCollection.h"
#include "rent/cNajemneSlevyItem.h"

class cNajemneSlevy : public PasportCollection<cTimeBoundedCollection<cNajemneSlevyItem>> { };
