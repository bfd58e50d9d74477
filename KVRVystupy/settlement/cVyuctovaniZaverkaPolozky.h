#pragma once
// The rows of one closing of settlements, read with the unit's caption and the tenant's name
// in the order of Poradi.
#include "KVRVystupy/settlement/cSettlementCollection.h"
#include "KVRVystupy/settlement/cVyuctovaniZaverkaPolozkyItm.h"

class cVyuctovaniZaverkaPolozky : public cSettlementCollection<cVyuctovaniZaverkaPolozkyItm> {
public:
    cVyuctovaniZaverkaPolozky();

    int Zaverka() const { return ParentID(); }
    // Every row held takes the closing's ID.
    void setZaverka(int value) { setParentOfAll(value); }
    // Inserts every row in one transaction (joining the caller's) and reads the closing's rows
    // back with their IDs; a failure rolls back and raises, the rows staying unstored.
    void QuickInsert() { cSettlementCollectionBase::QuickInsert(); }
    // Writes the row's Predpis; a key not held raises.
    void UpdatePredpis(const QString& Key);

protected:
    void RowRead(cSettlementItem& Item, cADODBRecordset& rs) override;
};
