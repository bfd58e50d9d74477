#pragma once
// The numbers a column of a type can hold, as a backup is judged before it is restored and a
// stored value when it is read: beyond them a value is damage, never read as another.
#include "platform/core/jet/JetTypes.h"

#include <QString>
#include <QVariant>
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

// The value a text stored in a column of numbers, dates or yes/no values spells, as the rows
// read it and in the column's stored form: '0,5' in an amount 0,50, '1 000,50' 1 000,50,
// '1.2.2026' in a date that day, '12' in a Long 12. nullopt when it spells none the column can
// hold ('hodne', '12,5' in a Long, a date past 9999), or the column holds texts.
std::optional<QVariant> spelledValue(DataType type, const QString& text);

} // namespace jet
