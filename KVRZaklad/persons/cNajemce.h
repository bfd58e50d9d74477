#pragma once
// The tenants of one unit over time.
#include "KVRZaklad/core/entity/cTimeBoundedCollection.h"
#include "KVRZaklad/core/entity/UnitCollection.h"
#include "KVRZaklad/persons/cNajemceItem.h"

class cNajemce : public UnitCollection<cTimeBoundedCollection<cNajemceItem>> { };
