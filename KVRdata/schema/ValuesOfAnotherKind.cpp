#include "KVRdata/schema/ValuesOfAnotherKind.h"

#include "platform/core/jet/Database.h"
#include "platform/core/jet/Schema.h"
#include "platform/core/jet/Statement.h"
#include "platform/core/jet/StoredRange.h"
#include "platform/core/jet/sql/Translator.h"

#include "platform/core/jet/sql/JetFunctions.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <future>
#include <mutex>
#include <sqlite3.h>
#include <thread>
#include <tuple>

namespace kvrdata {

namespace {

// What a column of the type holds ("čísla"); empty for the types that hold texts or bytes.
QString KindOf(jet::DataType type)
{
    switch (type) {
    case jet::DataType::Byte:
    case jet::DataType::Integer:
    case jet::DataType::Long:
    case jet::DataType::Currency:
    case jet::DataType::Single:
    case jet::DataType::Double: return QStringLiteral("čísla");
    case jet::DataType::Date: return QStringLiteral("data");
    case jet::DataType::Boolean: return QStringLiteral("hodnoty ano/ne");
    default: return QString();
    }
}

} // namespace

namespace {

bool HoldsTexts(jet::DataType type)
{
    return type == jet::DataType::Text || type == jet::DataType::Memo;
}

// The table's columns of numbers, dates and yes/no values, and of texts.
QList<const jet::ColumnInfo*> CheckedColumns(const jet::TableInfo& table)
{
    QList<const jet::ColumnInfo*> checked;
    for (const jet::ColumnInfo& column : table.columns)
        if (!KindOf(column.type).isEmpty() || HoldsTexts(column.type))
            checked << &column;
    return checked;
}

// The revision marker is left to the revision's own rules (FileRevision.h).
QString MarkerLeftOut(const jet::TableInfo& table)
{
    return table.name.compare(QStringLiteral("ParametryKVR"), Qt::CaseInsensitive) == 0
        ? QStringLiteral(" AND NOT (UserID = 0 AND ValueName = 'Revize')")
        : QString();
}

std::unique_ptr<jet::Statement> Query(jet::Database& db, const jet::TableInfo& table, const QString& what, const QString& where,
                                      jet::Error* error)
{
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE (%3)").arg(what, jet::sql::quoteIdentifier(table.name), where)
        + MarkerLeftOut(table);
    auto row = db.queryNative(sql);
    if (!row || !row->next()) {
        if (error)
            *error = row ? row->error() : db.lastError();
        return nullptr;
    }
    return row;
}

// What a column cannot hold beyond its kind: a whole number out of the type's range (a Long of
// 4294967297, which the program would read cut to 1) or with a fraction.
struct Fault {
    QString where;   // SQLite's condition
    QString what;    // with its verb
    bool text = false;   // texts, of which those that spell a value of the column are no fault
};

QList<Fault> FaultsOf(const jet::ColumnInfo& column)
{
    const QString quoted = jet::sql::quoteIdentifier(column.name);
    if (HoldsTexts(column.type)) {
        QList<Fault> faults{{QStringLiteral("typeof(%1) = 'blob'").arg(quoted), QStringLiteral("jsou místo textu binární data")}};
        // A text longer than its column: the rows would refuse it as the column's damage.
        if (column.type == jet::DataType::Text && column.size > 0)
            faults << Fault{QStringLiteral("(typeof(%1) = 'text' AND length(%1) > %2)").arg(quoted).arg(column.size),
                            QStringLiteral("je text delší, než sloupec pojme (nejvýše %1 znaků)").arg(column.size)};
        return faults;
    }
    const QString kind = KindOf(column.type);
    QList<Fault> faults = {
        {QStringLiteral("typeof(%1) = 'text'").arg(quoted), QStringLiteral("je místo %1 text").arg(kind), true},
        {QStringLiteral("typeof(%1) = 'blob'").arg(quoted), QStringLiteral("jsou místo %1 binární data").arg(kind)},
    };
    const std::optional<jet::StoredRange> range = jet::storedRange(column.type);
    if (!range)
        return faults;
    if (range->whole) {
        const auto lowest = qint64(range->lowest);
        const auto highest = qint64(range->highest);
        faults << Fault{QStringLiteral("(typeof(%1) = 'integer' AND %1 NOT BETWEEN %2 AND %3)").arg(quoted).arg(lowest).arg(highest),
                        column.type == jet::DataType::Boolean
                            ? QStringLiteral("je místo hodnoty ano/ne číslo jiné než -1, 0 a 1")
                            : QStringLiteral("je celé číslo mimo rozsah sloupce (%1 až %2)").arg(lowest).arg(highest)}
               << Fault{QStringLiteral("typeof(%1) = 'real'").arg(quoted), QStringLiteral("je místo celého čísla desetinné číslo")};
        return faults;
    }
    // Money, dates and floating numbers beyond their type: an amount of 1e300, a date past 9999.
    const QString beyond = range->highestHeld ? QStringLiteral(">") : QStringLiteral(">=");
    faults << Fault{QStringLiteral("(typeof(%1) IN ('integer', 'real') AND (%1 < %2 OR %1 %3 %4))")
                        .arg(quoted, QString::number(range->lowest, 'g', 17), beyond, QString::number(range->highest, 'g', 17)),
                    column.type == jet::DataType::Date ? QStringLiteral("je datum mimo roky 100 až 9999")
                                                       : QStringLiteral("je číslo mimo rozsah sloupce")};
    return faults;
}

// A column whose values the file computes itself (GENERATED ALWAYS AS): the program's tables
// have none, and what it holds is not what the program stored.
std::optional<QStringList> GeneratedColumns(jet::Database& db, const jet::TableInfo& table, jet::Error* error)
{
    auto rows = db.queryNative(QStringLiteral("SELECT name FROM pragma_table_xinfo(?) WHERE hidden IN (2, 3)"), {table.name});
    if (!rows) {
        if (error)
            *error = db.lastError();
        return std::nullopt;
    }
    QStringList found;
    while (rows->next())
        found << QStringLiteral("tabulka %1 má počítaný sloupec %2, který program nevytváří").arg(table.name, rows->value(0).toString());
    if (rows->error().number != 0) {
        if (error)
            *error = rows->error();
        return std::nullopt;
    }
    return found;
}

struct StoredText {
    qint64 rowid;
    int column;   // of the columns asked
    QString text;
};

// The statement reading the texts stored in the columns given of the table, one reading of the
// table for them all (`range` a condition on its rows, "" for all): the row, then a column each.
QString TextsSql(const jet::TableInfo& table, const QList<const jet::ColumnInfo*>& columns, const QString& range = QString())
{
    QStringList what{QStringLiteral("rowid")};
    QStringList where;
    for (const jet::ColumnInfo* column : columns) {
        const QString quoted = jet::sql::quoteIdentifier(column->name);
        what << QStringLiteral("CASE WHEN typeof(%1) = 'text' THEN %1 END").arg(quoted);
        // Texts and bytes sort after every number, whatever the column's affinity: a comparison
        // costs the scan half of what typeof() does, and bytes come out as no text above.
        where << QStringLiteral("%1 >= '' COLLATE BINARY").arg(quoted);
    }
    return QStringLiteral("SELECT %1 FROM %2 WHERE %3(%4)")
               .arg(what.join(QStringLiteral(", ")), jet::sql::quoteIdentifier(table.name), range, where.join(QStringLiteral(" OR ")))
        + MarkerLeftOut(table);
}

// The texts a statement of TextsSql reads on the connection.
std::optional<QList<StoredText>> TextsOf(jet::Database& db, const QString& sql, qsizetype columns, jet::Error* error)
{
    auto rows = db.queryNative(sql);
    if (!rows) {
        if (error)
            *error = db.lastError();
        return std::nullopt;
    }
    QList<StoredText> texts;
    while (rows->next())
        for (int c = 0; c < columns; ++c)
            if (const QVariant value = rows->value(c + 1); !value.isNull())
                texts.append({rows->value(0).toLongLong(), c, value.toString()});
    if (rows->error().number != 0) {
        if (error)
            *error = rows->error();
        return std::nullopt;
    }
    return texts;
}

std::optional<QList<StoredText>> TextsIn(jet::Database& db, const jet::TableInfo& table,
                                         const QList<const jet::ColumnInfo*>& columns, jet::Error* error)
{
    return TextsOf(db, TextsSql(table, columns), columns.size(), error);
}

// The table's columns of numbers, dates and yes/no values.
QList<const jet::ColumnInfo*> ValueColumns(const jet::TableInfo& table)
{
    QList<const jet::ColumnInfo*> columns;
    for (const jet::ColumnInfo& column : table.columns)
        if (!KindOf(column.type).isEmpty())
            columns << &column;
    return columns;
}

// How many texts of the column spell no value it can hold.
std::optional<qint64> TextsSpellingNoValue(jet::Database& db, const jet::TableInfo& table, const jet::ColumnInfo& column,
                                           jet::Error* error)
{
    const auto texts = TextsIn(db, table, {&column}, error);
    if (!texts)
        return std::nullopt;
    return std::count_if(texts->cbegin(), texts->cend(),
                         [&column](const StoredText& t) { return !jet::spelledValue(column.type, t.text); });
}

} // namespace

namespace {

// One reading of the texts of a table's value columns over a range of its rows.
// The table's name and columns are copies: a reading begun ahead outlives the schema's reading.
struct TextTask {
    QString table;
    QList<jet::ColumnInfo> columns;
    QByteArray sql;
};

constexpr int kMostTextReaders = 8;
constexpr qint64 kRowsATask = 20000;

// The first and last row of a table by its rowid; `read` false with the error when the table
// cannot be asked so.
struct RowBounds {
    bool read = false;
    bool empty = true;
    qint64 lowest = 0;
    qint64 highest = 0;
};

RowBounds BoundsOf(jet::Database& db, const QString& table, jet::Error* error)
{
    // Each alone is one step of the table's tree; together they would read it whole.
    auto bounds = db.queryNative(QStringLiteral("SELECT (SELECT min(rowid) FROM %1), (SELECT max(rowid) FROM %1)")
                                     .arg(jet::sql::quoteIdentifier(table)));
    if (!bounds || !bounds->next()) {
        if (error)
            *error = bounds ? bounds->error() : db.lastError();
        return {};
    }
    if (bounds->value(0).isNull())
        return {true};
    return {true, false, bounds->value(0).toLongLong(), bounds->value(1).toLongLong()};
}

// The tasks of the file's tables, each table cut into ranges of its rows so that the readers
// share the largest ones.
std::optional<QList<TextTask>> TextTasks(jet::Database& db, jet::Schema& schema, qint64& rows, jet::Error* error,
                                         const QSet<QString>* only = nullptr)
{
    rows = 0;
    QList<TextTask> tasks;
    for (const QString& name : schema.tableNames()) {
        if (only && !only->contains(name.toLower()))
            continue;
        // Most tables of a new file hold no row: theirs are not looked up. One that cannot be
        // asked so by its name is asked again below, as a table of the file.
        const jet::Error before = db.lastError();
        RowBounds bounds = BoundsOf(db, name, nullptr);
        if (!bounds.read)
            db.setError(before);
        else if (bounds.empty)
            continue;
        const jet::TableInfo* table = schema.table(name);
        if (!table || table->isAttached())
            continue;
        const QList<const jet::ColumnInfo*> columns = ValueColumns(*table);
        if (columns.isEmpty())
            continue;
        if (!bounds.read && !(bounds = BoundsOf(db, table->name, error)).read)
            return std::nullopt;
        if (bounds.empty)
            continue;
        rows += bounds.highest - bounds.lowest + 1;
        for (qint64 from = bounds.lowest; from <= bounds.highest; from += kRowsATask) {
            const QString range =
                QStringLiteral("rowid BETWEEN %1 AND %2 AND ").arg(from).arg(std::min(bounds.highest, from + kRowsATask - 1));
            QList<jet::ColumnInfo> copies;
            for (const jet::ColumnInfo* column : columns)
                copies << *column;
            tasks.append({table->name, copies, TextsSql(*table, columns, range).toUtf8()});
            if (from > bounds.highest - kRowsATask)
                break;
        }
    }
    return tasks;
}

// Runs the tasks on read-only connections of their own, a few at once; false when one of them
// cannot open or read the file.
bool ReadTexts(const QString& path, const QList<TextTask>& tasks, QList<std::pair<int, StoredText>>& texts, QString& failure,
               qint64 rows)
{
    std::atomic<qsizetype> next{0};
    std::mutex lock;
    bool failed = false;
    const auto work = [&] {
        sqlite3* reader = nullptr;
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &reader, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK
            || jet::sql::registerJetFunctions(reader) != SQLITE_OK) {
            const std::lock_guard guard(lock);
            failed = true;
            failure = QString::fromUtf8(sqlite3_errmsg(reader));
            sqlite3_close_v2(reader);
            return;
        }
        sqlite3_busy_timeout(reader, 2000);
        for (qsizetype t = next++; t < tasks.size(); t = next++) {
            sqlite3_stmt* statement = nullptr;
            int rc = sqlite3_prepare_v2(reader, tasks[t].sql.constData(), int(tasks[t].sql.size()), &statement, nullptr);
            QList<std::pair<int, StoredText>> found;
            while (rc == SQLITE_OK && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
                for (int c = 0; c < tasks[t].columns.size(); ++c)
                    if (sqlite3_column_type(statement, c + 1) != SQLITE_NULL)
                        found.append({int(t), StoredText{sqlite3_column_int64(statement, 0), c,
                                                         QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, c + 1)),
                                                                           sqlite3_column_bytes(statement, c + 1))}});
                rc = SQLITE_OK;
            }
            const std::lock_guard guard(lock);
            if (rc != SQLITE_DONE) {
                failed = true;
                failure = QString::fromUtf8(sqlite3_errmsg(reader));
            }
            texts.append(found);
            sqlite3_finalize(statement);
        }
        sqlite3_close_v2(reader);
    };
    std::vector<std::thread> readers;
    // A reader for each part of rows, a few at most: a small file is read by one.
    const qsizetype count = std::min<qsizetype>({std::clamp(QThread::idealThreadCount(), 1, kMostTextReaders), tasks.size(),
                                                 1 + rows / kRowsATask});
    for (qsizetype i = 0; i < count; ++i)
        readers.emplace_back(work);
    for (std::thread& reader : readers)
        reader.join();
    return !failed;
}

} // namespace

namespace {

// The texts read that spell a value of their column, in the order of the tasks, rows and columns.
QList<SpelledValue> SpelledOf(const QList<TextTask>& tasks, QList<std::pair<int, StoredText>>& texts)
{
    std::sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) {
        return std::tie(a.first, a.second.rowid, a.second.column) < std::tie(b.first, b.second.rowid, b.second.column);
    });
    QList<SpelledValue> found;
    for (const auto& [t, text] : texts) {
        const jet::ColumnInfo& column = tasks[t].columns[text.column];
        if (const std::optional<QVariant> value = jet::spelledValue(column.type, text.text))
            found.append({tasks[t].table, column.name, text.rowid, text.text, *value});
    }
    return found;
}

} // namespace

// The row changes made through the connection since a reading began ahead, by table.
struct ChangeWatch {
    std::weak_ptr<jet::Database> db;
    sqlite3* handle = nullptr;
    qint64 changes = 0;   // the connection's count when begun
    qint64 told = 0;      // row changes the hook was told of
    QSet<QString> tables;
    QVariantList file;   // other stations' commits and the schema's versions
};

namespace {

// Other stations' commits, the file's schema, the connection's own objects and the schema read.
QVariantList FileVersions(jet::Database& db)
{
    const jet::Error before = db.lastError();
    QVariantList versions{qulonglong(db.schemaVersion())};
    auto rows = db.queryNative(QStringLiteral("SELECT (SELECT data_version FROM pragma_data_version), "
                                              "(SELECT schema_version FROM pragma_schema_version), "
                                              "(SELECT group_concat(type || ':' || name || ':' || ifnull(sql, ''), char(10)) "
                                              "FROM temp.sqlite_master)"));
    if (rows && rows->next())
        versions << rows->value(0) << rows->value(1) << rows->value(2);
    db.setError(before);
    return versions;
}

std::shared_ptr<ChangeWatch> WatchChanges(jet::Database& db)
{
    sqlite3* handle = db.handle();
    if (!handle)
        return nullptr;
    std::shared_ptr<ChangeWatch> watch(new ChangeWatch, [](ChangeWatch* w) {
        // A handle closed meanwhile took its hook with it.
        if (const auto db = w->db.lock(); db && db->handle() == w->handle)
            sqlite3_update_hook(w->handle, nullptr, nullptr);
        delete w;
    });
    watch->db = db.weak_from_this();
    watch->handle = handle;
    watch->file = FileVersions(db);
    watch->changes = sqlite3_total_changes64(handle);
    const auto hook = [](void* context, int, const char*, const char* table, sqlite3_int64) {
        auto* w = static_cast<ChangeWatch*>(context);
        ++w->told;
        w->tables.insert(QString::fromUtf8(table).toLower());
    };
    if (sqlite3_update_hook(handle, hook, watch.get()) != nullptr)
        return nullptr;   // another's hook: the reading is not taken
    return watch;
}

// The tables written since the watch began, nullopt when what was read ahead cannot stand for
// any: another station committed, the schema changed, or a change went untold.
std::optional<QSet<QString>> ChangedTables(jet::Database& db, const ChangeWatch& watch)
{
    if (db.handle() != watch.handle || db.transactionDepth() != 0 || watch.file.size() != 4 || FileVersions(db) != watch.file
        || sqlite3_total_changes64(watch.handle) - watch.changes != watch.told)
        return std::nullopt;
    for (const QString& table : watch.tables)
        if (table.startsWith(QStringLiteral("msys")) || table.startsWith(QStringLiteral("sqlite_")))
            return std::nullopt;   // what the tables' columns are
    return watch.tables;
}

// The texts of the tables (all when `only` is null) that spell a value of their column.
std::optional<QList<SpelledValue>> SpelledIn(jet::Database& db, jet::Error* error, const QSet<QString>* only)
{
    // The whole file's data is read: a large file's on connections of their own, in a fraction
    // of the time. What this connection has not committed is not theirs to read.
    qint64 rows = 0;
    const auto tasks = TextTasks(db, db.schema(), rows, error, only);
    if (!tasks)
        return std::nullopt;
    QList<std::pair<int, StoredText>> texts;
    if (db.transactionDepth() == 0 && rows > kRowsATask) {
        if (QString failure; !ReadTexts(db.fileName(), *tasks, texts, failure, rows)) {
            if (error)
                *error = {jet::err::Corrupt, failure};
            return std::nullopt;
        }
    } else {
        for (int t = 0; t < tasks->size(); ++t) {
            const auto found = TextsOf(db, QString::fromUtf8((*tasks)[t].sql), (*tasks)[t].columns.size(), error);
            if (!found)
                return std::nullopt;
            for (const StoredText& text : *found)
                texts.append({t, text});
        }
    }
    return SpelledOf(*tasks, texts);
}

// What was read ahead with the changed tables read again, in the order of the file's tables.
QList<SpelledValue> Merged(jet::Database& db, const QList<SpelledValue>& ahead, const QSet<QString>& changed,
                           const QList<SpelledValue>& again)
{
    QHash<QString, QList<SpelledValue>> byTable;
    for (const QList<SpelledValue>* from : {&ahead, &again})
        for (const SpelledValue& value : *from)
            if (changed.contains(value.table.toLower()) == (from == &again))
                byTable[value.table.toLower()].append(value);
    QList<SpelledValue> merged;
    for (const QString& name : db.schema().tableNames())
        merged << byTable.take(name.toLower());
    return merged;
}

} // namespace

SpelledValuesAhead ReadSpelledValuesAhead(jet::Database& db)
{
    // What this connection has not committed is not theirs to read.
    if (db.transactionDepth() != 0)
        return {};
    SpelledValuesAhead ahead;
    // Begun before anything is read: a change made since, here or by another station, is seen.
    ahead.watch = WatchChanges(db);
    if (!ahead.watch)
        return {};
    // A schema of its own: the connection's is read after the opening has put the file right.
    jet::Schema schema(db);
    schema.loadLater();
    const jet::Error before = db.lastError();
    qint64 rows = 0;
    auto tasks = TextTasks(db, schema, rows, nullptr);
    db.setError(before);
    if (!tasks)
        return {};
    ahead.found = std::async(std::launch::async, [tasks = std::move(*tasks), path = db.fileName(), rows]() mutable {
        QList<std::pair<int, StoredText>> texts;
        if (QString failure; !ReadTexts(path, tasks, texts, failure, rows))
            return std::optional<QList<SpelledValue>>();
        return std::optional<QList<SpelledValue>>(SpelledOf(tasks, texts));
    });
    return ahead;
}

std::optional<QList<SpelledValue>> ValuesSpelledAsText(jet::Database& db, jet::Error* error, SpelledValuesAhead* ahead)
{
    // A reading begun ahead stands for the tables nothing wrote to since; one that failed is
    // done again whole.
    if (ahead && ahead->found.valid()) {
        const std::optional<QList<SpelledValue>> read = ahead->found.get();
        // The hook goes with the watch, before anything is written.
        const std::optional<QSet<QString>> changed = read && ahead->watch ? ChangedTables(db, *ahead->watch) : std::nullopt;
        ahead->watch.reset();
        if (changed) {
            if (changed->isEmpty())
                return read;
            const auto again = SpelledIn(db, error, &*changed);
            if (!again)
                return std::nullopt;
            return Merged(db, *read, *changed, *again);
        }
    }
    return SpelledIn(db, error, nullptr);
}

bool RewriteSpelledValues(jet::Database& db, const QList<SpelledValue>& values, jet::Error* error)
{
    if (!db.beginTrans()) {
        if (error)
            *error = db.lastError();
        return false;
    }
    for (const SpelledValue& value : values) {
        // Only the text read is rewritten: a value changed since is left as it is now.
        if (!db.executeNative(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ? AND %2 = ?")
                                  .arg(jet::sql::quoteIdentifier(value.table), jet::sql::quoteIdentifier(value.column)),
                              {value.value, value.rowid, value.text})) {
            if (error)
                *error = db.lastError();
            db.rollbackTrans();
            return false;
        }
    }
    if (db.commitTrans())
        return true;
    if (error)
        *error = db.lastError();
    return false;
}

QStringList SpelledValuesText(const QList<SpelledValue>& values)
{
    // One line a column, with its first text and how many there are.
    QStringList lines;
    QList<std::pair<QString, QString>> columns;
    QList<int> counts;
    QStringList firsts;
    for (const SpelledValue& value : values) {
        const std::pair<QString, QString> key{value.table, value.column};
        const qsizetype at = columns.indexOf(key);
        if (at >= 0) {
            ++counts[at];
            continue;
        }
        columns << key;
        counts << 1;
        firsts << value.text;
    }
    for (qsizetype i = 0; i < columns.size(); ++i)
        lines << QStringLiteral("ve sloupci %1 tabulky %2 je hodnota zapsaná jako text, např. „%3“ (záznamů: %4)")
                     .arg(columns[i].second, columns[i].first, firsts[i])
                     .arg(counts[i]);
    return lines;
}

std::optional<QStringList> ValuesOfAnotherKind(jet::Database& db, jet::Error* error)
{
    QStringList found;
    jet::Schema& schema = db.schema();
    for (const QString& name : schema.tableNames()) {
        const jet::TableInfo* table = schema.table(name);
        if (!table || table->isAttached())
            continue;
        const auto generated = GeneratedColumns(db, *table, error);
        if (!generated)
            return std::nullopt;
        found << *generated;
        const QList<const jet::ColumnInfo*> checked = CheckedColumns(*table);
        if (checked.isEmpty())
            continue;
        QStringList wrong;
        QStringList sums;
        QList<std::pair<const jet::ColumnInfo*, Fault>> told;
        for (const jet::ColumnInfo* column : checked) {
            for (const Fault& fault : FaultsOf(*column)) {
                wrong << fault.where;
                sums << QStringLiteral("total(%1)").arg(fault.where);
                told.append({column, fault});
            }
        }
        // One reading of the table for all its columns; a sound table is read no more.
        const QString where = wrong.join(QStringLiteral(" OR "));
        auto any = Query(db, *table, QStringLiteral("count(*)"), where, error);
        if (!any)
            return std::nullopt;
        if (any->value(0).toLongLong() == 0)
            continue;
        auto row = Query(db, *table, sums.join(QStringLiteral(", ")), where, error);
        if (!row)
            return std::nullopt;
        for (int c = 0; c < told.size(); ++c) {
            qint64 count = qint64(row->value(c).toDouble());
            // A text that spells a value of its column is that value, rewritten as the file opens.
            if (count > 0 && told[c].second.text) {
                const auto unspelled = TextsSpellingNoValue(db, *table, *told[c].first, error);
                if (!unspelled)
                    return std::nullopt;
                count = *unspelled;
            }
            if (count > 0)
                found << QStringLiteral("ve sloupci %1 tabulky %2 %3 (záznamů: %4)")
                             .arg(told[c].first->name, table->name, told[c].second.what)
                             .arg(count);
        }
    }
    return found;
}

} // namespace kvrdata
