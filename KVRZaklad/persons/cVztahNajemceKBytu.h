#pragma once
// The relations of persons to one unit over time.
#include "core/entity/cTimeBoundedCollection.h"
#include "passports/PasportCollection.h"
#include "persons/cVztahNajemceKBytuItem.h"

class cVztahNajemceKBytu : public PasportCollection<cTimeBoundedCollection<cVztahNajemceKBytuItem>> { };
