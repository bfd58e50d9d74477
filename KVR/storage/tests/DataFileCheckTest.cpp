// The parallel check of a data file: each table is checked by its name, whatever the name
// holds, and what is wrong in one is reported.
#include "KVR/storage/cDataFileCheck.h"
#include "platform/testsupport/TestHome.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// Tables whose names hold an apostrophe, quotes and the start of another statement.
constexpr const char* kDataFileCheckTables =
    "CREATE TABLE \"O'Brien\" (ID INTEGER PRIMARY KEY, Jmeno TEXT, Obec TEXT);"
    "CREATE INDEX ObrienJmeno ON \"O'Brien\" (Jmeno);"
    "INSERT INTO \"O'Brien\" (Jmeno, Obec) VALUES ('Novák', 'Brno'), ('Černý', 'Praha'), ('Malá', 'Ostrava');"
    "CREATE TABLE \"Byt \"\"A\"\"\" (ID INTEGER PRIMARY KEY, Cislo TEXT);"
    "CREATE INDEX BytCislo ON \"Byt \"\"A\"\"\" (Cislo);"
    "INSERT INTO \"Byt \"\"A\"\"\" (Cislo) VALUES ('1'), ('2');"
    "CREATE TABLE \"x'); SELECT ('1\" (ID INTEGER PRIMARY KEY, Popis TEXT);"
    "CREATE INDEX XPopis ON \"x'); SELECT ('1\" (Popis);"
    "INSERT INTO \"x'); SELECT ('1\" (Popis) VALUES ('a');";

void WriteDataFileCheckFile(const QString& path, const char* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

QStringList DataFileCheckProblems(const QString& path)
{
    datafiles::cDataFileCheck check(path);
    check.Start();
    return check.Problems();
}

} // namespace

TEST(DataFileCheck, TablesWithQuotesInTheirNamesAreCheckedLikeAnyOther)
{
    const QString path = kvrtest::path(QStringLiteral("Kontrola.mdb"));
    WriteDataFileCheckFile(path, kDataFileCheckTables);
    const QStringList problems = DataFileCheckProblems(path);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'|').toStdString();
}

TEST(DataFileCheck, AnIndexThatNoLongerFitsItsTableIsReportedByItsName)
{
    const QString path = kvrtest::path(QStringLiteral("Poskozeny.mdb"));
    WriteDataFileCheckFile(path, kDataFileCheckTables);
    // The index now claims another column than the one its entries were made from.
    WriteDataFileCheckFile(path, "PRAGMA writable_schema = ON;"
                                 "UPDATE sqlite_master SET sql = 'CREATE INDEX ObrienJmeno ON \"O''Brien\" (Obec)' "
                                 "WHERE name = 'ObrienJmeno';");
    const QStringList problems = DataFileCheckProblems(path);
    ASSERT_FALSE(problems.isEmpty());
    EXPECT_TRUE(problems.join(u'|').contains(QStringLiteral("ObrienJmeno"))) << problems.join(u'|').toStdString();
    EXPECT_FALSE(problems.join(u'|').contains(QStringLiteral("syntax error"))) << problems.join(u'|').toStdString();
}
