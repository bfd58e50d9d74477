/*
 * Writes many rows with few SQLite steps: rows are held until a batch is full, then bound to one
 * prepared many-row INSERT or UPDATE. The static makers resolve the columns in the schema and
 * prepare the text; Run, RunMany and RunStored collect rows, Step and StepStored bind them, and
 * Execute runs the statement. Rows short of a batch wait in memory until Flush, which the caller
 * must call at the end, because the destructor writes nothing. HeldPages and MappedPages change
 * settings of the database handle for as long as they live.
 */
#include "KVRZaklad/core/bulk/BulkStatement.h"

#include "KVRZaklad/core/entity/EntityCheck.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/JetValue.h"
#include "platform/core/jet/LengthChecks.h"
#include "platform/core/jet/Schema.h"
#include "platform/core/jet/SqliteError.h"
#include "platform/core/jet/Statement.h"
#include "platform/core/jet/sql/Translator.h"

#include <QHash>
#include <algorithm>
#include <functional>
#include <sqlite3.h>

// What binding needs to know of a column: the type a value is converted to and the declared size.
// The lists of these run parallel to the statement's parameters.
struct BulkStatement::Column {
    jet::DataType Type;
    int Size;
};

namespace {

// With the suffix " = ?" the columns A and B become the SET list of an update; with an empty
// suffix they become the column list of an insert.
QString BulkStatementList(const QStringList& Columns, const QString& Suffix)
{
    QStringList parts;
    for (const QString& column : Columns)
        parts << jet::sql::quoteIdentifier(column) + Suffix;
    return parts.join(QStringLiteral(", "));
}

} // namespace

BulkStatement BulkStatement::Update(jet::Database& Database, const QString& Table, const QStringList& Columns,
                                    const QString& Key)
{
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?;")
                            .arg(jet::sql::quoteIdentifier(Table), BulkStatementList(Columns, QStringLiteral(" = ?")),
                                 jet::sql::quoteIdentifier(Key));
    // The key is the last parameter of the text, so it is the last column here, and each row given
    // to Run must end with the key's value.
    return BulkStatement(Database, Table, Columns + QStringList{Key}, sql);
}

namespace {
// Rows in a full statement. Parameters grow with the width: 10 columns make 2000 of them, and the
// product has to stay below SQLite's limit on parameters.
constexpr int kBulkStatementRows = 200;

// The text of a many-row statement, made once a thread: runs write their rows batch after batch,
// each batch with statements of the same few shapes.
QString BulkStatementText(const QStringList& Key, const std::function<QString()>& Make)
{
    thread_local QHash<QString, QString> texts;
    // The separator keeps the parts apart, so that "AB", "C" and "A", "BC" do not share a text.
    const QString key = Key.join(QChar(0x1f));
    auto found = texts.constFind(key);
    if (found == texts.constEnd())
        found = texts.insert(key, Make());
    return found.value();
}
}

QString BulkStatement::InsertSql(const QString& Table, const QStringList& Columns, int Rows)
{
    // The third part tells the kinds of statement apart: empty for a plain insert, the fixed names
    // for an insert with fixed values, "UPDATE " and the key for an update. Without it, an insert
    // and an update of the same columns would get each other's text.
    return BulkStatementText({Table, Columns.join(u','), QString(), QString::number(Rows)},
                             [&] { return MakeInsertSql(Table, Columns, Rows); });
}

namespace {

// Rows of plain parameters: "(?, ?), (?, ?)".
QString BulkStatementMarks(qsizetype Columns, int Rows)
{
    QStringList marks;
    for (qsizetype i = 0; i < Columns; ++i)
        marks << QStringLiteral("?");
    const QString row = QStringLiteral("(") + marks.join(QStringLiteral(", ")) + QStringLiteral(")");
    QStringList rows;
    for (int i = 0; i < Rows; ++i)
        rows << row;
    return rows.join(QStringLiteral(", "));
}

} // namespace

QString BulkStatement::MakeInsertSql(const QString& Table, const QStringList& Columns, int Rows)
{
    return QStringLiteral("INSERT INTO %1 (%2) VALUES %3;")
        .arg(jet::sql::quoteIdentifier(Table), BulkStatementList(Columns, QString()), BulkStatementMarks(Columns.size(), Rows));
}

BulkStatement BulkStatement::UpdateMany(jet::Database& Database, const QString& Table, const QStringList& Columns,
                                        const QString& Key)
{
    BulkStatement batch(Database);
    batch.m_Columns = ColumnsOf(Database, Table, Columns + QStringList{Key});
    // Set before StartMany, because ManySql takes a non-empty key as the sign of an update.
    batch.m_Key = Key;
    batch.StartMany(Table, Columns);
    return batch;
}

// SQLite names the columns of a VALUES list column1, column2 and so on. For the names A and B with
// the key ID, the text sets A = v.column1 and B = v.column2 where ID = v.column3. A key should
// come only once in a statement: when several rows match one record, SQLite applies just one of
// them and does not say which.
QString BulkStatement::MakeUpdateManySql(int Rows) const
{
    QStringList sets;
    for (qsizetype i = 0; i < m_Names.size(); ++i)
        sets << jet::sql::quoteIdentifier(m_Names.at(i)) + QStringLiteral(" = v.column") + QString::number(i + 1);
    return QStringLiteral("UPDATE %1 SET %2 FROM (VALUES %3) AS v WHERE %1.%4 = v.column%5;")
        .arg(jet::sql::quoteIdentifier(m_Table), sets.join(QStringLiteral(", ")), BulkStatementMarks(m_Names.size() + 1, Rows),
             jet::sql::quoteIdentifier(m_Key), QString::number(m_Names.size() + 1));
}

// Prepares at once, so the key, the fixed names and values and m_Unchecked must be in place before
// this call.
void BulkStatement::StartMany(const QString& Table, const QStringList& Columns)
{
    m_Table = Table;
    m_Names = Columns;
    m_Rows = kBulkStatementRows;
    Prepare(ManySql(m_Rows));
}

QString BulkStatement::ManySql(int Rows) const
{
    if (!m_Key.isEmpty())
        return BulkStatementText({m_Table, m_Names.join(u','), QStringLiteral("UPDATE ") + m_Key, QString::number(Rows)},
                                 [&] { return MakeUpdateManySql(Rows); });
    return m_FixedNames.isEmpty() ? InsertSql(m_Table, m_Names, Rows) : InsertFixedSql(Rows);
}

BulkStatement BulkStatement::Insert(jet::Database& Database, const QString& Table, const QStringList& Columns)
{
    BulkStatement batch(Database);
    batch.m_Columns = ColumnsOf(Database, Table, Columns);
    // Prepare reads this to choose between queryNativeUnchecked and queryNative, so it is settled
    // before StartMany.
    batch.m_Unchecked = jet::LengthChecks::keptByBinding(Database, Table, Columns);
    batch.StartMany(Table, Columns);
    return batch;
}

BulkStatement BulkStatement::Insert(jet::Database& Database, const QString& Table, const QStringList& Columns,
                                    const QStringList& Fixed, const QVariantList& FixedValues)
{
    BulkStatement batch(Database);
    batch.m_Columns = ColumnsOf(Database, Table, Columns);
    batch.m_FixedColumns = ColumnsOf(Database, Table, Fixed);
    batch.m_FixedNames = Fixed;
    batch.m_FixedValues = FixedValues;
    // The fixed columns are asked about too, since their values are bound by the same statement.
    batch.m_Unchecked = jet::LengthChecks::keptByBinding(Database, Table, Columns + Fixed);
    batch.StartMany(Table, Columns);
    return batch;
}

QString BulkStatement::InsertFixedSql(int Rows) const
{
    return BulkStatementText({m_Table, m_Names.join(u','), m_FixedNames.join(u','), QString::number(Rows)},
                             [&] { return MakeInsertFixedSql(Rows); });
}

QString BulkStatement::MakeInsertFixedSql(int Rows) const
{
    // The fixed values are ?1 ... in every row, the rows' own plain parameters after them: SQLite
    // looks every numbered parameter up among the numbered ones, and so only among these few.
    QStringList fixed;
    for (qsizetype i = 0; i < m_FixedNames.size(); ++i)
        fixed << QLatin1Char('?') + QString::number(i + 1);
    // With two fixed and two own columns the first row reads (?1, ?2, ?, ?), where the plain marks
    // become 3 and 4; in the second row they go on with 5 and 6. Step relies on this numbering,
    // and the column list below must name the fixed columns first as well.
    QStringList marks = fixed;
    for (qsizetype i = 0; i < m_Names.size(); ++i)
        marks << QStringLiteral("?");
    const QString row = QStringLiteral("(") + marks.join(QStringLiteral(", ")) + QStringLiteral(")");
    QStringList rows;
    for (int i = 0; i < Rows; ++i)
        rows << row;
    return QStringLiteral("INSERT INTO %1 (%2) VALUES %3;")
        .arg(jet::sql::quoteIdentifier(m_Table), BulkStatementList(m_FixedNames + m_Names, QString()),
             rows.join(QStringLiteral(", ")));
}

// Runs once for each prepared statement: sqlite3_reset keeps bindings, so the fixed values hold
// for all its steps. There must be exactly one value for each fixed name, as Step counts the row
// parameters from the number of values.
void BulkStatement::BindFixed()
{
    sqlite3_stmt* stmt = m_Statement->handle();
    for (qsizetype i = 0; i < m_FixedValues.size(); ++i) {
        const Column& column = m_FixedColumns.at(i);
        const jet::Error error = jet::bindValue(stmt, int(i) + 1, m_FixedValues.at(i), column.Type, column.Size);
        EntityCheck::Require(!error, error);
    }
}

BulkStatement BulkStatement::InsertRow(jet::Database& Database, const QString& Table, const QStringList& Columns)
{
    return BulkStatement(Database, Table, Columns, InsertSql(Table, Columns, 1));
}

BulkStatement::BulkStatement(jet::Database& Database, const QString& Table, const QStringList& Columns,
                             const QString& Sql)
    : m_Database(&Database)
    , m_Columns(ColumnsOf(Database, Table, Columns))
{
    Prepare(Sql);
}

BulkStatement::BulkStatement(jet::Database& Database)
    : m_Database(&Database)
{
}

// Looks the names up in the schema, keeping their order, which is the order of the parameters. An
// unknown table or column raises here, before a statement is prepared.
QList<BulkStatement::Column> BulkStatement::ColumnsOf(jet::Database& Database, const QString& Table, const QStringList& Columns)
{
    const jet::TableInfo* table = Database.schema().table(Table);
    EntityCheck::Require(table != nullptr, {jet::err::TableNotFound, QStringLiteral("Tabulka %1 neexistuje.").arg(Table)});
    QList<Column> columns;
    for (const QString& name : Columns) {
        const jet::ColumnInfo* column = table->column(name);
        EntityCheck::Require(column != nullptr,
                             {jet::err::FieldNotFound, QStringLiteral("Pole %1.%2 neexistuje.").arg(Table, name)});
        columns.append({column->type, column->size});
    }
    return columns;
}

void BulkStatement::Prepare(const QString& Sql)
{
    m_Statement.reset();
    m_Statement = m_Unchecked ? m_Database->queryNativeUnchecked(Sql) : m_Database->queryNative(Sql);
    EntityCheck::Require(m_Statement != nullptr, m_Database->lastError());
    // A new statement starts with no bindings, so the fixed values are bound again after each
    // change of shape.
    if (!m_FixedNames.isEmpty())
        BindFixed();
}

qint64 BulkStatement::NextKey(jet::Database& Database, const QString& Table)
{
    const jet::TableInfo* table = Database.schema().table(Table);
    EntityCheck::Require(table != nullptr, {jet::err::TableNotFound, QStringLiteral("Tabulka %1 neexistuje.").arg(Table)});
    // Takes the higher of the table's counter and its largest ID, plus one: a counter of 40 with a
    // largest ID of 37 gives 41, an empty table without a counter gives 1. The coalesce calls
    // matter because SQLite's max of several arguments is NULL when one of them is. Nothing is
    // reserved: until a row is inserted, another call returns the same key.
    auto rows = Database.queryNative(
        QStringLiteral("SELECT max(coalesce((SELECT seq FROM sqlite_sequence WHERE name = ?1 COLLATE NOCASE), 0), "
                       "coalesce((SELECT max(ID) FROM %1), 0)) + 1")
            .arg(jet::sql::quoteIdentifier(table->name)),
        {table->name});
    EntityCheck::Require(rows && rows->next(), Database.lastError());
    return rows->value(0).toLongLong();
}

// Defaulted here because Column is complete only in this file.
BulkStatement::BulkStatement(BulkStatement&&) noexcept = default;
BulkStatement::~BulkStatement() = default;

void BulkStatement::Run(const QVariantList& Values)
{
    if (m_Rows == 1)
        return Step(Values);
    // Appends exactly one value per column: a short row is filled with empty variants and surplus
    // values are dropped, so the rows after it stay aligned.
    for (qsizetype i = 0; i < m_Columns.size(); ++i)
        m_Held.append(Values.value(i));
    StepWhenFull();
}

void BulkStatement::Run(QVariantList&& Values)
{
    // A row of the right width has its values moved by RunMany; any other width takes the copying
    // overload, which pads or cuts it.
    if (m_Rows == 1 || Values.size() != m_Columns.size())
        return Run(std::as_const(Values));
    RunMany(std::move(Values));
}

// Rows is a flat list, one row's values after another's, and its length should be a multiple of
// the width. Values are moved out of it when rows are being held.
void BulkStatement::RunMany(QVariantList&& Rows)
{
    const qsizetype width = m_Columns.size();
    if (m_Rows == 1) {
        for (qsizetype from = 0; from + width <= Rows.size(); from += width)
            Step(Rows.mid(from, width));
        return;
    }
    if (m_Held.isEmpty())
        m_Held.reserve(m_Rows * width);
    for (qsizetype from = 0; from + width <= Rows.size(); from += width) {
        for (qsizetype i = from; i < from + width; ++i)
            m_Held.append(std::move(Rows[i]));
        StepWhenFull();
    }
}

// The test is for equality, so this has to be called after each single row; adding several rows
// between calls could step over the full size.
void BulkStatement::StepWhenFull()
{
    if (m_Held.size() == m_Rows * m_Columns.size()) {
        Step(m_Held);
        m_Held.clear();
    }
}

void BulkStatement::Store(const QVariantList& Rows, jet::StoredValues& Stored) const
{
    for (qsizetype i = 0; i < Rows.size(); ++i) {
        // The remainder finds the column: with 3 columns, value 7 belongs to column 1. Rows must
        // therefore begin with the first column of a row.
        const Column& column = m_Columns.at(i % m_Columns.size());
        const jet::Error error = jet::storeValue(Stored, Rows.at(i), column.Type, column.Size);
        EntityCheck::Require(!error, error);
    }
}

// Takes values already converted by Store. With 2 columns and 200 rows a statement holds 400
// values: 900 values make two statements straight from Rows, and the last 100 are held. If 300 are
// held already, the next 100 complete them first, which keeps the rows in the order they came.
void BulkStatement::RunStored(const jet::StoredValues& Rows)
{
    const qsizetype width = m_Columns.size();
    const qsizetype full = m_Rows * width;
    qsizetype from = 0;
    // Whole statements straight from the rows; what stays short of one waits with the others held.
    if (m_HeldStored.isEmpty()) {
        for (; from + full <= Rows.size(); from += full)
            StepStored(Rows, from, full);
    }
    while (from < Rows.size()) {
        const qsizetype take = std::min(Rows.size() - from, full - m_HeldStored.size());
        m_HeldStored.append(Rows, from, take);
        from += take;
        if (m_HeldStored.size() == full) {
            StepStored(m_HeldStored, 0, full);
            m_HeldStored.clear();
        }
    }
}

void BulkStatement::Flush()
{
    // The rows left go in chunks of powers of two, so that however many rows each flush leaves,
    // a run prepares only a handful of statement shapes.
    const qsizetype width = m_Columns.size();
    // Only one of the two buffers is written, so between flushes the rows come either through Run
    // and RunMany or through RunStored, not both.
    const bool stored = !m_HeldStored.isEmpty();
    qsizetype done = 0;
    for (qsizetype left = width ? (stored ? m_HeldStored.size() : m_Held.size()) / width : 0; left > 0;) {
        // The largest power of two that fits: 77 rows go as 64, 8, 4 and 1.
        int rows = 1;
        while (rows * 2 <= left)
            rows *= 2;
        // The statement keeps the size of the last chunk after the flush, and rows added later are
        // batched by that size.
        m_Rows = rows;
        Prepare(ManySql(rows));
        if (stored)
            StepStored(m_HeldStored, done * width, rows * width);
        else
            Step(m_Held.mid(done * width, rows * width));
        done += rows;
        left -= rows;
    }
    m_Held.clear();
    m_HeldStored.clear();
}

// SQLite refuses to bind to a statement that has been stepped and not reset, so both kinds of step
// begin here.
sqlite3_stmt* BulkStatement::Reset()
{
    sqlite3_stmt* stmt = m_Statement->handle();
    sqlite3_reset(stmt);
    // The texts of the last step are no longer read once the statement is reset.
    m_Texts.Clear();
    return stmt;
}

void BulkStatement::Step(const QVariantList& Values)
{
    sqlite3_stmt* stmt = Reset();
    // The fixed values come first.
    const int first = int(m_FixedValues.size()) + 1;
    for (qsizetype i = 0; i < Values.size(); ++i) {
        // With 2 fixed values and 3 columns, value 4 goes to parameter 7 and is converted as
        // column 1.
        const Column& column = m_Columns.at(i % m_Columns.size());
        const jet::Error error = jet::bindValue(stmt, first + int(i), Values.at(i), column.Type, column.Size, m_Texts);
        EntityCheck::Require(!error, error);
    }
    Execute(stmt);
}

// From and Count are in values, not rows. Types and sizes were applied in Store, so the values are
// only bound here.
void BulkStatement::StepStored(const jet::StoredValues& Values, qsizetype From, qsizetype Count)
{
    sqlite3_stmt* stmt = Reset();
    const int rc = Values.bind(stmt, int(m_FixedValues.size()) + 1, From, Count);
    EntityCheck::Require(rc == SQLITE_OK, jet::sqliteError(m_Database->handle(), rc));
    Execute(stmt);
}

void BulkStatement::Execute(sqlite3_stmt* stmt)
{
    m_Database->beforeStatement(stmt);
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
        // The error is taken from the statement before the reset, then left on the database as its
        // last error as well as raised.
        const jet::Error error = jet::sqliteStepError(stmt, rc);
        sqlite3_reset(stmt);
        m_Database->setError(error);
        EntityCheck::Require(false, error);
    }
}

namespace {

// The value a setting of the handle holds now; fallback when it cannot be read.
qint64 BulkStatementPragma(sqlite3* db, const char* pragma, qint64 fallback)
{
    sqlite3_stmt* stmt = nullptr;
    const QByteArray sql = QByteArray("PRAGMA ") + pragma;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        fallback = sqlite3_column_int64(stmt, 0);
    // Also reached when preparing failed; finalizing a null statement does nothing.
    sqlite3_finalize(stmt);
    return fallback;
}

// Gives a setting of the handle a value; a setting refused changes nothing.
void BulkStatementSet(jet::Database& db, const char* pragma, const QByteArray& value)
{
    const QByteArray sql = QByteArray("PRAGMA ") + pragma + '=' + value;
    sqlite3_exec(db.handle(), sql.constData(), nullptr, nullptr, nullptr);
}

} // namespace

// For the object's lifetime, changed pages stay in memory instead of spilling to the file in the
// middle of a transaction. SQLite reads a negative cache_size as KiB, so -262144 allows 256 MiB.
// The old size is read before it is overwritten, for the destructor to put back. The database must
// outlive this object.
BulkStatement::HeldPages::HeldPages(jet::Database& Database)
    : m_Database(Database)
{
    m_CacheSize = BulkStatementPragma(m_Database.handle(), "cache_size", m_CacheSize);
    BulkStatementSet(m_Database, "cache_spill", "OFF");
    BulkStatementSet(m_Database, "cache_size", "-262144");
}

BulkStatement::HeldPages::~HeldPages()
{
    BulkStatementSet(m_Database, "cache_spill", "ON");
    BulkStatementSet(m_Database, "cache_size", QByteArray::number(m_CacheSize));
}

// Lets SQLite read up to 1 GiB of the file through memory mapping while the object lives. As with
// HeldPages, the earlier size is read first and restored at the end.
BulkStatement::MappedPages::MappedPages(jet::Database& Database)
    : m_Database(Database)
{
    m_MmapSize = BulkStatementPragma(m_Database.handle(), "mmap_size", m_MmapSize);
    BulkStatementSet(m_Database, "mmap_size", "1073741824");
}

BulkStatement::MappedPages::~MappedPages()
{
    BulkStatementSet(m_Database, "mmap_size", QByteArray::number(m_MmapSize));
}
