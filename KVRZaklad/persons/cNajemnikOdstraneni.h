#pragma once
// Whether a person of the register may be deleted: not while any row names him (his tenancies,
// prescriptions, payments, reminders, settlement and closing rows, votes, accounting codes or a
// unit's passport).
#include <QString>

class cDAODBServices;

class cNajemnikOdstraneni {
public:
    // Why the person may not be deleted, in Czech with the counts of what names him; "" when he
    // may. A count that cannot be read keeps him.
    static QString Blokace(cDAODBServices& DAODB, int NajemnikID);
};
