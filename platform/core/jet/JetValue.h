#pragma once
// The one place where values cross between QVariant and SQLite storage (see JetTypes.h for
// the storage rules). Recordsets, the engine and the tools all convert through here.
#include "platform/core/jet/JetTypes.h"

#include <QVariant>
#include <optional>

struct sqlite3_stmt;
struct sqlite3_value;

namespace jet {

// The Jet type of a declared column type: "TEXT(50)", "varchar(10)", "CURRENCY", "COUNTER",
// "LONG", "BIT", "DATETIME", "MEMO" ... (letter case ignored). Text without a size is
// TEXT(255). nullopt for a declaration that is not a Jet type (expressions, plain SQLite).
struct ColumnType {
    DataType type = DataType::Text;
    int size = 0;                  // characters of TEXT(n); 0 for the other types
    bool autoIncrement = false;    // COUNTER / AUTOINCREMENT
};
std::optional<ColumnType> columnTypeFromDecl(const QString& declaredType);

// The declared type that keeps the Jet type in SQLite ("TEXT(50)", "CURRENCY", "COUNTER"...).
QString declOf(DataType type, int size = 0, bool autoIncrement = false);

// Jet's name of a type as DDL writes it (for messages and kvrsql).
QString typeName(DataType type);

// The value as SQLite stores it for a column of the Jet type: qint64, double, QString,
// QByteArray or Null. Currency is rounded to four decimals, Single to single precision,
// dates become OLE dates, Yes/No -1/0. Text longer than `size` (when size > 0) fails with
// 3163; a value that does not convert fails with 13. Empty is stored as Null.
QVariant toStorage(const QVariant& value, DataType type, int size, Error* error);

// A stored value read back as the QVariant of the Jet type (see JetTypes.h): Currency as
// vb::Currency, dates as QDateTime, Yes/No as bool, Byte/Integer/Long as int, Single as float.
QVariant fromStorage(const QVariant& stored, DataType type);

class BoundTexts;
class StoredValues;

// Binds `value` as the Jet type to parameter `index` (1-based) of a statement.
// Returns the error of toStorage, or the binding error; never throws.
Error bindValue(sqlite3_stmt* stmt, int index, const QVariant& value, DataType type, int size = 0);
// The same, a text bound in place from `texts`, which must keep it until the statement is
// reset and bound again.
Error bindValue(sqlite3_stmt* stmt, int index, const QVariant& value, DataType type, int size, BoundTexts& texts);

// The value converted as bindValue converts it, kept in `values` to be bound later.
Error storeValue(StoredValues& values, const QVariant& value, DataType type, int size = 0);

// Binds a value by its own C++ type (for parameters of statements whose target type is not
// known): bool as -1/0, Currency and dates as their storage.
Error bindNatural(sqlite3_stmt* stmt, int index, const QVariant& value);

// Column `column` of the current row read as the Jet type.
QVariant columnValue(sqlite3_stmt* stmt, int column, DataType type);

// Column `column` read by its storage class (INTEGER -> qint64, REAL -> double, TEXT ->
// QString, BLOB -> QByteArray, NULL -> Null), for columns of unknown Jet type.
QVariant columnRaw(sqlite3_stmt* stmt, int column);

// A function argument or result value read by its storage class.
QVariant valueRaw(sqlite3_value* value);

} // namespace jet
