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

class Database;
struct FieldInfo;
class StatementCache;
struct CachedStatement;

class Statement {
public:
    Statement(std::shared_ptr<StatementCache> cache, std::shared_ptr<CachedStatement> entry,
              std::weak_ptr<Database> db = {});
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Moves to the next row; false at the end or on an error (see error()). A row holding a
    // value that its table's column cannot hold is such an error, naming table, column and row;
    // the file is then damaged for its Database (see Database::markDamaged).
    bool next();
    // A reader that judges the values itself (the recordset) leaves the rows unjudged.
    void setJudging(bool judging) { judging_ = judging; }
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
    bool judgeRow();
    QString rowName(const FieldInfo& field) const;

    std::shared_ptr<StatementCache> cache_;
    std::shared_ptr<CachedStatement> entry_;
    // Readers may keep their rows past the file's handle.
    std::weak_ptr<Database> db_;
    Error error_;
    bool done_ = false;
    bool judging_ = true;
    qint64 row_ = 0;
};

} // namespace jet
