#pragma once
// The months of one settlement item, in the order of Obdobi once read.
#include "KVRVystupy/settlement/cSettlementCollection.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozkyObdobiItem.h"

class cVyuctovaniPolozkyObdobi : public cSettlementCollection<cVyuctovaniPolozkyObdobiItem> {
public:
    cVyuctovaniPolozkyObdobi();

    int Polozka() const { return ParentID(); }
    // Passed to the months only while the collection has no item ID yet.
    void setPolozka(int value) { StoreParentID(value); }
    // A reload follows when at least one item was new.
    using cSettlementCollectionBase::QuickInsert;
    void setMerna_jednotka(const QString& value);

    // The first month of that period (exact text); null when none.
    TypedPtr ObdobiItem(const QString& Obdobi) const;
    // A later row of a month the collection already holds is a part of that month: what a tenant
    // of fewer days within it, who holds no month of his own, used of it. The month's row keeps
    // its tenant, advance and persons; a part bears only what the meters measured for him.
    // The months without their parts, in order, and their count; the parts, in order.
    QList<TypedPtr> Mesice() const;
    int PocetMesicu() const;
    QList<TypedPtr> Casti() const;
    // The tenant's part of that month, added when he has none.
    TypedPtr Cast(const QString& Obdobi, int Najemce);
    void ChangeItem(const ItemPtr& Item) { ItemChanged.Raise(Item); }
    vb::Currency NakladyObdobi() const;
    // Person-months: the sum rounded to a 32-bit float after each addition.
    float Pocet_osob() const;

private:
    void Rozdel(QList<TypedPtr>* Mesice, QList<TypedPtr>* Casti) const;
};
