#pragma once
// The percentage discounts and surcharges of one flat's base rent over time. They are never
// ended automatically: several of one kind may be in force at once and add up.
#include "KVRZaklad/core/entity/cEntityCollection.h"
#include "KVRZaklad/core/entity/UnitCollection.h"
#include "KVRZaklad/rent/cNajemneSlevyItem.h"

class cNajemneSlevy : public UnitCollection<cEntityCollection<cNajemneSlevyItem>> {
public:
    // The total percentage of one kind in force in the period "YYYYMM" (the current month
    // when empty); a record counts for the whole of its first and last month.
    float GetValid(int UrceniSlevy, const QString& ObdobiHledani = QString());
    // "kvalita: 3%; obchodní: 10%" of the adjustments in force today; "není uvedeno" when none.
    QString CaptionForPasport() const;
};
