// A table's statement read into what it sets: written otherwise (quotes, letter case, spaces,
// a column added by a later step) it is the same; a clause more or less is not.
#include "KVRdata/schema/TableStatement.h"

#include <gtest/gtest.h>

namespace {

using kvrdata::TableStatement;

// Flattens a statement into lines that can be compared and read in a failure: "column:kind=text"
// for a column's clause, "*kind=text" for a table constraint and a last line with "|" and the
// tail. The tail line is there even when the tail is empty. Table name and column types are not
// part of it.
QString Clauses(const TableStatement& statement)
{
    QStringList texts;
    for (const TableStatement::Column& column : statement.columns())
        for (const TableStatement::Clause& clause : column.clauses)
            texts << column.name + u':' + clause.kind + u'=' + clause.text;
    for (const TableStatement::Clause& clause : statement.constraints())
        texts << u'*' + clause.kind + u'=' + clause.text;
    return (texts << u'|' + statement.tail()).join(u'\n');
}

TEST(TableStatement, WhatIsWrittenOtherwiseIsTheSame)
{
    const TableStatement own(QStringLiteral(
        "CREATE TABLE \"Platby\" (\"ID\" INTEGER PRIMARY KEY AUTOINCREMENT, \"Doklad\" TEXT(10) COLLATE JETCZ CONSTRAINT "
        "\"kvrlen:Doklad\" CHECK (length(\"Doklad\") <= 10), \"Castka\" CURRENCY NOT NULL DEFAULT 0)"));
    const TableStatement written(QStringLiteral(
        "create table Platby ( ID integer primary key autoincrement,\n  Doklad text(10) collate jetcz constraint "
        "[kvrlen:Doklad] check (length(doklad) <= 10) ) "));
    // Here DEFAULT stands before NOT NULL, the other way round than in the first statement, and
    // the two must still be equal.
    const TableStatement added(QStringLiteral("CREATE TABLE Platby (ID INTEGER PRIMARY KEY AUTOINCREMENT, \"Doklad\" TEXT(10) "
                                              "COLLATE JETCZ CONSTRAINT \"kvrlen:Doklad\" CHECK (length(\"Doklad\") <= 10), "
                                              "Castka CURRENCY DEFAULT 0 NOT NULL)"));
    EXPECT_EQ(Clauses(added), Clauses(own));
    // Only Doklad is compared, as this statement has no Castka. Brackets, letter case and line
    // breaks differ, the clauses must not.
    EXPECT_EQ(written.columns().value(QStringLiteral("doklad")).clauses, own.columns().value(QStringLiteral("doklad")).clauses);
    // Columns are looked up by the name in lower case, but keep the name as it was written.
    EXPECT_EQ(own.columns().value(QStringLiteral("doklad")).name, QStringLiteral("Doklad"));
    const auto kinds = [](const TableStatement& statement, const char* column) {
        QStringList found;
        for (const TableStatement::Clause& clause : statement.columns().value(QLatin1String(column)).clauses)
            found << clause.kind;
        return found.join(u',').toStdString();
    };
    // A CHECK named "kvrlen:..." is a kind of its own, apart from the plain check in the next
    // test.
    EXPECT_EQ(kinds(own, "doklad"), "collate,kvrlen");
    // NOT NULL was written first, so the order of the kinds is not the order of writing.
    EXPECT_EQ(kinds(own, "castka"), "default,notnull");
    EXPECT_EQ(kinds(own, "id"), "primary");
}

TEST(TableStatement, ClausesOfEveryKindAreToldApart)
{
    // Commas inside brackets, as in jet_intdiv(1, 0), must not end a column, and the NULL of ON
    // DELETE SET NULL must stay in its reference instead of becoming a null clause.
    const TableStatement statement(QStringLiteral(
        "CREATE TABLE T (a LONG CHECK (a < 0) DEFAULT (jet_intdiv(1, 0)) REFERENCES N (ID) ON DELETE SET NULL, "
        "b TEXT AS (jet_space(9)) VIRTUAL, c TEXT NULL UNIQUE, "
        "CONSTRAINT k FOREIGN KEY (a) REFERENCES N (ID) ON DELETE CASCADE, CHECK (a <> 1)) WITHOUT ROWID"));
    // The table's check comes before its foreign key although it is written after it. The
    // constraint's name k stays in the text.
    EXPECT_EQ(Clauses(statement).toStdString(),
              "a:check=check ( a < 0 )\n"
              "a:default=default ( jet_intdiv ( 1 , 0 ) )\n"
              "a:references=references n ( id ) on delete set null\n"
              "b:generated=as ( jet_space ( 9 ) ) virtual\n"
              "c:null=null\n"
              "c:unique=unique\n"
              "*check=check ( a <> 1 )\n"
              "*references=constraint k foreign key ( a ) references n ( id ) on delete cascade\n"
              "|without rowid");
    EXPECT_EQ(TableStatement(QStringLiteral("CREATE VIRTUAL TABLE T USING fts5 (a)")).tail().toStdString(), "virtual using fts5");
    // The names of the index and its table are left out, so indexes that differ just in those
    // compare as equal.
    EXPECT_EQ(TableStatement::IndexDefinition(QStringLiteral("CREATE INDEX \"kvrix:T:a\" ON \"T\" (\"a\") WHERE a > 0")).toStdString(),
              "( a ) where a > 0");
}

} // namespace
