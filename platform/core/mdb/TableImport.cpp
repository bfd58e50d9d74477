/*
 * Fills tables of the data file from a TableSource, one copy() for each table. The caller runs
 * setAside() before the copies and restore() after them, and the dropped definitions wait in
 * aside_ meanwhile. copy() has targetOf() find or make the table and its columns, empties the
 * table, and then passes each row from RowReader to a RowInserter. Failures leave their number and
 * text in error_ for lastError().
 */
#include "platform/core/mdb/TableImport.h"

#include "platform/core/jet/Database.h"
#include "platform/core/jet/JetValue.h"
#include "platform/core/mdb/RowReader.h"


namespace jet {

namespace {

// Only full blocks are told: a table of 12000 rows gives calls at 5000 and 10000.
constexpr qint64 ProgressBlock = 5000;

// Names come from the file: ones that Jet itself would refuse are not put into a statement.
bool plainName(const QString& name)
{
    if (name.isEmpty() || name.size() > 64)
        return false;
    for (const QChar c : name)
        if (c.unicode() < 0x20 || c == u'[' || c == u']' || c == u'`' || c == u'!' || c == u'.' || c == u'"')
            return false;
    return true;
}

QString quoted(const QString& name)
{
    return u'"' + name + u'"';
}

// The Jet DDL type of a source column (Decimal goes in as Double).
QString ddlType(const SourceColumn& c)
{
    if (c.autoIncrement)
        return QStringLiteral("COUNTER");
    return declOf(c.type, c.size);
}

} // namespace

TableImport::TableImport(Database& db) : db_(db) {}

bool TableImport::fail(int number, const QString& description)
{
    error_ = Error{number, description};
    return false;
}

bool TableImport::setAside()
{
    aside_.clear();
    // Indexes that SQLite makes for UNIQUE and PRIMARY KEY have no sql and cannot be dropped, so
    // they are left out. Sorting by type puts indexes before triggers, and restore() makes them
    // again in that order.
    auto q = db_.queryNative(QStringLiteral(
        "SELECT name, sql FROM sqlite_master WHERE type IN ('trigger', 'index') AND sql IS NOT NULL ORDER BY type"));
    while (q && q->next())
        aside_.append({q->value(0).toString(), q->value(1).toString()});
    // The query is closed before the first DROP, which an open read of the schema would block.
    q.reset();
    for (const auto& object : std::as_const(aside_)) {
        const bool trigger = object.second.startsWith(QStringLiteral("CREATE TRIGGER"), Qt::CaseInsensitive);
        // When a DROP fails, aside_ still holds the whole list; restore() then makes only those
        // that are gone.
        if (!db_.executeNative(QStringLiteral("DROP %1 %2").arg(trigger ? QStringLiteral("TRIGGER") : QStringLiteral("INDEX"),
                                                                quoted(object.first))))
            return fail(db_.lastError().number, db_.lastError().description);
    }
    return true;
}

bool TableImport::restore()
{
    // A table rebuilt meanwhile (a column added) may have its indexes and rules made again already.
    for (const auto& object : std::as_const(aside_)) {
        auto there = db_.queryNative(QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = ?"), {object.first});
        const bool exists = there && there->next();
        there.reset();
        // After a failure aside_ stays filled, so another call goes on with the objects still
        // missing.
        if (!exists && !db_.executeNative(object.second))
            return fail(db_.lastError().number, db_.lastError().description);
    }
    aside_.clear();
    return true;
}

bool TableImport::makeTable(const SourceTable& table)
{
    QStringList columns;
    for (const SourceColumn& c : table.columns)
        columns << QStringLiteral("[%1] %2").arg(c.name, ddlType(c));
    if (!db_.execute(QStringLiteral("CREATE TABLE [%1] (%2);").arg(table.name, columns.join(QStringLiteral(", ")))))
        return fail(db_.lastError().number, db_.lastError().description);
    added_ << table.name;
    return true;
}

bool TableImport::makeColumn(const QString& table, const SourceColumn& column)
{
    SourceColumn plain = column;
    plain.autoIncrement = false;   // a table has one counter, which the schema gave it
    if (!db_.execute(QStringLiteral("ALTER TABLE [%1] ADD COLUMN [%2] %3;").arg(table, column.name, ddlType(plain))))
        return fail(db_.lastError().number, db_.lastError().description);
    added_ << table + u'.' + column.name;
    return true;
}

// The table's name as the file holds it; empty when there is none. No statement stays open:
// a rebuild of the table would find it locked.
QString TableImport::tableNamed(const QString& name)
{
    auto q = db_.queryNative(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
                             {name});
    return q && q->next() ? q->value(0).toString() : QString();
}

// Keys are in lower case, so lookups must lower the name too. A declared type that
// columnTypeFromDecl() does not know counts as Long with size 0.
QHash<QString, QPair<DataType, int>> TableImport::columnsOf(const QString& table)
{
    QHash<QString, QPair<DataType, int>> known;
    auto info = db_.queryNative(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {table});
    while (info && info->next()) {
        const auto type = columnTypeFromDecl(info->value(1).toString());
        known.insert(info->value(0).toString().toLower(),
                     type ? qMakePair(type->type, type->size) : qMakePair(DataType::Long, 0));
    }
    return known;
}

// The target table of the source's (made when missing), its columns in the source's order.
bool TableImport::targetOf(const SourceTable& table, TargetTable* target)
{
    if (!plainName(table.name))
        return fail(err::InvalidArgument, QStringLiteral("Neplatný název tabulky: %1").arg(table.name));
    target->name = tableNamed(table.name);
    if (target->name.isEmpty()) {
        if (!makeTable(table))
            return false;
        // Asked for again, so that the name used from here on is the one the file holds.
        target->name = tableNamed(table.name);
        if (target->name.isEmpty())
            return fail(err::TableNotFound, table.name);
    }
    // Read after the table may have been made, so a new table and an old one take the same path
    // and only columns still missing are added.
    QHash<QString, QPair<DataType, int>> known = columnsOf(target->name);
    for (const SourceColumn& c : table.columns) {
        if (!plainName(c.name))
            return fail(err::InvalidArgument, QStringLiteral("Neplatný název sloupce %1 v tabulce %2").arg(c.name, table.name));
        if (!known.contains(c.name.toLower())) {
            if (!makeColumn(target->name, c))
                return false;
            known.insert(c.name.toLower(), qMakePair(c.type, c.type == DataType::Text ? c.size : 0));
        }
        // The type and size are those of the target, not of the source: where the file already has
        // a Text column of 30, a source column of 50 gets size 30 here.
        const auto [type, size] = known.value(c.name.toLower());
        // The three lists grow together in the source's column order, so one index serves a row's
        // value, its column name, its type and its size.
        target->columns << c.name;
        target->types << type;
        target->sizes << size;
    }
    return true;
}

bool TableImport::copy(TableSource& source, const SourceTable& table, qint64* read, qint64* written)
{
    // Found before the DELETE, so an invalid name fails while the old rows are still there. Once
    // they are deleted, a later failure does not bring them back here.
    TargetTable target;
    if (!targetOf(table, &target))
        return false;
    if (!db_.executeNative(QStringLiteral("DELETE FROM %1").arg(quoted(target.name))))
        return fail(db_.lastError().number, db_.lastError().description);
    RowInserter inserter(db_.handle(), table, target);
    if (!inserter.prepare())
        return fail(inserter.lastError().number, inserter.lastError().description);
    qint64 in = 0;
    bool ok = true;
    // The callback runs on this thread, so the inserter and the progress function need no locking.
    // Returning false after a refused row stops the reading.
    const bool complete = RowReader::readRows(source, table.name, [&](const QVariantList& row) {
        ++in;
        ok = inserter.add(row);
        if (progress_ && in % ProgressBlock == 0)
            progress_(in);
        return ok;
    });
    // finish() can fail as well, and it also runs when the source broke off early, so `written`
    // then covers the rows that did arrive.
    ok = ok && inserter.finish();
    if (read)
        *read = ok ? in : inserter.failedRow();   // the rows after it were read ahead
    if (written)
        *written = inserter.written();
    // The inserter's error goes first: a refused row also stops the source, whose own result would
    // then hide the real cause.
    if (!ok)
        return fail(inserter.lastError().number, inserter.lastError().description);
    if (!complete)
        return fail(source.lastError().number, source.lastError().description);
    return true;
}

} // namespace jet
