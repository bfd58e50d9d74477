#include "platform/core/jet/recordset/StoredKind.h"

#include "platform/core/jet/JetValue.h"
#include "platform/core/jet/StoredRange.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vberror/VbError.h"

#include <QString>
#include <cmath>
#include <sqlite3.h>

namespace jet {

namespace {

void judgeComputed(const FieldInfo& field, const StoredValue& stored)
{
    if (stored.type != SQLITE_INTEGER && stored.type != SQLITE_FLOAT)
        return;
    const std::optional<StoredRange> range = storedRange(field.type);
    const double number = stored.type == SQLITE_INTEGER ? double(stored.integer) : stored.real;
    if (range && field.type != DataType::Boolean && !withinRange(*range, number))
        throw vb::VbError(vb::err::Overflow);
}

// The characters of a UTF-8 text as the column counts them (a character beyond the first plane
// as two), without converting it.
qsizetype characters(const StoredValue& stored)
{
    qsizetype count = 0;
    for (int i = 0; i < stored.size; ++i) {
        const auto byte = static_cast<unsigned char>(stored.data[i]);
        if ((byte & 0xC0) != 0x80)
            count += byte >= 0xF0 ? 2 : 1;
    }
    return count;
}

// The number a stored value is: a text that reached a number or date column unconverted (plain
// SQL, an untyped parameter) reads as the number or date it spells, in the Czech form too, as
// the engine reads it; any other text, or bytes, is a value of another kind.
double storedNumber(const FieldInfo& field, const StoredValue& stored)
{
    if (stored.type == SQLITE_INTEGER)
        return double(stored.integer);
    if (stored.type == SQLITE_FLOAT)
        return stored.real;
    if (stored.type == SQLITE_TEXT)
        if (const std::optional<QVariant> value = spelledValue(field.type, stored.raw().toString()))
            return value->toDouble();
    throw vb::VbError(vb::err::TypeMismatch);
}

} // namespace

void judgeStored(const FieldInfo& field, const StoredValue& stored)
{
    if (!field.typeKnown || stored.type == SQLITE_NULL)
        return;
    if (field.baseColumn.isEmpty())
        return judgeComputed(field, stored);
    const std::optional<StoredRange> range = storedRange(field.type);
    if (!range) {
        // Bytes in a column of texts read as no text ("\xc3(" as "�(").
        if (stored.type == SQLITE_BLOB && (field.type == DataType::Text || field.type == DataType::Memo))
            throw vb::VbError(vb::err::TypeMismatch);
        // A UTF-8 text has at least as many bytes as characters: only a longer one is counted.
        if (stored.type == SQLITE_TEXT && field.size > 0 && stored.size > field.size && characters(stored) > field.size)
            throw vb::VbError(err::FieldTooSmall);
        return;
    }
    const double number = storedNumber(field, stored);
    if (!withinRange(*range, number))
        throw vb::VbError(vb::err::Overflow);
    if (range->whole && (stored.type == SQLITE_FLOAT || number != std::floor(number)))
        throw vb::VbError(vb::err::TypeMismatch);
}

} // namespace jet
