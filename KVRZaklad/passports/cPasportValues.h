#pragma once
// The values of one level of a passport's value tree, under their names.
#include "KVRZaklad/core/KeyedCollection.h"
#include "KVRZaklad/passports/cPasportValue.h"

class cPasportValues : public KeyedCollection<cPasportValue> {
public:
    // Stored for the holder; the library does not use it.
    int PasportID() const { return m_PasportID; }
    void setPasportID(int value) { m_PasportID = value; }

private:
    int m_PasportID = 0;
};
