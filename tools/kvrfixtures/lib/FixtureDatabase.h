#pragma once
// Writes a new fixture database from its tables.
#include "tools/kvrfixtures/lib/FixtureTable.h"

namespace kvrfixtures {

// Creates the file and writes every table; false with the engine's error.
bool WriteDatabase(const QString& fileName, const QList<FixtureTable>& tables, jet::Error* error);

} // namespace kvrfixtures
