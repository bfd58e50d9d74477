#pragma once
// SQLite's failures told as Jet's errors (numbers of JetTypes.h and Jet's texts).
#include "platform/core/jet/JetTypes.h"

struct sqlite3;

namespace jet {

// The Jet error of a failed call on `db` that returned `rc` (extended codes are on).
Error sqliteError(sqlite3* db, int rc);

} // namespace jet
