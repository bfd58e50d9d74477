/*
 * Makes a data file with kvrdata::CreateDataFile and reads it back through cDAODBServices. The
 * fixture writes the code book first, because the step to revision 16 loads it, then creates the
 * file and opens it for the test. Its tests check the revision reached and the stored queries over
 * persons and passports, using rows they insert themselves. Two tests stand outside the fixture:
 * one runs without the code book, the other has a target whose folder is missing.
 */
#include "KVRdata/tests/AccessFixture.h"
#include "platform/testsupport/TestHome.h"
#include "KVRdata/tests/UpgradeFixture.h"

#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "KVRdata/schema/CreateDataFile.h"
#include "KVRdata/upgrades/cAgendaVerze.h"

#include <QFile>

namespace {

// The construction code book that the step to revision 16 loads from the program folder.
const char kCodeBook[] = "G1\t1\t1\tStavba\tI1\t1\tZdivo\tm2\t\t\r\n";

// Gives -1 when the query fails or the row is missing, a number that no check of the revision
// below accepts.
int storedRevision(cDAODBServices& db)
{
    const auto rs = db.OpenRecordset(QStringLiteral("SELECT ValueLong FROM ParametryKVR WHERE ValueName='Revize'"), 4);
    return rs && !rs->isEOF() ? rs->value(0).toInt() : -1;
}

class CreateDataFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        upgradetest::writeConstructionTypes(kCodeBook);
        file = kvrtest::path(QStringLiteral("vzor.mdb"));
        jet::Error error;
        // A failure here ends SetUp, and the test's body is then not run, so the tests can use db
        // without asking whether it is set.
        ASSERT_TRUE(kvrdata::CreateDataFile(file, &error)) << error.number << ' ' << error.description.toStdString();
        db = std::make_shared<cDAODBServices>();
        db->Init(file);
    }

    // Reads the whole result into lists, so that one comparison covers the number of rows, their
    // order and their values. A query that fails is recorded separately, because it also returns
    // an empty list, which is what the join on Najemce expects.
    QList<QVariantList> rows(const QString& sql)
    {
        QList<QVariantList> result;
        const auto rs = db->OpenRecordset(sql, 4);
        EXPECT_TRUE(rs) << sql.toStdString();
        for (; rs && !rs->isEOF(); rs->MoveNext()) {
            QVariantList row;
            for (int i = 0; i < rs->fieldCount(); ++i)
                row << rs->value(i);
            result << row;
        }
        return result;
    }

    // A refused statement ends this helper and fails the test, but the test itself goes on after
    // the call.
    void exec(std::initializer_list<const char*> statements)
    {
        for (const char* sql : statements)
            ASSERT_TRUE(db->Execute(QString::fromUtf8(sql))) << sql;
    }

    QString file;
    std::shared_ptr<cDAODBServices> db;
};

} // namespace

TEST_F(CreateDataFile, EndsAtTheRevisionTheChainReachesAndSaysSo)
{
    const auto stored = rows(QStringLiteral("SELECT ValueType, UserID FROM ParametryKVR WHERE ValueName='Revize'"));
    // Exactly one row may hold the revision, with value type 3 and user 0.
    EXPECT_EQ(stored, (QList<QVariantList>{{3, 0}}));
    const int revision = storedRevision(*db);
    EXPECT_GE(revision, 15);
    // Short of the current revision only where a step has no routine yet, and the log tells which.
    if (revision < cAgendaVerze::CurrentRevision) {
        // The number is padded to two digits. A file left at revision 15 needs a logged message
        // that contains "Revize_16".
        const QString missing = QStringLiteral("Revize_%1").arg(revision + 1, 2, 10, QLatin1Char('0'));
        EXPECT_FALSE(accesstest::logMessages().filter(missing).isEmpty()) << revision;
    }
    // With the code book in place, creating the file must not show the user any message.
    EXPECT_TRUE(kvrtest::prompt().shown().empty()) << kvrtest::prompt().texts().join(u'\n').toStdString();
}

TEST_F(CreateDataFile, PersonQueriesShowTheDisplayNameAndEveryColumn)
{
    // The two persons take their names from different columns: type 1 from Prijmeni and Jmeno,
    // type 2 from ObchJmeno.
    exec({"INSERT INTO Najemnici (ID, TypPoplatnika, Prijmeni, Jmeno, Ulice, CisloPopisne, CisloOrientacni, SIPO) "
          "VALUES (4, 1, 'Novák', 'Jan', 'Dlouhá', '12', '3a', '1234567890');",
          "INSERT INTO Najemnici (ID, TypPoplatnika, ObchJmeno, Ulice) VALUES (5, 2, 'Bytové družstvo', 'Krátká');"});
    EXPECT_EQ(rows(QStringLiteral("SELECT Nazev, ID, SIPO FROM sqlNajemnici ORDER BY Nazev")),
              (QList<QVariantList>{{QStringLiteral("Bytové družstvo"), 5, QVariant()},
                                   {QStringLiteral("Novák Jan"), 4, QStringLiteral("1234567890")}}));
    // Joined on the person's key, as the windows do.
    EXPECT_EQ(rows(QStringLiteral("SELECT sqlNajemnici.Nazev FROM Najemce INNER JOIN sqlNajemnici ON "
                                  "Najemce.Najemnik = sqlNajemnici.ID")),
              QList<QVariantList>{});
    // There is no ORDER BY here, yet person 5 is expected before person 4, so sqlNajemnici2 has to
    // sort by name itself. House numbers are joined as "12/3a", and a street without them gets no
    // trailing space or slash.
    EXPECT_EQ(rows(QStringLiteral("SELECT Nazev, UliceFull FROM sqlNajemnici2")),
              (QList<QVariantList>{{QStringLiteral("Bytové družstvo"), QStringLiteral("Krátká")},
                                   {QStringLiteral("Novák Jan"), QStringLiteral("Dlouhá 12/3a")}}));
}

TEST_F(CreateDataFile, PassportValuesCarryTheirTemplateInItsOrder)
{
    // The key PLOCHA is in the templates of types 2 and 3, and the inserted values do not say
    // which type they belong to. The queries below therefore choose the template by TypPasportu.
    exec(
        {"INSERT INTO PasportyPolozky (ID, TypPasportu, Nazev, [Key], ValueType, Rozmer, Poradi, Show) VALUES (900, 2, "
         "'Plocha', 'PLOCHA', 5, 'm2', 2, True);",
         "INSERT INTO PasportyPolozky (ID, TypPasportu, Nazev, [Key], ValueType, Poradi, Show) VALUES (901, 2, "
         "'Číslo', 'CISLO', 8, 1, False);",
         "INSERT INTO PasportyPolozky (ID, TypPasportu, Nazev, [Key], ValueType, Poradi, Show) VALUES (902, 3, "
         "'Plocha prostoru', 'PLOCHA', 5, 1, True);",
         "INSERT INTO PasportyHodnoty (ID, PasportID, ValueName, ValueType, ValueDouble) VALUES (1, 7, 'PLOCHA', 5, "
         "54.5);",
         "INSERT INTO PasportyHodnoty (ID, PasportID, ValueName, ValueType, ValueString) VALUES (2, 7, 'CISLO', 8, "
         "'12');",
         "INSERT INTO PasportyHodnoty (ID, PasportID, ValueName, ValueType) VALUES (3, 8, 'PLOCHA', 5);"});
    // Value 2 comes before value 1 because its template has Poradi 1 and the other 2. CISLO has
    // its value in ValueString, so its ValueDouble is null.
    EXPECT_EQ(rows(QStringLiteral("SELECT ID, ValueName, Nazev, Rozmer, Show, SourceID, ValueDouble FROM "
                                  "sqlPasportPolozky WHERE (((PasportID)=7) AND ((TypPasportu)=2));")),
              (QList<QVariantList>{
                  {2, QStringLiteral("CISLO"), QStringLiteral("Číslo"), QVariant(), false, 901, QVariant()},
                  {1, QStringLiteral("PLOCHA"), QStringLiteral("Plocha"), QStringLiteral("m2"), true, 900, 54.5}}));
    // The same key gives template 902 once type 3 is asked for.
    EXPECT_EQ(rows(QStringLiteral("SELECT SourceID FROM sqlPasportPolozky WHERE PasportID=8 AND TypPasportu=3")),
              (QList<QVariantList>{{902}}));
}

// Without the code book the chain stops before revision 16 and the file keeps the revision it
// reached, so the program runs the rest when it opens the file.
TEST(CreateDataFileWithoutCodeBook, StopsAtTheLastRevisionItCouldReach)
{
    // The fixture writes the code book and has no step that removes it, so it must be cleared away
    // before the file is created.
    upgradetest::removeConstructionTypes();
    const QString file = kvrtest::path(QStringLiteral("vzor.mdb"));
    // Stopping early still counts as success: the call returns true and the file can be opened.
    ASSERT_TRUE(kvrdata::CreateDataFile(file));
    cDAODBServices db;
    db.Init(file);
    EXPECT_EQ(storedRevision(db), 15);
    // The step that could not run is named in a message shown to the user, unlike in a complete
    // run.
    EXPECT_FALSE(kvrtest::prompt().texts().filter(QStringLiteral("KVRdata.cAgendaVerze.Revize_16: 53")).isEmpty());
}

TEST(CreateDataFileFailure, AFileThatCannotBeMadeGivesTheError)
{
    jet::Error error;
    // This test does not make the folder chybi. The call must return false and also fill in both
    // the number and the description.
    EXPECT_FALSE(kvrdata::CreateDataFile(kvrtest::path(QStringLiteral("chybi/vzor.mdb")), &error));
    EXPECT_NE(error.number, 0);
    EXPECT_FALSE(error.description.isEmpty());
}
