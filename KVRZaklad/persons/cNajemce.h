#pragma once
// The tenants of one unit over time.
#include "core/entity/cTimeBoundedCollection.h"
#include "passports/PasportCollection.h"
#include "persons/cNajemceItem.h"

class cNajemce : public PasportCollection<cTimeBoundedCollection<cNajemceItem>> { };
