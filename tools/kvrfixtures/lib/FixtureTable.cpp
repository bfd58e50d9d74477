/*
 * Turns a table description into SQL and runs it on an open Jet database. The constructor, index,
 * plainIndex and rows only collect data and return the object for chaining; nothing reaches the
 * database before write. That method creates the table, lets its text columns take empty texts,
 * builds the indexes and inserts the rows, in this order.
 */
#include "tools/kvrfixtures/lib/FixtureTable.h"

#include "platform/core/jet/Database.h"
#include "platform/core/jet/Field.h"
#include "platform/core/jet/TableDefs.h"

namespace kvrfixtures {

namespace {

// Brackets let reserved words serve as names. A closing bracket inside a name is not escaped.
QString bracketed(const QString& name)
{
    return QLatin1Char('[') + name + QLatin1Char(']');
}

// "[a], [b], ..."
QString bracketedList(const QStringList& names)
{
    QStringList list;
    for (const QString& name : names)
        list << bracketed(name);
    return list.join(QStringLiteral(", "));
}

// "Name TYPE ..." with the name bracketed.
QString columnDdl(const QString& column)
{
    // The first blank ends the name, so a column name can't contain one and a type must follow.
    // "Cislo TEXT(20) UNIQUE" becomes "[Cislo] TEXT(20) UNIQUE".
    const qsizetype blank = column.indexOf(QLatin1Char(' '));
    return bracketed(column.left(blank)) + column.mid(blank);
}

// Reads the database's last error, so it must be called before any other operation on it.
bool failed(jet::Database& db, jet::Error* error)
{
    if (error)
        *error = db.lastError();
    return false;
}

} // namespace

QStringList Columns(const QStringList& names, const QString& type)
{
    QStringList columns;
    for (const QString& name : names)
        columns << name + QLatin1Char(' ') + type;
    return columns;
}

// Rows leave ID out and let Jet number them from 1 in insertion order.
QString IdColumn()
{
    return QStringLiteral("ID COUNTER PRIMARY KEY");
}

FixtureTable::FixtureTable(QString name, QStringList columns)
    : name_(std::move(name)), columns_(std::move(columns))
{
}

// Calls add up: each one appends a finished statement for write to run.
FixtureTable& FixtureTable::index(QString name, QStringList columns)
{
    indexes_ << QStringLiteral("CREATE UNIQUE INDEX ") + bracketed(name) + QStringLiteral(" ON ") + bracketed(name_)
            + QStringLiteral(" (") + bracketedList(columns) + QLatin1Char(')');
    return *this;
}

FixtureTable& FixtureTable::plainIndex(QString name, QStringList columns)
{
    indexes_ << QStringLiteral("CREATE INDEX ") + bracketed(name) + QStringLiteral(" ON ") + bracketed(name_) + QStringLiteral(" (")
            + bracketedList(columns) + QLatin1Char(')');
    return *this;
}

// A second call replaces the columns and rows of the first. Each row needs one value for every
// column named.
FixtureTable& FixtureTable::rows(QStringList columns, QList<QVariantList> values)
{
    rowColumns_ = std::move(columns);
    rows_ = std::move(values);
    return *this;
}

QString FixtureTable::createSql() const
{
    QStringList ddl;
    for (const QString& column : columns_)
        ddl << columnDdl(column);
    return QStringLiteral("CREATE TABLE ") + bracketed(name_) + QStringLiteral(" (") + ddl.join(QStringLiteral(", "))
        + QLatin1Char(')');
}

QString FixtureTable::insertSql() const
{
    // One mark per column, as in INSERT INTO [pOS] ([Ucet], [Nazev]) VALUES (?, ?). Values are
    // bound, so texts need no quoting.
    const QStringList marks(rowColumns_.size(), QStringLiteral("?"));
    return QStringLiteral("INSERT INTO ") + bracketed(name_) + QStringLiteral(" (") + bracketedList(rowColumns_)
        + QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// Text columns take empty texts, as the peers' own tables do.
bool FixtureTable::allowEmptyTexts(jet::Database& db) const
{
    const auto table = db.tableDefs().Item(name_);
    if (!table)
        return false;
    for (int i = 0; i < table->Fields().Count(); ++i) {
        const auto field = table->Fields().Item(i);
        const bool text = field->Type() == jet::DataType::Text || field->Type() == jet::DataType::Memo;
        if (text && !field->setAllowZeroLength(true))
            return false;
    }
    return true;
}

bool FixtureTable::write(jet::Database& db, jet::Error* error) const
{
    // Empty texts must be allowed before the first insert, or a row holding one could be refused.
    if (!db.execute(createSql()) || !allowEmptyTexts(db))
        return failed(db, error);
    // Indexes come before the rows, so a duplicate key fails at the very row that brings it.
    for (const QString& index : indexes_) {
        if (!db.execute(index))
            return failed(db, error);
    }
    for (const QVariantList& row : rows_) {
        if (!db.execute(insertSql(), row, jet::Dialect::Dao))
            return failed(db, error);
    }
    return true;
}

} // namespace kvrfixtures
