#pragma once
// The components of one rent record in their order (rows of NajemneSlozky).
#include "KVRZaklad/rent/cNajemnePolozky.h"

class cNajemneSlozky : public cNajemnePolozky {
public:
    cNajemneSlozky() : cNajemnePolozky(kvrNajemneTable_Slozky) { }

    int Najemne() const { return ParentID(); }
    // Taken only while none is set; then written into every component held.
    void setNajemne(int value) { setParentID(value); }
};
