/*
 * Provides the tests with an in-memory SQLite database that has the Jet functions and a small
 * fixture, and acts as the catalog the translator asks about tables, columns and queries. A Jet
 * statement is translated with this object as the catalog, prepared, given its parameters and
 * stepped, and the rows come back as one text. A failure at any of these stages is stored as the
 * last error and also returned in place of the rows. Raw SQL for setting up tables goes to SQLite
 * directly, without translation.
 */
#include "platform/core/jet/sql/tests/SqlTestDb.h"
#include "platform/core/jet/sql/JetFunctions.h"
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

using jet::DataType;

struct TestColumn {
    const char* name;
    DataType type;
};

// The keys are in lower case, since lookups lower the name first. This list is separate from the
// CREATE TABLE statements below, so a column added there must be added here too, in the same
// order, or the translator will not know it. Tables that a test creates itself are not in it.
const QHash<QString, QList<TestColumn>>& fixtureColumns()
{
    static const QHash<QString, QList<TestColumn>> tables = {
        {"osoby", {{"ID", DataType::Long}, {"Jmeno", DataType::Text}, {"Vek", DataType::Long},
                   {"Plat", DataType::Currency}, {"Narozen", DataType::Date}, {"Aktivni", DataType::Boolean},
                   {"Group", DataType::Text}, {"Skupina", DataType::Long}}},
        {"skupiny", {{"ID", DataType::Long}, {"Nazev", DataType::Text}, {"Level", DataType::Long}}},
    };
    return tables;
}

// Declared types keep the Jet names, as the engine writes them.
const char* kFixture = R"(
CREATE TABLE Osoby (ID COUNTER PRIMARY KEY, Jmeno TEXT(50) COLLATE JETCZ, Vek LONG, Plat CURRENCY,
  Narozen DATETIME, Aktivni BIT, "Group" TEXT(10) COLLATE JETCZ, Skupina LONG);
CREATE TABLE Skupiny (ID COUNTER PRIMARY KEY, Nazev TEXT(50) COLLATE JETCZ, Level LONG);
INSERT INTO Osoby VALUES (1, 'Hrad', 30, 1000.5, 37652, -1, 'A', 1);
INSERT INTO Osoby VALUES (2, 'čáp', 40, NULL, 37680, 0, 'a', 1);
INSERT INTO Osoby VALUES (3, 'Cukr', NULL, 250.25, NULL, -1, NULL, 2);
INSERT INTO Osoby VALUES (4, 'Chata', 25, 0, 36526.75, 0, 'B', NULL);
INSERT INTO Osoby VALUES (5, 'dům', 50, 99.99, 29221, -1, 'b', 3);
INSERT INTO Osoby VALUES (6, 'Ivan', 35, 12.5, 32874, 0, 'C', 2);
INSERT INTO Skupiny VALUES (1, 'Správa', 1);
INSERT INTO Skupiny VALUES (2, 'Údržba', 2);
INSERT INTO Skupiny VALUES (4, 'Prázdná', 0);
)";

QString cellText(sqlite3_stmt* st, int i)
{
    // The type is read before the value, because sqlite3_column_text may convert the cell and the
    // type is undefined after that.
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_NULL:
        return QStringLiteral("NULL");
    case SQLITE_FLOAT: {
        const double d = sqlite3_column_double(st, i);
        // 15 significant digits hide the noise of binary fractions: 0.1 + 0.2 shows as 0.3. A
        // whole double shows without a decimal point, so 37680.0 reads 37680.
        return QString::number(d, 'g', 15);
    }
    default:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)));
    }
}

// index counts from 1, as SQLite does. An invalid QVariant binds Null, and types other than text
// and double go in as 64-bit integers. The UTF-8 bytes are a temporary that ends with the
// statement, so SQLITE_TRANSIENT makes SQLite take its own copy.
void bind(sqlite3_stmt* st, int index, const QVariant& v)
{
    if (!v.isValid())
        sqlite3_bind_null(st, index);
    else if (v.typeId() == QMetaType::QString)
        sqlite3_bind_text(st, index, v.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
    else if (v.typeId() == QMetaType::Double)
        sqlite3_bind_double(st, index, v.toDouble());
    else
        sqlite3_bind_int64(st, index, v.toLongLong());
}

} // namespace

SqlTestDb::SqlTestDb()
{
    sqlite3_open(":memory:", &db_);
    // Registration has to come before the fixture, whose columns name the JETCZ collation: SQLite
    // refuses a CREATE TABLE with a collation it does not know.
    EXPECT_EQ(jet::sql::registerJetFunctions(db_), SQLITE_OK);
    exec(QString::fromUtf8(kFixture));
}

SqlTestDb::~SqlTestDb()
{
    sqlite3_close(db_);
}

void SqlTestDb::exec(const QString& sql)
{
    char* error = nullptr;
    // sqlite3_exec runs every statement in the text, which lets the whole fixture go in at once. A
    // failure is reported to the running test but does not stop it. The message must be freed, and
    // freeing a null pointer does nothing.
    sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &error);
    EXPECT_EQ(error, nullptr) << error << " in " << sql.toStdString();
    sqlite3_free(error);
}

// Cells are joined by '|' and rows by ';', so two rows of two cells read "1|a;2|b", and a
// statement without rows gives an empty text. The prefixes "translate", "prepare" and "step" tell
// where a failure arose, and tests rely on them.
QString SqlTestDb::run(const QString& jetSql, jet::Dialect dialect, const QVariantList& params)
{
    lastError_.clear();
    const jet::sql::Translation t = jet::sql::translate(jetSql, dialect, *this);
    if (!t.ok()) {
        lastError_ = QStringLiteral("translate %1: %2").arg(t.error.number).arg(t.error.description);
        return lastError_;
    }
    sqlite3_stmt* st = nullptr;
    // On failure st stays null, so returning here leaves nothing to finalize.
    if (sqlite3_prepare_v2(db_, t.sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
        lastError_ = QStringLiteral("prepare: %1 in %2").arg(QString::fromUtf8(sqlite3_errmsg(db_)), t.sql);
        return lastError_;
    }
    for (int i = 0; i < params.size(); ++i)
        bind(st, i + 1, params[i]);
    QStringList rows;
    int rc;
    // The loop ends on the first code other than SQLITE_ROW: SQLITE_DONE is success, anything else
    // an error. An error after some rows discards them, since the return below prefers the error
    // text.
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        QStringList cells;
        for (int i = 0; i < sqlite3_column_count(st); ++i)
            cells << cellText(st, i);
        rows << cells.join(u'|');
    }
    if (rc != SQLITE_DONE)
        lastError_ = QStringLiteral("step: %1 in %2").arg(QString::fromUtf8(sqlite3_errmsg(db_)), t.sql);
    sqlite3_finalize(st);
    return lastError_.isEmpty() ? rows.join(u';') : lastError_;
}

jet::sql::ObjectKind SqlTestDb::objectKind(const QString& name) const
{
    // Names match in any letter case, and a query is found before a table of the same name.
    if (queries_.contains(name.toLower()))
        return jet::sql::ObjectKind::Query;
    return fixtureColumns().contains(name.toLower()) ? jet::sql::ObjectKind::Table : jet::sql::ObjectKind::None;
}

QString SqlTestDb::queryText(const QString& name) const
{
    // A name that is not a query gives an empty text.
    return queries_.value(name.toLower());
}

std::optional<jet::DataType> SqlTestDb::columnType(const QString& table, const QString& column) const
{
    // An unknown table yields an empty list, so it ends in nullopt just as an unknown column does.
    for (const TestColumn& c : fixtureColumns().value(table.toLower()))
        if (column.compare(QString::fromLatin1(c.name), Qt::CaseInsensitive) == 0)
            return c.type;
    return std::nullopt;
}

QStringList SqlTestDb::columns(const QString& table) const
{
    QStringList out;
    // The columns come in the order of the fixture list, and an unknown table gives an empty list.
    for (const TestColumn& c : fixtureColumns().value(table.toLower()))
        out << QString::fromLatin1(c.name);
    return out;
}
