#include "KVRZaklad/prescriptions/cPredpisyPolozky.h"

vb::Currency cPredpisyPolozky::Soucet() const
{
    vb::Currency sum;
    for (const auto& line : *this)
        sum += Typed(line)->Castka();
    return sum;
}
