/*
 * Sums flats and spaces over the plan's floors; an empty plan gives 0.
 */
#include "KVRZaklad/passports/cPasportDumWizPatra.h"

int cPasportDumWizPatra::PocetJednotek() const
{
    int total = 0;
    for (const Ptr& patro : *this)
        total += patro->Byty() + patro->Prostory();
    return total;
}
