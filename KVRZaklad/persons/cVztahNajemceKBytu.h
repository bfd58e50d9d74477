#pragma once
// The relations of persons to one unit over time.
#include "KVRZaklad/core/entity/cTimeBoundedCollection.h"
#include "KVRZaklad/core/entity/UnitCollection.h"
#include "KVRZaklad/persons/cVztahNajemceKBytuItem.h"

class cVztahNajemceKBytu : public UnitCollection<cTimeBoundedCollection<cVztahNajemceKBytuItem>> { };
