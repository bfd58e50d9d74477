#pragma once
// The co-residents of one unit, in the order of their start. A new co-resident ends nobody
// else's period, so the collection has none of the time-bounded members.
#include "KVRZaklad/core/entity/UnitCollection.h"
#include "KVRZaklad/core/entity/cEntityCollection.h"
#include "KVRZaklad/persons/cSpolubydliciItem.h"

class cSpolubydlici : public UnitCollection<cEntityCollection<cSpolubydliciItem>> { };
