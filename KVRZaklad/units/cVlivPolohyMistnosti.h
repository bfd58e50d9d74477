#pragma once
// The code book of room-position coefficients: the whole table, shared by the windows of the
// open agenda; a room refers to a row by its ID.
#include "KVRZaklad/core/entity/CodeBookCollection.h"
#include "KVRZaklad/units/cVlivPolohyMistnostiItem.h"

class cVlivPolohyMistnosti : public CodeBookCollection<cVlivPolohyMistnostiItem> { };
