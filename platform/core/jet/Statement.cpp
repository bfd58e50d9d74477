#include "platform/core/jet/Statement.h"

#include "platform/core/jet/SqliteError.h"
#include "platform/core/jet/StatementCache.h"

#include <sqlite3.h>

namespace jet {

Statement::Statement(std::shared_ptr<StatementCache> cache, std::shared_ptr<CachedStatement> entry)
    : cache_(std::move(cache)), entry_(std::move(entry))
{
}

Statement::~Statement()
{
    cache_->release(entry_);
}

bool Statement::next()
{
    if (done_)
        return false;
    const int rc = sqlite3_step(entry_->stmt);
    if (rc == SQLITE_ROW)
        return true;
    done_ = true;
    if (rc != SQLITE_DONE)
        error_ = sqliteStepError(entry_->stmt, rc);
    return false;
}

int Statement::columnCount() const
{
    return sqlite3_column_count(entry_->stmt);
}

QString Statement::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(entry_->stmt, column));
}

QStringList Statement::columnNames() const
{
    QStringList names;
    for (int i = 0; i < columnCount(); ++i)
        names << columnName(i);
    return names;
}

std::optional<ColumnType> Statement::columnType(int column) const
{
    return entry_->columnTypes.value(column);
}

QString Statement::baseTable(int column) const
{
    return QString::fromUtf8(sqlite3_column_table_name(entry_->stmt, column));
}

QString Statement::baseColumn(int column) const
{
    return QString::fromUtf8(sqlite3_column_origin_name(entry_->stmt, column));
}

QVariant Statement::value(int column) const
{
    const auto type = columnType(column);
    return type ? columnValue(entry_->stmt, column, type->type) : columnRaw(entry_->stmt, column);
}

QVariant Statement::value(const QString& name) const
{
    for (int i = 0; i < columnCount(); ++i)
        if (columnName(i).compare(name, Qt::CaseInsensitive) == 0)
            return value(i);
    return {};
}

sqlite3_stmt* Statement::handle() const
{
    return entry_->stmt;
}

} // namespace jet
