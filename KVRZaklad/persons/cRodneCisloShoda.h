#pragma once
// Whether another person of the register holds a birth number already: the person card asks
// before it stores a second one, as the DOUBLE export finds a person's partner by the number.
#include <QString>

class cDAODBServices;

class cRodneCisloShoda {
public:
    // The name of another person (not PersonID) whose number has the same digits, typed with or
    // without its slash; "" when nobody's has, for an empty number and for "00000000".
    static QString JinaOsoba(cDAODBServices& DB, const QString& RodneCislo, int PersonID);
};
