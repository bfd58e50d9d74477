#pragma once
// Rules over the whole register of users (table Uzivatele with the rights in Parametry): a login
// name belongs to one user, and some user can always log in and define users.
#include <QString>

class cDAODBServices;

class cUserRegister {
public:
    // The first of the two names (the user name first) that another user has as his full name or
    // user name, letter case aside; empty when neither clashes. `exceptId` is the user himself.
    // A name as the register keeps and compares it: blanks around dropped, runs inside folded.
    static QString Jmeno(const QString& Typed) { return Typed.simplified(); }
    static QString NameClash(cDAODBServices& db, const QString& fullName, const QString& userName, int exceptId = 0);
    // True when some user may log in (Aplikace -1) and define users (DefineUser, or user 1).
    static bool KeepsAnAdministrator(cDAODBServices& db);
};
