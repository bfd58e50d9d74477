#pragma once
// The components of one rent record in their order.
#include "KVRZaklad/core/entity/cEntityCollection.h"
#include "KVRZaklad/rent/cNajemnePolozkaItem.h"

class cNajemneSlozky : public cEntityCollection<cNajemnePolozkaItem> {
public:
    int Najemne() const { return ParentID(); }
    // Taken only while none is set; then written into every component held.
    void setNajemne(int value) { setParentID(value); }
};
