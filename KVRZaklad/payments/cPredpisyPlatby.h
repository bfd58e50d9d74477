#pragma once
// The links between prescriptions and payments: loaded by prescription and/or payment, stored
// row by row or in one bulk insert, and the amounts still due of the linked prescriptions
// brought up to date.
#include "KVRZaklad/core/entity/cEntityCollection.h"
#include "KVRZaklad/payments/cPredpisyPlatbyItem.h"

class cPredpisyPlatby : public cEntityCollection<cPredpisyPlatbyItem> {
public:
    using cEntityCollectionBase::LoadData;
    // The links of a prescription, of a payment, or between the two (in ID order); at least
    // one of them must be given.
    bool LoadData(int Predpis, int Platba);
    // Every held link in one transaction; the items stay new. False (reported) after a failure,
    // with nothing stored.
    bool QuickInsert();
    // KUhrade of every prescription named by a held link: its Celkem less the sum of its links,
    // all in one transaction.
    bool AktualizujPredpisy();
    // Inside the transaction that stores the held links of the payment: raises the refusal
    // when a prescription they name was deleted meanwhile, or was paid at another station since
    // its window read what is due, so that less is due now than the links take.
    void OverPredpisy(int Platba) const;
    // Gives every held link the payment.
    void setPlatba(int value);

protected:
    void LoadRows(cADODBRecordset& rs) override;

private:
    int m_LoadPredpis = 0;
    int m_LoadPlatba = 0;
};
