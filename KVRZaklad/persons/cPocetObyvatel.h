#pragma once
// The numbers of residents of one unit over time.
#include "core/entity/cTimeBoundedCollection.h"
#include "passports/cPasportCollection.h"
#include "persons/cPocetObyvatelItem.h"

class cPocetObyvatel : public cPasportCollection<cTimeBoundedCollection<cPocetObyvatelItem>> {};
