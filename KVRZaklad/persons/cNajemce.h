#pragma once
// The tenants of one unit over time.
#include "core/entity/cTimeBoundedCollection.h"
#include "passports/cPasportCollection.h"
#include "persons/cNajemceItem.h"

class cNajemce : public cPasportCollection<cTimeBoundedCollection<cNajemceItem>> {};
