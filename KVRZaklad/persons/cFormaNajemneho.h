#pragma once
// The rent regimes of one unit over time.
#include "KVRZaklad/core/entity/cTimeBoundedCollection.h"
#include "KVRZaklad/core/entity/UnitCollection.h"
#include "KVRZaklad/persons/cFormaNajemnehoItem.h"

class cFormaNajemneho : public UnitCollection<cTimeBoundedCollection<cFormaNajemnehoItem>> { };
