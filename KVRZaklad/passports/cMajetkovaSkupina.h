#pragma once
// The property-group assignments of one unit over time.
#include "core/entity/cTimeBoundedCollection.h"
#include "passports/cPasportCollection.h"
#include "passports/cMajetkovaSkupinaItem.h"

class cMajetkovaSkupina : public cPasportCollection<cTimeBoundedCollection<cMajetkovaSkupinaItem>> {};
