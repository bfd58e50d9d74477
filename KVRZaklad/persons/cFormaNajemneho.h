#pragma once
// The rent regimes of one flat over time; CaptionForPasport describes the latest, as
// "smluvní (volné) (1.1.2004)", or "není uvedeno".
#include "KVRZaklad/core/entity/UnitCollection.h"
#include "KVRZaklad/core/entity/cTimeBoundedCollection.h"
#include "KVRZaklad/persons/cFormaNajemnehoItem.h"

class cFormaNajemneho : public UnitCollection<cTimeBoundedCollection<cFormaNajemnehoItem>> { };
