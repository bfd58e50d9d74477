#pragma once
// The numbers a column of a type can hold, as a backup is judged before it is restored and a
// stored value when it is read: beyond them a value is damage, never read as another.
#include "platform/core/jet/JetTypes.h"

#include <optional>

namespace jet {

struct StoredRange {
    double lowest = 0;
    double highest = 0;      // the highest held; for a date the first day past year 9999
    bool whole = false;      // whole numbers only (Byte, Integer, Long, Yes/No)
    bool highestHeld = true; // false where `highest` itself is out of range (a date)
};

// nullopt for the types that hold texts or bytes.
std::optional<StoredRange> storedRange(DataType type);

// Whether a stored number is within the type's range (a fraction aside).
bool withinRange(const StoredRange& range, double value);

} // namespace jet
