#pragma once
// The numbers of residents of one unit over time.
#include "core/entity/cTimeBoundedCollection.h"
#include "passports/PasportCollection.h"
#include "persons/cPocetObyvatelItem.h"

class cPocetObyvatel : public PasportCollection<cTimeBoundedCollection<cPocetObyvatelItem>> { };
