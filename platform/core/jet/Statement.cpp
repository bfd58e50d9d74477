/*
 * Steps a prepared SELECT held by a cache entry and hands its columns out as Jet values. next()
 * drives the run: it steps, counts the row and, while judging is on, checks the row's stored
 * columns before the caller sees them. The first failure is kept in error_ and ends the run.
 * Names, types and values are read straight from the entry's statement, which returns to the cache
 * in the destructor.
 */
#include "platform/core/jet/Statement.h"

#include "platform/core/jet/Database.h"
#include "platform/core/jet/EngineMessages.h"
#include "platform/core/jet/Schema.h"
#include "platform/core/jet/SqliteError.h"
#include "platform/core/jet/StatementCache.h"
#include "platform/core/jet/recordset/StoredKind.h"
#include "platform/core/vberror/VbError.h"

#include <sqlite3.h>

namespace jet {

namespace {

// The result columns a table's own column of a known type fills; expressions compute as they do.
std::vector<std::pair<int, FieldInfo>> storedColumns(const Statement& statement)
{
    std::vector<std::pair<int, FieldInfo>> columns;
    for (int c = 0; c < statement.columnCount(); ++c) {
        const auto type = statement.columnType(c);
        FieldInfo field;
        field.baseColumn = statement.baseColumn(c);
        // Expressions have no origin column and an untyped column gives nothing to judge by, so
        // the list may be shorter than the result; each pair therefore carries its own result
        // index.
        if (!type || field.baseColumn.isEmpty())
            continue;
        field.name = statement.columnName(c);
        field.type = type->type;
        field.size = type->size;
        field.typeKnown = true;
        field.baseTable = statement.baseTable(c);
        columns.emplace_back(c, std::move(field));
    }
    return columns;
}

// The column of a table's single-column primary key, "" for none.
QString primaryKey(Database& db, const QString& table)
{
    const TableInfo* info = db.schema().table(table);
    if (!info)
        return {};
    // A key of several columns is passed over, since rowName() prints one column and one value.
    for (const IndexInfo& index : info->indexes)
        if (index.primary && index.fields.size() == 1)
            return index.fields.first().name;
    return {};
}

} // namespace

Statement::Statement(std::shared_ptr<StatementCache> cache, std::shared_ptr<CachedStatement> entry,
                     std::weak_ptr<Database> db)
    : cache_(std::move(cache)), entry_(std::move(entry)), db_(std::move(db))
{
}

Statement::~Statement()
{
    // The shared cache_ keeps the cache alive up to this call, even when the Database is already
    // gone.
    cache_->release(entry_);
}

bool Statement::next()
{
    // sqlite3_step on a finished statement would start the query over, so a call after the end
    // must stop here.
    if (done_)
        return false;
    const int rc = sqlite3_step(entry_->stmt);
    if (rc == SQLITE_ROW) {
        ++row_;
        return !judging_ || judgeRow();
    }
    done_ = true;
    if (rc != SQLITE_DONE)
        error_ = sqliteStepError(entry_->stmt, rc);
    return false;
}

bool Statement::judgeRow()
{
    // Kept in the cache entry, so later runs of the same statement reuse the list; take() drops an
    // entry of another schema version and the list with it.
    if (!entry_->storedColumns)
        entry_->storedColumns = storedColumns(*this);
    const FieldInfo* judged = nullptr;
    try {
        for (const auto& [column, field] : *entry_->storedColumns) {
            // Set before the check so that the handler can name the column; whatever throws does
            // so inside the loop, so the pointer is not null there.
            judged = &field;
            judgeStored(field, StoredValue::of(sqlite3_column_value(entry_->stmt, column)));
        }
    } catch (const vb::VbError& e) {
        done_ = true;
        // Any VbError number ends as NumericOverflow; the number thrown goes only into the text.
        // When the Database is gone the error still stands and only the marking is left out.
        error_ = {err::NumericOverflow, messages::unreadableRow(judged->baseTable, judged->baseColumn, rowName(*judged), e.number())};
        if (const auto db = db_.lock())
            db->markDamaged(error_.description);
        return false;
    }
    return true;
}

// The row by its key when the result carries it ("ID 2"), else by its place in the result.
QString Statement::rowName(const FieldInfo& field) const
{
    const auto db = db_.lock();
    const QString key = db ? primaryKey(*db, field.baseTable) : QString();
    // The table is compared as well as the column, so in a join the ID of another table does not
    // name the row. Without a key in the result, the third row is named by its count, 3.
    for (int c = 0; !key.isEmpty() && c < columnCount(); ++c)
        if (baseColumn(c).compare(key, Qt::CaseInsensitive) == 0
            && baseTable(c).compare(field.baseTable, Qt::CaseInsensitive) == 0)
            return QStringLiteral("%1 %2").arg(baseColumn(c), columnRaw(entry_->stmt, c).toString());
    return QStringLiteral("řádek %1").arg(row_);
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
    // QList::value() gives nullopt for an index outside the list, so a column without an entry
    // counts as untyped.
    return entry_->columnTypes.value(column);
}

QString Statement::baseTable(int column) const
{
    // SQLite returns null for an expression, which fromUtf8() turns into an empty text.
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
    // The first match wins when names repeat; an unknown name gives an invalid QVariant and sets
    // no error.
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
