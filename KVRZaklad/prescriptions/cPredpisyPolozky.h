#pragma once
// The lines of one prescription, held under their keys; loaded in the order of Poradi.
#include "KVRZaklad/core/entity/cEntityCollection.h"
#include "platform/core/currency/Currency.h"
#include "KVRZaklad/prescriptions/cPredpisyPolozkyItem.h"

class BulkStatement;

class cPredpisyPolozky : public cEntityCollection<cPredpisyPolozkyItem> {
public:
    // The prescription: taken only while none is set, then written into every held line.
    int Predpis() const { return ParentID(); }
    void setPredpis(int value) { setParentID(value); }
    // Moves the collection and its lines to another prescription (a copy stored as a new one).
    void PrevezmiPredpis(int value);

    // The sum of the lines' amounts.
    vb::Currency Soucet() const;
    // Inserts every held line as a new row, all in one transaction: on a failure none is
    // stored, the error is logged and shown and the answer is False. AutoReload reads the
    // stored lines back (with their IDs); otherwise DataLoad is raised.
    bool QuickInsert(bool AutoReload = false);
    // The same inside the caller's transaction (a monthly run), which rolls a failure back;
    // no savepoint of its own, so a long run stays linear.
    bool QuickInsertInRun();
    // Hands every held line to a many-row insert of a run, which stores them at its flush.
    void InsertLinesInto(BulkStatement& Insert) const;

private:
    // Raises on the first line that cannot be stored.
    void InsertLines();
};
