#pragma once
// The property-group assignments of one unit over time; the code of the latest one goes
// into the passport node.
#include "KVRZaklad/core/entity/cTimeBoundedCollection.h"
#include "KVRZaklad/core/entity/UnitCollection.h"
#include "KVRZaklad/units/cMajetkovaSkupinaItem.h"

class cMajetkovaSkupina : public UnitCollection<cTimeBoundedCollection<cMajetkovaSkupinaItem>> {
public:
    // Kod of the last assignment held (the one that starts last): "" when none is held,
    // "#chyba" when it cannot be read.
    QString ActiveKodItem() const;

private:
    // No Pasport get; ActiveKodItem stands in the place of the other two.
    using UnitCollection<cTimeBoundedCollection<cMajetkovaSkupinaItem>>::Pasport;
    using cTimeBoundedCollection<cMajetkovaSkupinaItem>::ActiveItem;
    using cTimeBoundedCollectionBase::CaptionForPasport;
};
