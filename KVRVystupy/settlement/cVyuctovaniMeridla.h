#pragma once
// The meter readings of one settlement item, in the order their rows were stored.
#include "KVRVystupy/settlement/cSettlementCollection.h"
#include "KVRVystupy/settlement/cVyuctovaniMeridlaItem.h"

class cVyuctovaniMeridla : public cSettlementCollection<cVyuctovaniMeridlaItem> {
public:
    cVyuctovaniMeridla();

    int Polozka() const { return ParentID(); }
    // Passed to the readings only while the collection has no item ID yet.
    void setPolozka(int value) { StoreParentID(value); }
    // A reload follows when at least one item was new.
    using cSettlementCollectionBase::QuickInsert;
    // Writes every reading's Osoba inside the caller's transaction on that connection; the
    // first failing statement raises to the caller.
    void UpdateOsoby(cConnection& tmpConnection) const;
};
