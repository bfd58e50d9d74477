#pragma once
// The rent regimes of one flat over time; CaptionForPasport describes the latest, as
// "smluvní (volné) (1.1.2004)", or "není uvedeno".
#include "KVRZaklad/core/entity/UnitCollection.h"
#include "KVRZaklad/core/entity/cTimeBoundedCollection.h"
#include "KVRZaklad/persons/cFormaNajemnehoItem.h"

class cFormaNajemneho : public UnitCollection<cTimeBoundedCollection<cFormaNajemnehoItem>> {
public:
    // False only when the regime recorded for the date is a known one other than regulated:
    // a flat with no regime recorded keeps its regulated base rent.
    bool RegulovaneMozne(const QDate& Datum)
    {
        if (Count() == 0)
            LoadData(0);
        const auto platna = Datum.isValid() ? GetValid(Datum) : nullptr;
        return !platna || platna->FormaNajemneho() == kvrFormaNajemneho_none
               || platna->FormaNajemneho() == kvrFormaNajemneho_Regulovane;
    }
};
