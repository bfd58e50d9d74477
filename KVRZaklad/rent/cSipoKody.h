#pragma once
// The SIPO codes, kept once for all data files in the system database, in the order of
// their codes.
#include "KVRZaklad/core/entity/cEntityCollection.h"
#include "KVRZaklad/rent/cSipoKodyItem.h"

class cSipoKody : public cEntityCollection<cSipoKodyItem> {
public:
    // A new code, in use; not added, not stored.
    TypedPtr CreateItem() const
    {
        const TypedPtr item = Typed(CreateItemBase());
        item->setUse(true);
        return item;
    }
};
