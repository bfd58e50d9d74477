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
    // Stores the record and its per-service rows (marked ones deleted) in one transaction. A new
    // record joins the collection and, once stored, may end the older open records after the
    // question; a new one whose store failed leaves the collection again. False after a failure,
    // which also reads the stored rows of an edited record back.
    bool UlozZaznam(const TypedPtr& Zaznam, bool Novy);
    // Drops the per-service rows changed in memory and reads the stored ones again.
    bool NactiOsobySluzby(const TypedPtr& Zaznam);

protected:
    // Every record, loaded or new, reads its per-service rows on the collection's connection.
    ItemPtr NewItem() const override;

private:
    std::shared_ptr<cSpolubydlici> m_Spolubydlici;
};
