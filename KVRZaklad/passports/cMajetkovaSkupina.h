#pragma once
// The property-group assignments of one unit over time.
#include "KVRZaklad/core/entity/cTimeBoundedCollection.h"
#include "KVRZaklad/core/entity/UnitCollection.h"
#include "KVRZaklad/passports/cMajetkovaSkupinaItem.h"

class cMajetkovaSkupina : public UnitCollection<cTimeBoundedCollection<cMajetkovaSkupinaItem>> { };
