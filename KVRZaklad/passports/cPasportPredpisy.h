#pragma once
// A list of attribute templates under their Key, in the order added; with the child lists
// of group templates it forms the template tree of a kind of passport.
#include "KVRZaklad/core/KeyedCollection.h"
#include "KVRZaklad/passports/cPasportPredpis.h"

class cPasportPredpisy : public KeyedCollection<cPasportPredpis> { };
