#pragma once
// The lines of one reminder: loaded by reminder, inserted in one transaction, and the
// reminded prescriptions marked with the ordinal of their latest reminder.
#include "KVRZaklad/core/entity/cEntityCollection.h"
#include "KVRZaklad/payments/cUpominkyPredpisyItem.h"

class cUpominkyPredpisy : public cEntityCollection<cUpominkyPredpisyItem> {
public:
    using cEntityCollectionBase::LoadData;
    // The lines of the reminder, in their order within it.
    bool LoadReminder(int Upominka);
    // Writes the reminder into every line held.
    void setUpominka(int value);
    // Every held line in one transaction; with Reload the lines are read back afterwards.
    bool QuickInsert(bool Reload);
    // Predpisy.Upominka of every line's prescription = the line's ordinal.
    bool AktualizujPredpisy();

protected:
    void LoadRows(cADODBRecordset& rs) override;

private:
    int m_Upominka = 0;
};
