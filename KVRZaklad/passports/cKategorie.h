#pragma once
// The categories of one flat over time.
#include "core/entity/cTimeBoundedCollection.h"
#include "passports/cPasportCollection.h"
#include "passports/cKategorieItem.h"

class cKategorie : public cPasportCollection<cTimeBoundedCollection<cKategorieItem>> {};
