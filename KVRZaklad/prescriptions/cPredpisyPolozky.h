#pragma once
// The lines of one prescription, in the order added.
#include "KVRZaklad/core/entity/cEntityCollection.h"
#include "platform/core/currency/Currency.h"
#include "KVRZaklad/prescriptions/cPredpisyPolozkyItem.h"

class cPredpisyPolozky : public cEntityCollection<cPredpisyPolozkyItem> {
public:
    // The sum of the lines' amounts.
    vb::Currency Soucet() const;
};
