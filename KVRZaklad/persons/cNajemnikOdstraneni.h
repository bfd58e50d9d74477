#pragma once
// Whether a person of the register may be deleted: not while any row names him (his tenancies,
// prescriptions, payments, reminders, settlement and closing rows, votes, accounting codes or a
// unit's passport).
#include <QString>

#include <functional>
#include <optional>

class cDAODBServices;

class cNajemnikOdstraneni {
public:
    // Why the person may not be deleted, in Czech with the counts of what names him; "" when he
    // may. A count that cannot be read keeps him.
    static QString Blokace(cDAODBServices& DAODB, int NajemnikID);
    // The same with each count read by Pocet (null when it cannot be read).
    static QString Blokace(const std::function<std::optional<double>(const QString& Sql, int ID)>& Pocet, int NajemnikID);

private:
    static QString Text(const QStringList& Nese);
};
