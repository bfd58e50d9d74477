#pragma once
// Jet's functions, the JETCZ collation and Like, registered on an SQLite handle.
// The translation calls them under the names jet_<name> (jet_iif, jet_nz, jet_left ...),
// so SQLite's own functions and keywords (LEFT, REPLACE, DATE ...) never clash.
struct sqlite3;

namespace jet::sql {

// Registers every function, the aggregates jet_first / jet_last and the collation JETCZ.
// Returns SQLITE_OK or the SQLite error code.
int registerJetFunctions(sqlite3* db);

} // namespace jet::sql
