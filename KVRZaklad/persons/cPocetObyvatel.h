#pragma once
// The numbers of residents of one unit over time, and the unit's co-residents. CaptionForPasport
// describes the latest record, as "3 / 2 (1.3.2004)", or "není uvedeno".
#include "KVRZaklad/core/entity/UnitCollection.h"
#include "KVRZaklad/core/entity/cTimeBoundedCollection.h"
#include "KVRZaklad/persons/cPocetObyvatelItem.h"
#include "KVRZaklad/persons/cSpolubydlici.h"

#include <memory>

class cPocetObyvatel : public UnitCollection<cTimeBoundedCollection<cPocetObyvatelItem>> {
public:
    // The unit's co-residents, loaded on the first call.
    std::shared_ptr<cSpolubydlici> Spolubydlici();
    // The first record written by the protocol; with Protokol 0 the record with the ID.
    TypedPtr FindItem(int ID, int Protokol = 0) const;

protected:
    // Every record, loaded or new, reads its per-service rows on the collection's connection.
    ItemPtr NewItem() const override;

private:
    std::shared_ptr<cSpolubydlici> m_Spolubydlici;
};
