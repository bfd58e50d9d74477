#pragma once
// The categories of one flat over time.
#include "core/entity/cTimeBoundedCollection.h"
#include "passports/PasportCollection.h"
#include "passports/cKategorieItem.h"

class cKategorie : public PasportCollection<cTimeBoundedCollection<cKategorieItem>> { };
