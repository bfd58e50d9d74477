#pragma once
// The property-group assignments of one unit over time.
#include "core/entity/cTimeBoundedCollection.h"
#include "passports/PasportCollection.h"
#include "passports/cMajetkovaSkupinaItem.h"

class cMajetkovaSkupina : public PasportCollection<cTimeBoundedCollection<cMajetkovaSkupinaItem>> { };
