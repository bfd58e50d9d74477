#pragma once
// The month coefficients of one settlement: the weight of each month of its period.
#include "KVRVystupy/settlement/cSettlementCollection.h"
#include "KVRVystupy/settlement/cVyuctovaniPomeryItem.h"

#include <QDate>

class cVyuctovaniPomery : public cSettlementCollection<cVyuctovaniPomeryItem> {
public:
    // The heating method of enmDruhSluzbyVyuctovani: months weigh by the heating season.
    static constexpr int kMetodaVytapeni = 32;

    cVyuctovaniPomery();

    int Vyuctovani() const { return ParentID(); }
    void setVyuctovani(int value) { setParentOfAll(value); }

    // The first coefficient of that period (case ignored); null when none.
    TypedPtr ObdobiItem(const QString& Obdobi) const;
    // Appends one new coefficient per month from ObdobiDateOd to ObdobiDateDo.
    void VytvorPomery(const QDate& ObdobiDateOd, const QDate& ObdobiDateDo, int Metoda);
    // The sum of the weights, added up in a 32-bit float.
    float Soucet() const;
};
