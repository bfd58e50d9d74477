#pragma once
// The floor plan of a new building: its floors in plan order (lowest cellar first) with the
// numbers the wizard made it from. The numbers are plain values, not tied to the floors held.
#include "KVRZaklad/core/KeyedCollection.h"
#include "KVRZaklad/passports/cPasportDumWizPatro.h"

class cPasportDumWizPatra : public KeyedCollection<cPasportDumWizPatro> {
public:
    int PocetPater() const { return m_PocetPater; }
    void setPocetPater(int value) { m_PocetPater = value; }
    int Sklepy() const { return m_Sklepy; }
    void setSklepy(int value) { m_Sklepy = value; }
    int PocetBytu() const { return m_PocetBytu; }
    void setPocetBytu(int value) { m_PocetBytu = value; }

    // The number of units of the plan: flats and spaces of every floor.
    int PocetJednotek() const;

private:
    int m_PocetPater = 0;
    int m_Sklepy = 0;
    int m_PocetBytu = 0;
};
