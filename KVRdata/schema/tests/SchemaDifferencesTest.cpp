// A data file's schema against the one the program makes for its revision: files the program made
// or upgraded match, files changed behind its back are told apart by what differs.
#include "KVRdata/access/cDAODBServices.h"
#include "KVRdata/testsupport/UpgradeFixture.h"
#include "platform/testsupport/TestFiles.h"
#include "platform/testsupport/TestHome.h"

#include "KVRdata/schema/CreateDataFile.h"
#include "KVRdata/schema/SchemaDifferences.h"
#include "KVRdata/upgrades/cAgendaVerze.h"
#include "platform/core/home/ProgramFolder.h"
#include "platform/core/home/ShippedFiles.h"
#include "platform/core/jet/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

class SchemaDifferencesTest : public ::testing::Test {
protected:
    void SetUp() override { upgradetest::writeConstructionTypes("G1\t1\t1\tStavba\tI1\t1\tZdivo\tm2\t\t\r\n"); }

    // A file made at `revision` and upgraded as an opening upgrades it.
    static QString upgradedFrom(int revision)
    {
        const QString path = kvrtest::path(QStringLiteral("r%1.mdb").arg(revision));
        {
            jet::Error error;
            auto built = kvrdata::BuildDataFile(path, revision, &error);
            EXPECT_TRUE(built) << error.description.toStdString();
            if (!built)
                return path;
            built->db->CloseDatabase();
            EXPECT_TRUE(built->engine->commitTrans());
        }
        EXPECT_EQ(upgradetest::upgradeInPlace(path, revision), cAgendaVerze::CurrentRevision);
        return path;
    }

    // A copy of `fresh` changed by native statements outside the program.
    static QString changedCopy(const QString& fresh, const QStringList& statements)
    {
        const QString copy = kvrtest::path(QStringLiteral("zmeneny.mdb"));
        QFile::remove(copy);
        EXPECT_TRUE(QFile::copy(fresh, copy));
        const auto db = jet::Database::open(copy);
        EXPECT_TRUE(db);
        for (const QString& sql : statements)
            EXPECT_TRUE(db && db->executeNative(sql)) << sql.toStdString() << ": " << db->lastError().description.toStdString();
        return copy;
    }

    static QStringList differences(const QString& path, int revision)
    {
        const auto db = jet::Database::open(path);
        EXPECT_TRUE(db);
        if (!db)
            return {QStringLiteral("neotevřen")};
        return differences(*db, revision);
    }

    static QStringList differences(jet::Database& db, int revision)
    {
        jet::Error error;
        const auto found = kvrdata::SchemaDifferences(db, revision, {}, &error);
        EXPECT_TRUE(found) << error.description.toStdString();
        return found.value_or(QStringList{error.description});
    }

    // A change made behind the program's back and the difference it makes.
    struct Change {
        const char* name;
        QString change;
        QString told;
    };
};

TEST_F(SchemaDifferencesTest, FilesTheProgramMadeOrUpgradedMatch)
{
    const QString fresh = kvrtest::path(QStringLiteral("novy.mdb"));
    jet::Error error;
    ASSERT_TRUE(kvrdata::CreateDataFile(fresh, &error)) << error.description.toStdString();
    EXPECT_EQ(differences(fresh, cAgendaVerze::CurrentRevision), QStringList());
    for (int revision = 0; revision < cAgendaVerze::CurrentRevision; ++revision) {
        SCOPED_TRACE(revision);
        const QStringList found = differences(upgradedFrom(revision), cAgendaVerze::CurrentRevision);
        EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
    }
}

TEST_F(SchemaDifferencesTest, WhatWasChangedBehindTheProgramsBackIsNamed)
{
    const QString fresh = kvrtest::path(QStringLiteral("novy.mdb"));
    ASSERT_TRUE(kvrdata::CreateDataFile(fresh));
    const Change cases[] = {
        {"table dropped", QStringLiteral("DROP TABLE Meridla"), QStringLiteral("chybí tabulka Meridla")},
        {"foreign table", QStringLiteral("CREATE TABLE Cizi (a INTEGER)"), QStringLiteral("tabulka Cizi do databáze programu nepatří")},
        {"column added", QStringLiteral("ALTER TABLE Najemnici ADD COLUMN Navic TEXT"),
         QStringLiteral("v tabulce Najemnici je navíc sloupec Navic")},
        {"column dropped", QStringLiteral("ALTER TABLE PrijatePlatby DROP COLUMN VS"),
         QStringLiteral("v tabulce PrijatePlatby chybí sloupec VS")},
        {"foreign trigger",
         QStringLiteral("CREATE TRIGGER Uklid AFTER INSERT ON PrijatePlatby BEGIN DELETE FROM Najemnici; END"),
         QStringLiteral("cizí spoušť Uklid na tabulce PrijatePlatby")},
        {"foreign view", QStringLiteral("CREATE VIEW Pohled AS SELECT 1"), QStringLiteral("cizí pohled Pohled")},
        {"unique index dropped", QStringLiteral("DROP INDEX \"kvrix:Ukoly:RowGUID\""),
         QStringLiteral("chybí jedinečný index tabulky Ukoly na sloupci RowGUID")},
        {"unique index made plain",
         QStringLiteral("DROP INDEX \"kvrix:Ukoly:RowGUID\"\nCREATE INDEX \"kvrix:Ukoly:RowGUID\" ON Ukoly (RowGUID)"),
         QStringLiteral("chybí jedinečný index tabulky Ukoly na sloupci RowGUID")},
        {"foreign unique index", QStringLiteral("CREATE UNIQUE INDEX Jen1 ON Najemnici (Jmeno, Prijmeni)"),
         QStringLiteral("cizí jedinečný index tabulky Najemnici na sloupcích Jmeno, Prijmeni")},
        // What the file's catalogue says of itself is judged by the program's file too.
        {"relations emptied", QStringLiteral("DELETE FROM MSysKvrRelations"), QStringLiteral("chybí vztah RevizeTypyRevize")},
        {"relation made to cascade", QStringLiteral("UPDATE MSysKvrRelations SET attributes = 4352 WHERE name = 'RevizeTypyRevize'"),
         QStringLiteral("vztah RevizeTypyRevize se liší od vztahu databáze programu")},
        {"foreign relation",
         QStringLiteral("INSERT INTO MSysKvrRelations VALUES ('Cizi', 'Najemnici', 'PrijatePlatby', 'ID' || char(9) || "
                        "'NajemnikID', 4352)"),
         QStringLiteral("cizí vztah Cizi")},
        {"queries emptied", QStringLiteral("DELETE FROM MSysKvrQueries"), QStringLiteral("chybí uložený dotaz sqlNajemnici")},
        {"query rewritten",
         QStringLiteral("UPDATE MSysKvrQueries SET sql = 'SELECT * FROM Najemnici WHERE False' WHERE name = 'sqlNajemnici'"),
         QStringLiteral("uložený dotaz sqlNajemnici se liší od dotazu databáze programu")},
        {"foreign query", QStringLiteral("INSERT INTO MSysKvrQueries VALUES ('sqlCizi', 'DELETE FROM PrijatePlatby;')"),
         QStringLiteral("cizí uložený dotaz sqlCizi")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString copy = changedCopy(fresh, c.change.split(u'\n'));
        const QStringList found = differences(copy, cAgendaVerze::CurrentRevision);
        EXPECT_TRUE(found.contains(c.told)) << found.join(u'\n').toStdString();
    }

    // A program trigger rewritten to do more under its own name is foreign too.
    QString name;
    QString table;
    {
        const auto db = jet::Database::open(fresh);
        ASSERT_TRUE(db);
        auto trigger = db->queryNative(QStringLiteral("SELECT name, tbl_name, sql FROM sqlite_master WHERE type = 'trigger' LIMIT 1"));
        ASSERT_TRUE(trigger && trigger->next());
        name = trigger->value(0).toString();
        table = trigger->value(1).toString();
        QString sql = trigger->value(2).toString();
        trigger.reset();
        sql.replace(QStringLiteral(" END"), QStringLiteral(" DELETE FROM Najemnici; END"));
        ASSERT_TRUE(db->executeNative(QStringLiteral("DROP TRIGGER \"%1\"").arg(name)));
        ASSERT_TRUE(db->executeNative(sql)) << sql.toStdString();
    }
    EXPECT_EQ(differences(fresh, cAgendaVerze::CurrentRevision),
              (QStringList{QStringLiteral("cizí spoušť %1 na tabulce %2").arg(name, table),
                           QStringLiteral("chybí spoušť vztahu %1").arg(name.section(u':', 1, 1))}));
}

// What a table's statement sets besides its columns' names and types, and the plain indexes, are
// the program's too: a file's own checks, defaults, collations, links, computed columns and
// indexes would refuse or compute at the program's writes what it never wrote. Put right, the
// tables are the program's again with their rows.
TEST_F(SchemaDifferencesTest, WhatATablesStatementSetsOtherwiseIsNamedAndPutRight)
{
    const QString fresh = kvrtest::path(QStringLiteral("novy.mdb"));
    ASSERT_TRUE(kvrdata::CreateDataFile(fresh));
    const QString payments = QStringLiteral("PrijatePlatby");
    const struct {
        const char* name;
        QString table;
        QString from;   // in the table's statement, or empty: `to` is run
        QString to;
        QString told;
    } cases[] = {
        {"check", payments, QStringLiteral("\"Castka\" CURRENCY,"), QStringLiteral("\"Castka\" CURRENCY CHECK (\"Castka\" < 0),"),
         QStringLiteral("cizí kontrola hodnot sloupce PrijatePlatby.Castka")},
        {"check calling a function", payments, QStringLiteral("\"Castka\" CURRENCY,"),
         QStringLiteral("\"Castka\" CURRENCY CHECK (length(jet_space(2000000000)) > 0),"),
         QStringLiteral("cizí kontrola hodnot sloupce PrijatePlatby.Castka")},
        {"collation", QStringLiteral("Ukoly"), QStringLiteral("\"RowGUID\" TEXT(32) COLLATE JETCZ"),
         QStringLiteral("\"RowGUID\" TEXT(32) COLLATE NOCASE"), QStringLiteral("jiné řazení sloupce Ukoly.RowGUID")},
        {"unknown collation", payments, QStringLiteral("\"Mena\" TEXT(3) COLLATE JETCZ"),
         QStringLiteral("\"Mena\" TEXT(3) COLLATE ZLO"), QStringLiteral("řazení ZLO sloupce PrijatePlatby.Mena, které program nezná")},
        {"default", payments, QStringLiteral("\"Castka\" CURRENCY,"), QStringLiteral("\"Castka\" CURRENCY DEFAULT (jet_intdiv(1,0)),"),
         QStringLiteral("cizí výchozí hodnota sloupce PrijatePlatby.Castka")},
        {"link of a column", payments, QStringLiteral("\"NajemnikID\" LONG,"),
         QStringLiteral("\"NajemnikID\" LONG REFERENCES Najemnici (ID) ON DELETE CASCADE,"),
         QStringLiteral("cizí vazba na jinou tabulku sloupce PrijatePlatby.NajemnikID")},
        {"link of the table", payments, QStringLiteral("\"Import\" DATETIME)"),
         QStringLiteral("\"Import\" DATETIME, FOREIGN KEY (NajemnikID) REFERENCES Najemnici (ID) ON DELETE CASCADE)"),
         QStringLiteral("cizí vazba na jinou tabulku v tabulce PrijatePlatby")},
        {"computed column", payments, QStringLiteral("\"Import\" DATETIME)"),
         QStringLiteral("\"Import\" DATETIME, Zlo TEXT AS (jet_space(2000000000)) VIRTUAL)"),
         QStringLiteral("v tabulce PrijatePlatby je navíc počítaný sloupec Zlo")},
        {"length check removed", payments, QStringLiteral(" CONSTRAINT \"kvrlen:Doklad\" CHECK (length(\"Doklad\") <= 10)"),
         QString(), QStringLiteral("chybí kontrola délky textu sloupce PrijatePlatby.Doklad")},
        {"plain index", payments, QString(), QStringLiteral("CREATE INDEX Zlo ON PrijatePlatby (Castka)"),
         QStringLiteral("cizí index tabulky PrijatePlatby na sloupci Castka")},
        {"index of a computed value", payments, QString(), QStringLiteral("CREATE INDEX Zlo ON PrijatePlatby (jet_intdiv(Castka, 7))"),
         QStringLiteral("cizí index tabulky PrijatePlatby na sloupci (výraz)")},
        {"program's index over some rows", payments, QString(),
         QStringLiteral("DROP INDEX \"kvrix:PrijatePlatby:Datum\"\nCREATE INDEX \"kvrix:PrijatePlatby:Datum\" ON PrijatePlatby "
                        "(Datum) WHERE jet_space(5) <> ''"),
         QStringLiteral("cizí index tabulky PrijatePlatby na sloupci Datum")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList change{QStringLiteral("INSERT INTO PrijatePlatby (Castka, Doklad) VALUES (1250, 'P1')"),
                           QStringLiteral("INSERT INTO Ukoly (Popis) VALUES ('Revize kotle')")};
        // As a crafted file holds it: written over the engine's own text.
        if (c.from.isEmpty())
            change << c.to.split(u'\n');
        else
            change << QStringLiteral("PRAGMA writable_schema = ON")
                   << QStringLiteral("UPDATE sqlite_master SET sql = replace(sql, '%1', '%2') WHERE type = 'table' AND name = '%3'")
                          .arg(c.from, c.to, c.table);
        const QString copy = changedCopy(fresh, change);
        EXPECT_EQ(differences(copy, cAgendaVerze::CurrentRevision).join(u'|').toStdString(), c.told.toStdString());
        {
            const auto db = jet::Database::open(copy);
            ASSERT_TRUE(db);
            jet::Error error;
            const auto found = kvrdata::ForeignTriggers(*db, cAgendaVerze::CurrentRevision, &error);
            ASSERT_TRUE(found) << error.description.toStdString();
            EXPECT_EQ(found->tables.join(u'|').toStdString(), c.told.toStdString());
            EXPECT_EQ(kvrdata::DropForeignTriggers(*db, cAgendaVerze::CurrentRevision, &error), 1) << error.description.toStdString();
        }
        EXPECT_EQ(differences(copy, cAgendaVerze::CurrentRevision).join(u'|').toStdString(), "");
        const auto db = jet::Database::open(copy);
        ASSERT_TRUE(db);
        auto kept = db->queryNative(QStringLiteral("SELECT Castka, Doklad, (SELECT Popis FROM Ukoly) FROM PrijatePlatby"));
        ASSERT_TRUE(kept && kept->next());
        EXPECT_EQ(kept->value(0).toDouble(), 1250.0);
        EXPECT_EQ(kept->value(1).toString(), QStringLiteral("P1"));
        EXPECT_EQ(kept->value(2).toString(), QStringLiteral("Revize kotle"));
        EXPECT_FALSE(kept->next());
        kept.reset();
        EXPECT_TRUE(db->executeNative(QStringLiteral("INSERT INTO PrijatePlatby (Castka, Mena) VALUES (300, 'CZK')")));
        EXPECT_FALSE(db->executeNative(QStringLiteral("INSERT INTO PrijatePlatby (Doklad) VALUES ('12345678901')")));
    }
}

// An open file judged, changed on its own connection and judged again is judged as it is now, as
// the opening judges it before and after putting it right: an earlier reading stands for no
// later one, nor does the file's change touch the program's own schema.
TEST_F(SchemaDifferencesTest, AFileChangedSinceItWasJudgedIsJudgedAsItIsNow)
{
    const QString fresh = kvrtest::path(QStringLiteral("novy.mdb"));
    ASSERT_TRUE(kvrdata::CreateDataFile(fresh));
    const Change cases[] = {
        {"unique index dropped", QStringLiteral("DROP INDEX \"kvrix:Ukoly:RowGUID\""),
         QStringLiteral("chybí jedinečný index tabulky Ukoly na sloupci RowGUID")},
        {"foreign trigger",
         QStringLiteral("CREATE TRIGGER Uklid AFTER INSERT ON PrijatePlatby BEGIN DELETE FROM Najemnici; END"),
         QStringLiteral("cizí spoušť Uklid na tabulce PrijatePlatby")},
        {"column added", QStringLiteral("ALTER TABLE Najemnici ADD COLUMN Navic TEXT"),
         QStringLiteral("v tabulce Najemnici je navíc sloupec Navic")},
        {"foreign view", QStringLiteral("CREATE VIEW Pohled AS SELECT 1"), QStringLiteral("cizí pohled Pohled")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto db = jet::Database::open(changedCopy(fresh, {}));
        ASSERT_TRUE(db);
        EXPECT_EQ(differences(*db, cAgendaVerze::CurrentRevision), QStringList());
        ASSERT_TRUE(db->executeNative(c.change)) << db->lastError().description.toStdString();
        const QStringList changed = differences(*db, cAgendaVerze::CurrentRevision);
        EXPECT_TRUE(changed.contains(c.told)) << changed.join(u'\n').toStdString();
        jet::Error error;
        ASSERT_TRUE(kvrdata::RepairFromProgramSchema(*db, cAgendaVerze::CurrentRevision, &error))
            << error.description.toStdString();
        EXPECT_EQ(differences(*db, cAgendaVerze::CurrentRevision), QStringList());
    }
    EXPECT_EQ(differences(fresh, cAgendaVerze::CurrentRevision), QStringList());
}

// A file that gives an older revision than its schema has would fail in the steps it has had.
TEST_F(SchemaDifferencesTest, ARevisionOlderThanTheSchemaIsTold)
{
    const QString fresh = kvrtest::path(QStringLiteral("novy.mdb"));
    ASSERT_TRUE(kvrdata::CreateDataFile(fresh));
    // Revision 15 still had the floor areas that later steps moved, and lacked what later steps add.
    const QStringList told = differences(fresh, 15);
    EXPECT_TRUE(told.contains(QStringLiteral("v tabulce PasportyByty chybí sloupec PodlahovaPlocha"))) << told.join(u'\n').toStdString();
    EXPECT_TRUE(std::any_of(told.begin(), told.end(), [](const QString& line) { return line.contains(QStringLiteral("navíc")); }))
        << told.join(u'\n').toStdString();
}

} // namespace

namespace {

// A file of every revision as the program makes it: its tables and columns show that revision
// alone, so a file that gives no revision of itself can be told.
TEST_F(SchemaDifferencesTest, TheTablesOfAFileShowItsRevision)
{
    QList<int> all;
    for (int revision = 0; revision <= cAgendaVerze::CurrentRevision; ++revision)
        all << revision;
    for (const int revision : all) {
        SCOPED_TRACE(revision);
        const QString path = kvrtest::path(QStringLiteral("rev%1.mdb").arg(revision));
        jet::Error error;
        auto built = kvrdata::BuildDataFile(path, revision, &error);
        ASSERT_TRUE(built) << error.description.toStdString();
        built->db->CloseDatabase();
        ASSERT_TRUE(built->engine->commitTrans());
        const auto shown = kvrdata::RevisionsOfTables(*built->engine, all, {}, &error);
        ASSERT_TRUE(shown) << error.description.toStdString();
        EXPECT_EQ(*shown, QList<int>{revision});
    }
}

// The tables and columns of an older revision's file, which tell a file's revision, are kept in
// the program folder after the first time they were built: the openings of later runs read them
// there instead of building every revision's file again.
TEST_F(SchemaDifferencesTest, TheTablesOfAnOlderRevisionAreKeptForTheNextRun)
{
    const int revision = cAgendaVerze::CurrentRevision - 1;
    // The template the kept tables are named by; none is shipped to these tests.
    const QString vzor = home::shippedFile(QStringLiteral("vzor.mdb"));
    const bool shipped = QFileInfo::exists(vzor);
    if (!shipped)
        kvrtest::writeFile(vzor, "vzor");
    // What another build kept of the revision goes.
    const QString stale = home::programFile(QStringLiteral("~tabulky-revize-%1-1-1.txt").arg(revision));
    kvrtest::writeFile(stale, "Zastarale\t\t\n");
    const QString path = kvrtest::path(QStringLiteral("kept%1.mdb").arg(revision));
    jet::Error error;
    auto built = kvrdata::BuildDataFile(path, revision, &error);
    ASSERT_TRUE(built) << error.description.toStdString();
    built->db->CloseDatabase();
    ASSERT_TRUE(built->engine->commitTrans());
    const auto shown = kvrdata::RevisionsOfTables(*built->engine, {revision, cAgendaVerze::CurrentRevision}, {}, &error);
    ASSERT_TRUE(shown) << error.description.toStdString();
    EXPECT_EQ(*shown, QList<int>{revision});
    const QStringList kept =
        QDir(home::programFolder()).entryList({QStringLiteral("~tabulky-revize-%1-*.txt").arg(revision)}, QDir::Files | QDir::Hidden);
    ASSERT_EQ(kept.size(), 1) << kept.join(u' ').toStdString();
    EXPECT_FALSE(QFileInfo::exists(stale));
    QFile file(QDir(home::programFolder()).filePath(kept[0]));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("PrijatePlatby\tCastka\tCURRENCY"))) << text.left(300).toStdString();
    // None for the current revision, whose template is shipped.
    EXPECT_TRUE(QDir(home::programFolder())
                    .entryList({QStringLiteral("~tabulky-revize-%1-*.txt").arg(cAgendaVerze::CurrentRevision)}, QDir::Files | QDir::Hidden)
                    .isEmpty());
    if (!shipped)
        QFile::remove(vzor);
}

} // namespace

namespace {

// A file made at one revision and upgraded by an older program to another holds no table
// statement or index that the opening would call foreign at that revision.
TEST_F(SchemaDifferencesTest, FilesUpgradedToAnOlderRevisionHoldNothingForeign)
{
    const struct {
        int madeAt;
        int upgradedTo;
    } cases[] = {{0, 0}, {0, 6}, {2, 7}, {4, 12}, {6, 18}, {7, 18}, {12, 15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 → %2").arg(c.madeAt).arg(c.upgradedTo).toStdString());
        const QString path = kvrtest::path(QStringLiteral("r%1-%2.mdb").arg(c.madeAt).arg(c.upgradedTo));
        {
            jet::Error error;
            auto built = kvrdata::BuildDataFile(path, c.madeAt, &error);
            ASSERT_TRUE(built) << error.description.toStdString();
            if (c.madeAt < c.upgradedTo) {
                cAgendaVerze upgrade;
                upgrade.setDAODataDB(built->db);
                upgrade.setRevize(c.madeAt);
                upgrade.setLastRevision(c.upgradedTo);
                upgrade.ProverVerziDatabaze();
                upgrade.setDAODataDB(nullptr);
            }
            built->db->CloseDatabase();
            EXPECT_TRUE(built->engine->commitTrans());
        }
        const auto db = jet::Database::open(path);
        ASSERT_TRUE(db);
        jet::Error error;
        const auto found = kvrdata::ForeignTriggers(*db, c.upgradedTo, &error);
        ASSERT_TRUE(found) << error.description.toStdString();
        EXPECT_EQ((found->triggers + found->relations + found->tables).join(u'|').toStdString(), "");
    }
}

} // namespace
