#pragma once
// The length checks of a table's texts (CHECK (length(x) <= n)) are evaluated by SQLite for every
// row written. A write that binds every text through the engine's binding refuses a text longer
// than its column there already, with the same error: for such a write the checks can be left out
// of its statement.
#include <QString>
#include <QStringList>

struct sqlite3;

namespace jet {

class Database;

class LengthChecks {
public:
    // Whether an insert into Table of the bound Columns needs none of the table's CHECK
    // constraints: all of them are length checks of text columns, every column written is a text
    // column bound with a size within its check, and every one left out has no default.
    static bool keptByBinding(Database& db, const QString& table, const QStringList& columns);

    // Whether the handle leaves CHECK constraints out of the statements it prepares.
    static bool ignored(sqlite3* db);
    // Switches that for the statements prepared next, without making SQLite prepare every other
    // statement of the handle again (as running the pragma does): the switch takes effect as the
    // pragma is prepared. False when the handle does not end up switched so.
    static bool setIgnored(sqlite3* db, bool ignore);
};

} // namespace jet
