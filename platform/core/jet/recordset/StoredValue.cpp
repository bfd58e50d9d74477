/*
 * Reads a SQLite value by its storage class without converting it, and makes a QVariant of it on
 * request. Texts and blobs are only pointed at, so the bytes must still be there when raw() copies
 * them.
 */
#include "platform/core/jet/recordset/StoredValue.h"

#include <QByteArray>
#include <QString>
#include <sqlite3.h>

namespace jet {

StoredValue StoredValue::of(sqlite3_value* value)
{
    StoredValue v;
    v.type = sqlite3_value_type(value);
    switch (v.type) {
    case SQLITE_INTEGER:
        v.integer = sqlite3_value_int64(value);
        break;
    case SQLITE_FLOAT:
        v.real = sqlite3_value_double(value);
        break;
    case SQLITE_TEXT:
        // Pointer before size, as the size then counts the UTF-8 bytes.
        v.data = reinterpret_cast<const char*>(sqlite3_value_text(value));
        v.size = sqlite3_value_bytes(value);
        break;
    case SQLITE_BLOB:
        v.data = static_cast<const char*>(sqlite3_value_blob(value));
        v.size = sqlite3_value_bytes(value);
        break;
    // Null keeps just its type; raw() makes an invalid QVariant of it.
    default:
        break;
    }
    return v;
}

QVariant StoredValue::raw() const
{
    switch (type) {
    case SQLITE_INTEGER: return integer;
    case SQLITE_FLOAT: return real;
    case SQLITE_TEXT: return QString::fromUtf8(data, size);
    case SQLITE_BLOB: return QByteArray(data, size);
    default: return {};
    }
}

} // namespace jet
