#pragma once
// A column's value as SQLite holds it in a result row, before any conversion: its storage class
// and its number, or where its bytes lie (in the statement, or copied out of it).
#include <QVariant>

struct sqlite3_value;

namespace jet {

struct StoredValue {
    int type = 5;               // SQLite's storage class: SQLITE_INTEGER 1 ... SQLITE_NULL 5
    qint64 integer = 0;
    double real = 0;
    const char* data = nullptr; // a text's UTF-8 or a blob's bytes; null for an empty blob
    int size = 0;

    // The value of a statement's column, its bytes where the statement keeps them.
    static StoredValue of(sqlite3_value* value);
    // As valueRaw reads it: qint64, double, QString, QByteArray or Null.
    QVariant raw() const;
};

} // namespace jet
