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
    // Inside the transaction that stores the lines: each line takes the ordinal after its
    // prescription's latest reminder as the file holds it now; a line whose prescription was
    // deleted, or paid since the run read it, is left out and named in Vynechane (after Komu,
    // the payer). False (reported) when the file could not be read.
    bool PodleSouboru(const QString& Komu, QStringList& Vynechane);

protected:
    void LoadRows(cADODBRecordset& rs) override;

private:
    int m_Upominka = 0;
};
