#pragma once
// The code book of prescription types, ordered by code.
#include "KVRZaklad/core/entity/cEntityCollection.h"
#include "KVRZaklad/prescriptions/cPredpisyTypyItem.h"

class cPredpisyTypy : public cEntityCollection<cPredpisyTypyItem> { };
