#pragma once
// The numbers of residents of one unit over time.
#include "KVRZaklad/core/entity/cTimeBoundedCollection.h"
#include "KVRZaklad/core/entity/UnitCollection.h"
#include "KVRZaklad/persons/cPocetObyvatelItem.h"

class cPocetObyvatel : public UnitCollection<cTimeBoundedCollection<cPocetObyvatelItem>> { };
