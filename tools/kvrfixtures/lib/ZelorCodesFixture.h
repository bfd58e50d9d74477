#pragma once
// The table of passport codes in the Zelor accounting database.
#include "tools/kvrfixtures/lib/FixtureTable.h"

namespace kvrfixtures {

// ZelorKVRID, empty: the columns of the data file's table without its key.
FixtureTable ZelorCodesTable();

} // namespace kvrfixtures
