#pragma once
// SQLite's failures told as Jet's errors (numbers of JetTypes.h and Jet's texts).
#include "platform/core/jet/JetTypes.h"

struct sqlite3;
struct sqlite3_stmt;

namespace jet {

// The Jet error of a failed call on `db` that returned `rc` (extended codes are on).
Error sqliteError(sqlite3* db, int rc);
// The same of a failed step of `stmt`. Where the file's own rules stop a write (a CHECK, a
// function of a CHECK, an index or a default failing, a value too long), the clerk is told in
// Czech which table refused it and why.
Error sqliteStepError(sqlite3_stmt* stmt, int rc);
// Why the file's own rules refused the write of `stmt`, in the clerk's words ("záznam nesplňuje
// podmínku souboru dat „Castka < 0“"); empty when the failure is another.
QString fileRuleRefusal(sqlite3_stmt* stmt, int rc);

} // namespace jet
