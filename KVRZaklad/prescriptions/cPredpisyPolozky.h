#pragma once
// The lines of one prescription, in the order added.
#include "core/entity/cEntityCollection.h"
#include "currency/Currency.h"
#include "prescriptions/cPredpisyPolozkyItem.h"

class cPredpisyPolozky : public cEntityCollection<cPredpisyPolozkyItem> {
public:
    // The sum of the lines' amounts.
    vb::Currency Soucet() const;
};
