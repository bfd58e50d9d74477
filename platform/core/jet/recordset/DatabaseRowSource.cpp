/*
 * Loads the rows of a table, saved query or SELECT and writes single changed rows back through
 * SQLite. Loading records which table and column each result column comes from and which columns
 * form a full primary key. Later writes depend on that: they find the stored row through those
 * fields and the values first read, compare it, change it by rowid and read it back. Prepared
 * statements are kept by their SQL text and reset after each use.
 */
#include "platform/core/jet/recordset/DatabaseRowSource.h"

#include "platform/core/jet/recordset/ResultOrder.h"

#include "platform/core/jet/Database.h"
#include "platform/core/jet/EngineMessages.h"
#include "platform/core/jet/JetValue.h"
#include "platform/core/jet/Schema.h"
#include "platform/core/jet/SqliteError.h"
#include "platform/core/jet/Statement.h"
#include "platform/core/jet/WriteConflict.h"
#include "platform/core/jet/recordset/ParallelRows.h"
#include "platform/core/jet/recordset/ResultOrder.h"
#include "platform/core/jet/recordset/RowStore.h"
#include "platform/core/jet/recordset/SharedValues.h"
#include "platform/core/jet/sql/Translator.h"

#include <QRegularExpression>
#include <algorithm>
#include <sqlite3.h>

namespace jet {
namespace {

std::vector<int> columnsOf(const std::vector<FieldInfo>& fields, const QString& table)
{
    std::vector<int> columns;
    for (int c = 0; c < int(fields.size()); ++c) {
        if (sameName(fields[c].baseTable, table))
            columns.push_back(c);
    }
    return columns;
}

// The order is that of first appearance among the columns, and callers rely on it: insertRow falls
// back on the first table, and deleteRow and indexOrder take it too. Computed columns have no
// table and add nothing.
QStringList tablesOf(const std::vector<FieldInfo>& fields)
{
    QStringList tables;
    for (const auto& f : fields) {
        if (!f.baseTable.isEmpty() && !tables.contains(f.baseTable, Qt::CaseInsensitive))
            tables << f.baseTable;
    }
    return tables;
}

// Tables a change writes to: the unique table alone when one is named, else every table
// that has a changed column.
QStringList tablesToWrite(const std::vector<FieldInfo>& fields, const RowChange& row, const QString& uniqueTable)
{
    if (!uniqueTable.isEmpty())
        return {uniqueTable};
    QStringList tables;
    for (int c = 0; c < int(fields.size()); ++c) {
        if (row.changed[c] && fields[c].updatable() && !tables.contains(fields[c].baseTable, Qt::CaseInsensitive))
            tables << fields[c].baseTable;
    }
    return tables;
}

// The suffix follows each quoted name: columns A and B with " = ?" and ", " give A = ?, B = ? for
// a SET list, while " IS ?" with " AND " gives a WHERE condition.
QString columnList(const std::vector<FieldInfo>& fields, const std::vector<int>& columns, const QString& suffix,
                   const QString& separator)
{
    QStringList parts;
    for (int c : columns)
        parts << sql::quoteIdentifier(fields[c].baseColumn) + suffix;
    return parts.join(separator);
}

// The values of the current result row, converted by the columns' types through values shared
// down the columns.
QVariantList rowValues(sqlite3_stmt* stmt, SharedValues& shared, int columns)
{
    // Made at its size and filled in place: appending checks its room at every value.
    QVariantList row(columns);
    QVariant* cells = row.data();
    for (int c = 0; c < columns; ++c)
        cells[c] = shared.value(stmt, c);
    return row;
}

// The refusal of a result with a value its column's type cannot hold (money beyond its range in
// a damaged file), naming the table, the column and the row by its key when the result has it.
Error damagedValue(const std::vector<FieldInfo>& fields, const std::vector<QVariantList>& rows, int column, qint64 row,
                   int errorNumber, const QString& source)
{
    const FieldInfo& f = fields[std::size_t(column)];
    // The row number counts from 1 and stands in when no key is at hand. With row 3 and a key
    // column ID holding 17 in rows[2], the name becomes "ID 17". The damaged column is not used to
    // name its own row, and of a composite key only the first usable column is told.
    QString name = QStringLiteral("řádek %1").arg(row);
    if (row >= 1 && row <= qint64(rows.size())) {
        for (int c = 0; c < int(fields.size()); ++c) {
            if (fields[c].key && c != column && sameName(fields[c].baseTable, f.baseTable)) {
                name = QStringLiteral("%1 %2").arg(fields[c].baseColumn, rows[std::size_t(row - 1)].value(c).toString());
                break;
            }
        }
    }
    // A computed column belongs to no table: the saved query or table named alone is told, a
    // statement's text is not. What it computes is no damage of the file.
    const bool named = !source.isEmpty() && !source.contains(u' ');
    if (f.baseTable.isEmpty())
        return {err::NumericOverflow, messages::uncomputableRow(named ? source : QString(), f.name, name, errorNumber)};
    return {err::NumericOverflow,
            messages::unreadableRow(!f.baseTable.isEmpty() ? f.baseTable : named ? source : QString(),
                                    f.baseColumn.isEmpty() ? f.name : f.baseColumn, name, errorNumber)};
}

// A stored value its column cannot hold damages the file; a computed one (a date past 9999) does not.
void markDamaged(Database& db, const std::vector<FieldInfo>& fields, int column, const Error& error)
{
    if (!fields[std::size_t(column)].baseTable.isEmpty())
        db.markDamaged(error.description);
}

// Steps a bound statement to its end, each row read as `fields`.
bool stepRows(Database& db, sqlite3_stmt* stmt, const std::vector<FieldInfo>& fields, std::vector<QVariantList>& rows,
              Error& error)
{
    // Rows are added behind those already in the vector, and resetting the statement is left to
    // the caller. Damage is looked at before the step result, so an unusable value is reported
    // even when stepping also failed.
    int rc = SQLITE_ROW;
    db.beforeStatement(stmt);
    SharedValues shared(fields);
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        rows.push_back(rowValues(stmt, shared, int(fields.size())));
    if (const auto& damage = shared.damage()) {
        error = damagedValue(fields, rows, damage->column, damage->row, damage->error, QString());
        markDamaged(db, fields, damage->column, error);
        return false;
    }
    if (rc != SQLITE_DONE) {
        error = sqliteStepError(stmt, rc);
        return false;
    }
    return true;
}

} // namespace

DatabaseRowSource::DatabaseRowSource(std::shared_ptr<Database> db, QString source, Dialect dialect,
                                     QVariantList parameters)
    : db_(std::move(db))
    , source_(std::move(source))
    , dialect_(dialect)
    , parameters_(std::move(parameters))
{
}

DatabaseRowSource::~DatabaseRowSource()
{
    for (sqlite3_stmt* stmt : std::as_const(statements_))
        sqlite3_finalize(stmt);
}

sqlite3_stmt* DatabaseRowSource::prepare(const QString& sql, Error& error)
{
    // One SQL text has one statement, which lives until the destructor. It comes back reset and
    // unbound only if its previous user let go of it, so every use sits under a StatementUse and
    // two uses of the same text must not overlap.
    if (sqlite3_stmt* cached = statements_.value(sql))
        return cached;
    sqlite3_stmt* stmt = nullptr;
    const QByteArray text = sql.toUtf8();
    const int rc = sqlite3_prepare_v3(db_->handle(), text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT,
                                      &stmt, nullptr);
    if (rc != SQLITE_OK) {
        error = sqliteError(db_->handle(), rc);
        sqlite3_finalize(stmt);
        return nullptr;
    }
    statements_.insert(sql, stmt);
    return stmt;
}

bool DatabaseRowSource::step(sqlite3_stmt* stmt, Error& error)
{
    db_->beforeStatement(stmt);
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_DONE || rc == SQLITE_ROW)
        return true;
    error = sqliteStepError(stmt, rc);
    sqlite3_reset(stmt);
    return false;
}

namespace {

// Resets a cached statement when its use ends, however it ends.
struct StatementUse {
    sqlite3_stmt* stmt;
    ~StatementUse()
    {
        // SQLite refuses to bind to a statement that is still on a row, and such a statement also
        // keeps its read open. A reset leaves the bindings in place, so they are cleared
        // separately.
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

} // namespace

std::optional<quint64> DatabaseRowSource::generation()
{
    return db_->dataGeneration();
}

bool DatabaseRowSource::keepsOwnWrites() const
{
    // A table, or plain columns of one table with no clause after it: anything more (a
    // condition, an order, a join, a saved query) may place or drop a written row elsewhere.
    static const QRegularExpression plainSelect(
        QStringLiteral(R"(^\s*SELECT\s+(?!(DISTINCT|DISTINCTROW|TOP)\b)[\w\s\[\],.*]+?\s+FROM\s+(\[[^\]]+\]|\w+)\s*;?\s*$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch m = plainSelect.match(source_);
    // For SELECT A, B FROM [My Table]; the second group is [My Table], looked up without its
    // brackets as My Table. When the pattern does not match, the whole source is tried as a table
    // name, so a bare name passes and a longer statement finds nothing.
    QString table = m.hasMatch() ? m.captured(2) : source_.trimmed();
    if (table.startsWith(u'[') && table.endsWith(u']'))
        table = table.mid(1, table.size() - 2);
    return db_->schema().table(table) != nullptr;
}

bool DatabaseRowSource::load(std::vector<FieldInfo>& fields, std::vector<QVariantList>& rows, Error& error)
{
    // The closing ORDER BY is done here when it can be (see ResultOrder); a statement that will
    // not run that way runs as it is.
    if (parameters_.isEmpty()) {
        if (const ResultOrder order = ResultOrder::of(statementText()); order.isValid()) {
            Error unordered;
            if (loadRows(order.unorderedSql(), order.hiddenColumns(), fields, rows, unordered)) {
                order.apply(fields, rows);
                return true;
            }
            // The failed attempt may have left fields and some rows behind. They are emptied and
            // its error is dropped, so that the run below starts afresh and reports an error of
            // its own.
            fields.clear();
            rows.clear();
        }
    }
    return loadRows(source_, 0, fields, rows, error);
}

// The statement a source stands for: a saved query named alone is its own text.
QString DatabaseRowSource::statementText() const
{
    const QString name = source_.trimmed();
    const Schema& schema = db_->schema();
    return schema.objectKind(name) == sql::ObjectKind::Query ? schema.queryText(name) : source_;
}

bool DatabaseRowSource::loadRows(const QString& sql, int hidden, std::vector<FieldInfo>& fields,
                                 std::vector<QVariantList>& rows, Error& error)
{
    auto st = db_->query(sql, dialect_, parameters_);
    if (!st) {
        error = db_->lastError();
        return false;
    }
    const int count = st->columnCount();
    fields.resize(count);
    for (int c = 0; c < count; ++c) {
        FieldInfo& f = fields[c];
        f.name = st->columnName(c);
        if (const auto type = st->columnType(c)) {
            f.type = type->type;
            f.size = type->size;
            f.autoIncrement = type->autoIncrement;
            f.typeKnown = true;
        }
        f.baseTable = st->baseTable(c);
        f.baseColumn = st->baseColumn(c);
        // Hidden order columns are read as SQLite stores them, and belong to no table.
        if (c >= count - hidden) {
            // With 5 columns of which 2 are hidden, positions 3 and 4 lose what was just filled
            // in. Having no base table, they are passed over when keys are marked.
            f = FieldInfo();
            f.name = st->columnName(c);
        }
    }
    markKeys(fields);
    // Judged as they convert, naming the row by its key.
    st->setJudging(false);
    SharedValues shared(fields);
    // A short result ends here and never reaches ParallelRows. Reaching FirstRows exactly says
    // only that there may be more, and readRest takes over from there with the same statement.
    while (rows.size() < ParallelRows::FirstRows && st->next())
        rows.push_back(rowValues(st->handle(), shared, count));
    if (rows.size() == ParallelRows::FirstRows)
        ParallelRows::readRest(*st, shared, count, rows);
    if (const auto& damage = shared.damage()) {
        error = damagedValue(fields, rows, damage->column, damage->row, damage->error, source_);
        markDamaged(*db_, fields, damage->column, error);
        return false;
    }
    if (st->error()) {
        error = st->error();
        return false;
    }
    return true;
}

void DatabaseRowSource::markKeys(std::vector<FieldInfo>& fields) const
{
    for (const QString& table : tablesOf(fields)) {
        const TableInfo* info = db_->schema().table(table);
        if (!info)
            continue;
        const std::vector<int> columns = columnsOf(fields, table);
        for (const IndexInfo& index : info->indexes) {
            if (!index.primary)
                continue;
            std::vector<int> keys;
            for (const IndexField& k : index.fields) {
                for (int c : columns) {
                    if (sameName(fields[c].baseColumn, k.name)) {
                        // A column selected twice is taken once, at its first position, so the
                        // count below compares key fields with the fields found. For a key of
                        // OrderID and Line, a SELECT with OrderID alone finds 1 of 2 and marks
                        // nothing.
                        keys.push_back(c);
                        break;
                    }
                }
            }
            // A key helps only when the SELECT carries all of it.
            if (!keys.empty() && keys.size() == size_t(index.fields.size())) {
                for (int c : keys)
                    fields[c].key = true;
            }
        }
    }
}

// Finds the stored row behind a result row and gives its rowid. The search uses the values first
// read: those of the key columns when marked, else of all columns the result has from the table.
// With check, a missing row or a difference from the original sets the write conflict; without it,
// a missing row returns false and leaves error as it was, which lets a caller tell a vanished row
// from a failure.
bool DatabaseRowSource::locate(const std::vector<FieldInfo>& fields, const QString& table,
                               const QVariantList& original, bool check, qint64& rowid, Error& error)
{
    const std::vector<int> columns = columnsOf(fields, table);
    std::vector<int> where;
    for (int c : columns) {
        if (fields[c].key)
            where.push_back(c);
    }
    if (where.empty())
        where = columns;
    // IS rather than = lets a null original match a stored NULL. With key ID and columns ID and
    // City the text is SELECT rowid, ID, City with WHERE ID IS ?. When the search goes without a
    // key, several rows may match alike and LIMIT 1 takes one of them.
    const QString sql = QStringLiteral("SELECT rowid, %1 FROM %2 WHERE %3 LIMIT 1")
                            .arg(columnList(fields, columns, {}, QStringLiteral(", ")), sql::quoteIdentifier(table),
                                 columnList(fields, where, QStringLiteral(" IS ?"), QStringLiteral(" AND ")));
    sqlite3_stmt* stmt = prepare(sql, error);
    if (!stmt)
        return false;
    StatementUse use{stmt};
    for (int i = 0; i < int(where.size()); ++i) {
        const FieldInfo& f = fields[where[i]];
        if ((error = f.typeKnown ? bindValue(stmt, i + 1, original[where[i]], f.type, 0)
                                 : bindNatural(stmt, i + 1, original[where[i]])))
            return false;
    }
    if (!step(stmt, error))
        return false;
    bool same = sqlite3_data_count(stmt) > 0;
    // Result column 0 is the rowid, so columns[i] is read from i + 1. Columns outside the key
    // count too: if City was read as Brno and now holds Praha, the row is found by its key but is
    // no longer the same.
    for (int i = 0; same && check && i < int(columns.size()); ++i) {
        const FieldInfo& f = fields[columns[i]];
        const QVariant now = f.typeKnown ? columnValue(stmt, i + 1, f.type) : columnRaw(stmt, i + 1);
        same = sameValue(now, original[columns[i]]);
    }
    if (!same) {
        if (check)
            error = writeConflict();
        return false;
    }
    rowid = sqlite3_column_int64(stmt, 0);
    return true;
}

// Overwrites only the entries of values that come from this table, so the parts of a joined row
// can be read one after another; values must already have a place for each field. False with error
// left empty means that no row has this rowid.
bool DatabaseRowSource::readTableRow(const std::vector<FieldInfo>& fields, const QString& table, qint64 rowid,
                                     QVariantList& values, Error& error)
{
    const std::vector<int> columns = columnsOf(fields, table);
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                            .arg(columnList(fields, columns, {}, QStringLiteral(", ")), sql::quoteIdentifier(table));
    sqlite3_stmt* stmt = prepare(sql, error);
    if (!stmt)
        return false;
    StatementUse use{stmt};
    sqlite3_bind_int64(stmt, 1, rowid);
    if (!step(stmt, error))
        return false;
    if (sqlite3_data_count(stmt) == 0)
        return false;
    for (int i = 0; i < int(columns.size()); ++i) {
        const FieldInfo& f = fields[columns[i]];
        values[columns[i]] = f.typeKnown ? columnValue(stmt, i, f.type) : columnRaw(stmt, i);
    }
    return true;
}

// Runs the work and notes in lastWritten_ the table written, if the effect stayed with one row of
// one table. A plain insert raises the counter by 1 and the name is kept; if a trigger adds a log
// row the difference is 2 and the name is cleared, as it is after a failure or for several tables.
template <typename Work>
bool DatabaseRowSource::forTables(const QStringList& tables, Error& error, Work work)
{
    // A trigger or a cascade shows as more changes than the one row written.
    const qint64 before = sqlite3_total_changes64(db_->handle());
    const bool ok = runTables(tables, error, work);
    const bool alone = ok && tables.size() == 1 && sqlite3_total_changes64(db_->handle()) - before <= 1;
    lastWritten_ = alone ? tables.front() : QString();
    return ok;
}

// A failure at a later table must take back what was written to the earlier ones, hence the
// transaction; for one table none is opened. The work has to set error before it returns false,
// since nothing is added here. An empty list succeeds without doing anything.
template <typename Work>
bool DatabaseRowSource::runTables(const QStringList& tables, Error& error, Work work)
{
    const bool several = tables.size() > 1;
    if (several && !db_->beginTrans()) {
        error = db_->lastError();
        return false;
    }
    for (const QString& table : tables) {
        if (!work(table)) {
            if (several)
                db_->rollbackTrans();
            return false;
        }
    }
    if (several && !db_->commitTrans()) {
        error = db_->lastError();
        return false;
    }
    return true;
}

// Binds the row's values of `columns` to parameters 1..n.
bool DatabaseRowSource::bindColumns(sqlite3_stmt* stmt, const std::vector<FieldInfo>& fields,
                                    const std::vector<int>& columns, const RowChange& row, Error& error)
{
    for (int i = 0; i < int(columns.size()); ++i) {
        const FieldInfo& f = fields[columns[i]];
        if ((error = bindValue(stmt, i + 1, row.values[columns[i]], f.type, f.size)))
            return false;
    }
    return true;
}

bool DatabaseRowSource::insertInto(const std::vector<FieldInfo>& fields, const QString& table, RowChange& row,
                                   Error& error)
{
    std::vector<int> columns;
    for (int c : columnsOf(fields, table)) {
        if (row.changed[c] && fields[c].updatable())
            columns.push_back(c);
    }
    // An INSERT with an empty column list is not valid SQL, so a row without changed columns is
    // made from the table's defaults.
    QString sql = columns.empty()
        ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(sql::quoteIdentifier(table))
        : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
              .arg(sql::quoteIdentifier(table), columnList(fields, columns, {}, QStringLiteral(", ")),
                   QStringList(qsizetype(columns.size()), QStringLiteral("?")).join(QStringLiteral(", ")));
    sqlite3_stmt* stmt = prepare(sql, error);
    if (!stmt)
        return false;
    {
        StatementUse use{stmt};
        if (!bindColumns(stmt, fields, columns, row, error) || !step(stmt, error))
            return false;
    }
    // Reading back brings in what the database itself filled, such as defaults. Success is judged
    // by error and not by the read's result, so error must arrive empty.
    readTableRow(fields, table, sqlite3_last_insert_rowid(db_->handle()), row.values, error);
    return !error;
}

bool DatabaseRowSource::updateIn(const std::vector<FieldInfo>& fields, const QString& table, RowChange& row,
                                 Error& error)
{
    std::vector<int> columns;
    for (int c : columnsOf(fields, table)) {
        if (row.changed[c] && fields[c].updatable())
            columns.push_back(c);
    }
    // A named unique table may have no changed column; there is then nothing to write, and no
    // conflict is looked for.
    if (columns.empty())
        return true;
    qint64 rowid = 0;
    // Comes before the UPDATE so that another user's change is reported instead of overwritten.
    // The comparison covers all columns the result has from this table, also those not being
    // changed.
    if (!locate(fields, table, row.original, true, rowid, error))
        return false;
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                            .arg(sql::quoteIdentifier(table), columnList(fields, columns, QStringLiteral(" = ?"), QStringLiteral(", ")));
    sqlite3_stmt* stmt = prepare(sql, error);
    if (!stmt)
        return false;
    {
        StatementUse use{stmt};
        if (!bindColumns(stmt, fields, columns, row, error))
            return false;
        // The rowid follows the SET values: with two changed columns they take parameters 1 and 2,
        // and the rowid takes 3.
        sqlite3_bind_int64(stmt, int(columns.size()) + 1, rowid);
        if (!step(stmt, error))
            return false;
    }
    readTableRow(fields, table, rowid, row.values, error);
    return !error;
}

bool DatabaseRowSource::insertRow(const std::vector<FieldInfo>& fields, RowChange& row, const QString& uniqueTable,
                                  Error& error)
{
    QStringList tables = tablesToWrite(fields, row, uniqueTable);
    // A new row with no changed column still has to go somewhere: the first table of the result
    // receives it, filled with defaults. A result with no table at all is refused.
    if (tables.isEmpty())
        tables = tablesOf(fields).mid(0, 1);
    if (tables.isEmpty()) {
        error = {err::ReadOnly, QStringLiteral("Cannot update. Database or object is read-only.")};
        return false;
    }
    return forTables(tables, error, [&](const QString& table) { return insertInto(fields, table, row, error); });
}

bool DatabaseRowSource::updateRow(const std::vector<FieldInfo>& fields, RowChange& row, const QString& uniqueTable,
                                  Error& error)
{
    return forTables(tablesToWrite(fields, row, uniqueTable), error,
                     [&](const QString& table) { return updateIn(fields, table, row, error); });
}

bool DatabaseRowSource::deleteRow(const std::vector<FieldInfo>& fields, const RowChange& row,
                                  const QString& uniqueTable, Error& error)
{
    // A joined row is deleted from one table: the unique table, else the first column's.
    const QString table = uniqueTable.isEmpty() ? tablesOf(fields).value(0) : uniqueTable;
    if (table.isEmpty()) {
        error = {err::ReadOnly, QStringLiteral("Cannot update. Database or object is read-only.")};
        return false;
    }
    return forTables({table}, error, [&](const QString&) {
        qint64 rowid = 0;
        // With the check on, a row that someone else changed since it was read is not deleted and
        // the conflict is reported.
        if (!locate(fields, table, row.original, true, rowid, error))
            return false;
        sqlite3_stmt* stmt = prepare(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(sql::quoteIdentifier(table)), error);
        if (!stmt)
            return false;
        StatementUse use{stmt};
        sqlite3_bind_int64(stmt, 1, rowid);
        return step(stmt, error);
    });
}

bool DatabaseRowSource::readRow(const std::vector<FieldInfo>& fields, RowChange& row, Error& error)
{
    // row.original finds the row and row.values takes the current content. No check is made,
    // because differences are what is being fetched. False without an error means that a table's
    // row was not found; parts read before it are already in row.values.
    for (const QString& table : tablesOf(fields)) {
        qint64 rowid = 0;
        if (!locate(fields, table, row.original, false, rowid, error)
            || !readTableRow(fields, table, rowid, row.values, error))
            return false;
    }
    return true;
}

bool DatabaseRowSource::indexOrder(const std::vector<FieldInfo>& fields, const QString& indexName, QString& sort,
                                   Error& error)
{
    // Only the first table's indexes are searched. An index on City ascending and Born descending
    // gives [City] ASC, [Born] DESC; a name not found there is left to the base class.
    const TableInfo* info = db_->schema().table(tablesOf(fields).value(0));
    const IndexInfo* index = info ? info->index(indexName) : nullptr;
    if (!index)
        return RowSource::indexOrder({}, indexName, sort, error);
    QStringList parts;
    for (const IndexField& f : index->fields)
        parts << u'[' + f.name + (f.descending ? QStringLiteral("] DESC") : QStringLiteral("] ASC"));
    sort = parts.join(QStringLiteral(", "));
    return true;
}

bool DatabaseRowSource::checkRow(const std::vector<FieldInfo>& fields, const RowChange& row,
                                 const QString& uniqueTable, Error& error)
{
    const QStringList tables = uniqueTable.isEmpty() ? tablesOf(fields) : QStringList{uniqueTable};
    qint64 rowid = 0;
    // Stops at the first table whose row differs or is gone, with the error set by locate. The
    // rowid is not used afterwards. A result without tables passes.
    return std::all_of(tables.begin(), tables.end(), [&](const QString& table) {
        return locate(fields, table, row.original, true, rowid, error);
    });
}

RefreshPlan DatabaseRowSource::refreshPlan(const std::vector<FieldInfo>& fields)
{
    return RefreshPlan::analyse(source_, fields, db_->schema());
}

QString DatabaseRowSource::byKeySql(const std::vector<FieldInfo>& fields, const RefreshPlan& plan)
{
    if (!byKeySql_.isEmpty() && byKeySchema_ == db_->schemaVersion())
        return byKeySql_;
    byKeySchema_ = db_->schemaVersion();
    QString select = db_->translate(source_, dialect_).trimmed();
    while (select.endsWith(u';'))
        select.chop(1);
    if (select.isEmpty())
        return {};
    // Result columns get names of their own, so that no two are alike and none needs quoting.
    QStringList columns, keys;
    for (int c = 0; c < int(fields.size()); ++c)
        columns << QStringLiteral("c%1").arg(c);
    for (int k = 0; k < int(plan.keyColumns().size()); ++k)
        keys << QStringLiteral("c%1 = :kvr_key%2").arg(plan.keyColumns()[k]).arg(k);
    // SELECT ID, City FROM T with key column 0 becomes WITH kvr_rows(c0,c1) AS (SELECT ID, City
    // FROM T) SELECT * FROM kvr_rows WHERE c0 = :kvr_key0. The SELECT keeps its own conditions
    // inside, so a row that no longer meets them is not returned.
    byKeySql_ = QStringLiteral("WITH kvr_rows(%1) AS (%2) SELECT * FROM kvr_rows WHERE %3")
                    .arg(columns.join(u','), select, keys.join(QStringLiteral(" AND ")));
    return byKeySql_;
}

bool DatabaseRowSource::readByKey(const std::vector<FieldInfo>& fields, const RefreshPlan& plan,
                                  const QVariantList& values, std::vector<QVariantList>& rows, Error& error)
{
    // False with error left empty means that this way does not fit, for instance because the
    // SELECT has parameters of its own. True with no rows added means that the key now yields
    // none.
    const QString sql = byKeySql(fields, plan);
    sqlite3_stmt* stmt = sql.isEmpty() ? nullptr : prepare(sql, error);
    const int keyCount = int(plan.keyColumns().size());
    // Parameters of the SELECT itself would need their values again: not for this path.
    if (!stmt || sqlite3_bind_parameter_count(stmt) != keyCount || sqlite3_column_count(stmt) != int(fields.size()))
        return false;
    StatementUse use{stmt};
    for (int k = 0; k < keyCount; ++k) {
        const FieldInfo& f = fields[plan.keyColumns()[k]];
        // values is a whole result row indexed by column, while the parameters are numbered by
        // key: with key columns 2 and 5, :kvr_key1 gets values[5].
        const int index = sqlite3_bind_parameter_index(stmt, QStringLiteral(":kvr_key%1").arg(k).toUtf8().constData());
        if ((error = bindValue(stmt, index, values.value(plan.keyColumns()[k]), f.type, 0)))
            return false;
    }
    return stepRows(*db_, stmt, fields, rows, error);
}

bool DatabaseRowSource::readByCommand(const std::vector<FieldInfo>& fields, const QString& command,
                                      const QVariantList& keys, std::vector<QVariantList>& rows, Error& error)
{
    // Translations hold for one schema version and are all dropped when it changes; until then a
    // repeated command costs one lookup.
    if (commandSchema_ != db_->schemaVersion()) {
        commandSql_.clear();
        commandSchema_ = db_->schemaVersion();
    }
    auto translated = commandSql_.find(command);
    if (translated == commandSql_.end()) {
        const QString sql = db_->translate(command, dialect_);
        if (sql.isEmpty()) {
            error = db_->lastError();
            return false;
        }
        translated = commandSql_.insert(command, sql);
    }
    sqlite3_stmt* stmt = prepare(*translated, error);
    if (!stmt)
        return false;
    // stepRows reads the result by position as fields, and the keys are bound by position too, so
    // both counts must agree exactly. Names and types are not compared.
    if (sqlite3_column_count(stmt) != int(fields.size()) || sqlite3_bind_parameter_count(stmt) != int(keys.size())) {
        error = {err::InvalidOperation,
                 QStringLiteral("The resync command does not match the columns or the key of the recordset.")};
        return false;
    }
    StatementUse use{stmt};
    for (int k = 0; k < int(keys.size()); ++k) {
        if ((error = bindNatural(stmt, k + 1, keys[k])))
            return false;
    }
    return stepRows(*db_, stmt, fields, rows, error);
}

} // namespace jet
