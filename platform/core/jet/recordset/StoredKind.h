#pragma once
// Whether a value read from a result row is one its column's type can hold.
#include "platform/core/jet/recordset/FieldInfo.h"
#include "platform/core/jet/recordset/StoredValue.h"

namespace jet {

// A value in a table's own column that its type cannot hold (a Long of 4294967297, the text
// 'hodne' or bytes for an amount, an amount of 1e300, a period of ten characters in a column of
// six) is the file's damage: it raises VB's overflow, type mismatch or the engine's field too
// small, as an amount out of range does, and is never read as another value. What a query
// computes beyond its type (a DateDiff in seconds over centuries, 1e308 * 10) raises VB's
// overflow, never a number wrapped or infinite.
void judgeStored(const FieldInfo& field, const StoredValue& stored);

} // namespace jet
