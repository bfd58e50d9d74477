#pragma once
// The rent regimes of one unit over time.
#include "core/entity/cTimeBoundedCollection.h"
#include "passports/PasportCollection.h"
#include "persons/cFormaNajemnehoItem.h"

class cFormaNajemneho : public PasportCollection<cTimeBoundedCollection<cFormaNajemnehoItem>> { };
