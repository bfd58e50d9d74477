#pragma once
// The titles on which one unit was held over time; CaptionForPasport describes the latest,
// as "spoluvlastník (50) (1.1.2003 - 31.12.2005)", or "není uvedeno".
#include "KVRZaklad/core/entity/UnitCollection.h"
#include "KVRZaklad/core/entity/cTimeBoundedCollection.h"
#include "KVRZaklad/persons/cVztahNajemceKBytuItem.h"

class cVztahNajemceKBytu : public UnitCollection<cTimeBoundedCollection<cVztahNajemceKBytuItem>> { };
