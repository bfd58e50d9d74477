#pragma once
// A running SELECT of the engine: steps rows and reads columns as Jet values.
// Obtained from Database::query; it holds a prepared statement of the database's cache and
// gives it back when destroyed. Keep it shorter-lived than its Database.
#include "platform/core/jet/JetTypes.h"
#include "platform/core/jet/JetValue.h"

#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>

struct sqlite3_stmt;

namespace jet {

class StatementCache;
struct CachedStatement;

class Statement {
public:
    Statement(std::shared_ptr<StatementCache> cache, std::shared_ptr<CachedStatement> entry);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Moves to the next row; false at the end or on an error (see error()).
    bool next();
    const Error& error() const { return error_; }

    int columnCount() const;
    QString columnName(int column) const;
    QStringList columnNames() const;
    // The Jet type of a result column: the declared type of a base column, the type that the
    // translation inferred for an expression, else nullopt (read it with value(), raw).
    std::optional<ColumnType> columnType(int column) const;
    // The table and column a result column comes from ("" for an expression).
    QString baseTable(int column) const;
    QString baseColumn(int column) const;

    // The column of the current row as the QVariant of its Jet type (raw when unknown).
    QVariant value(int column) const;
    QVariant value(const QString& columnName) const;

    // The underlying statement (for readers that bind or read themselves).
    sqlite3_stmt* handle() const;

private:
    std::shared_ptr<StatementCache> cache_;
    std::shared_ptr<CachedStatement> entry_;
    Error error_;
    bool done_ = false;
};

} // namespace jet
