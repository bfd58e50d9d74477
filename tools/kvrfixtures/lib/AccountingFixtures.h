#pragma once
// Stand-ins of the accounting peers' files for tests and for trying the program: a Pohoda data
// file with its pohoda.ini, a Zelor accounting database and a Zelor system database. The
// databases are Jet files of our engine holding the tables and columns the system reads and
// writes, with a small Czech chart of accounts.
#include "platform/core/jet/JetTypes.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kvrfixtures {

struct Account {
    QString Ucet;
    QString Nazev;
    bool BlockedInZelor;   // Zelor does not offer it (Blokovat)
};

struct ZelorUserRow {
    int ID;
    QString Jmeno;
    QString User;
    QString Password;
};

// The chart of accounts of both peers, in account order.
QList<Account> ChartOfAccounts();
// The users of the Zelor system database.
QList<ZelorUserRow> ZelorUsers();

// Each makes a new file; false (with the engine's error) when it exists already or fails.
bool WritePohodaDatabase(const QString& fileName, jet::Error* error = nullptr);
bool WriteZelorDatabase(const QString& fileName, jet::Error* error = nullptr);
// What an older Zelor lacks: the invoice table, the RowGUID of its internal documents.
struct ZelorShape {
    bool Faktury = true;
    bool InterniDokladyRowGUID = true;
};
bool WriteZelorDatabase(const QString& fileName, const ZelorShape& shape, jet::Error* error = nullptr);
bool WriteZelorSystemDatabase(const QString& fileName, jet::Error* error = nullptr);

// The kinds of pohoda.ini that decide the format of Pohoda's data file.
enum class PohodaIni {
    Access97,       // section "Pohoda" without key "Access"
    Access2000,     // Access=NET
    LowerCaseNet,   // Access=net: a format the system does not know
    Unknown,        // Access=SQL
    OtherSection,   // the key under another section only
};
// pohoda.ini of that kind (windows-1250, as Pohoda writes it), naming the data file.
bool WritePohodaIni(const QString& fileName, PohodaIni kind, const QString& dataFile);

// A file that is no database: a few bytes of text.
bool WriteDamagedFile(const QString& fileName);

// A whole set in a folder: Pohoda.mdb, pohoda.ini (NET) and one pohoda-*.ini of each other
// kind, Pohoda<year>.mdb for the current year, Zelor.mdb and zelordta.mdb. The files written,
// or an empty list with `error` on a failure.
QStringList WriteAll(const QString& folder, QString* error = nullptr);

} // namespace kvrfixtures
