#pragma once
// The categories of one flat over time: the full form of a unit's time-bounded collection.
#include "KVRZaklad/core/entity/cTimeBoundedCollection.h"
#include "KVRZaklad/core/entity/UnitCollection.h"
#include "KVRZaklad/units/cKategorieItem.h"

class cKategorie : public UnitCollection<cTimeBoundedCollection<cKategorieItem>> { };
