#pragma once
// The administrator's bank accounts of the data file, ordered by account number; one loaded
// collection is shared by every window that lists them and follows its events.
#include "KVRZaklad/core/cBankovniUctyItem.h"
#include "KVRZaklad/core/entity/cEntityCollection.h"

class cBankovniUcty : public cEntityCollection<cBankovniUctyItem> {
protected:
    // An account buildings or prescriptions name stays: letters and postal orders pay to it.
    QString BlokaceItem(const cEntityItem& Item) const override;
};
