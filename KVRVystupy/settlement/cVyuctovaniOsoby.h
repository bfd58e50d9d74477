#pragma once
// The per-tenant statement rows of one settlement, in the order of Poradi once read.
#include "KVRVystupy/settlement/cSettlementCollection.h"
#include "KVRVystupy/settlement/cVyuctovaniOsobyItem.h"

class cVyuctovaniOsoby : public cSettlementCollection<cVyuctovaniOsobyItem> {
public:
    cVyuctovaniOsoby();

    int Vyuctovani() const { return ParentID(); }
    void setVyuctovani(int value) { setParentOfAll(value); }
    // Inserts every row held, new or not, on Connection; reads nothing back.
    void QuickInsert() { cSettlementCollectionBase::QuickInsert(); }
    // Deletes every stored row of the settlement and empties the collection, in one transaction.
    bool DeleteAll();

    EntityEvent<> DeletedAll;
};
