#pragma once
// The rooms of one unit in their order.
#include "KVRZaklad/core/entity/cEntityCollection.h"
#include "KVRZaklad/passports/cMistnostiItem.h"

class cMistnosti : public cEntityCollection<cMistnostiItem> {
public:
    int PasportID() const { return ParentID(); }
    // Every value is kept; the rooms held take it only while none was set before.
    void setPasportID(int value) { StoreParentID(value); }
};
