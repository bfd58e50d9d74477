/*
 * Checks kvrdata::CreateDataFile, both called directly and through the kvrsql tool run as a child
 * process. The fixture writes a code book, creates vzor.mdb in the test home and gives the tests a
 * database object for it, so they start from a finished file and only query it. The plain tests
 * arrange the failing inputs themselves: no code book, an empty one, or a target in a folder they
 * do not create. The code book has to be written or taken away before the creation starts, because
 * the step to revision 16 reads it during the run.
 */
#include "KVRdata/testsupport/AccessFixture.h"
#include "platform/testsupport/TestHome.h"
#include "KVRdata/testsupport/UpgradeFixture.h"

#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "KVRdata/schema/CreateDataFile.h"
#include "KVRdata/upgrades/cAgendaVerze.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {

// The construction code book that the step to revision 16 loads from the program folder.
const char kCodeBook[] = "G1\t1\t1\tStavba\tI1\t1\tZdivo\tm2\t\t\r\n";

// Gives -1 both when the query cannot be opened and when there is no Revize row, so a comparison
// with a real revision fails in either case.
int storedRevision(cDAODBServices& db)
{
    const auto rs = db.OpenRecordset(QStringLiteral("SELECT ValueLong FROM ParametryKVR WHERE ValueName='Revize'"), 4);
    return rs && !rs->isEOF() ? rs->value(0).toInt() : -1;
}

// The files in the folder of `file` (the test home), the logs left out.
QStringList filesBeside(const QString& file)
{
    // Hidden files are asked for as well, otherwise a hidden leftover would be missing from the
    // list and the check would pass.
    QStringList names = QFileInfo(file).dir().entryList(QDir::Files | QDir::Hidden);
    // Takes out what lies in the folder for other reasons. With vzor.mdb, Konstrukce.txt and a
    // .log file there, only vzor.mdb remains.
    names.removeIf([](const QString& n) { return n.endsWith(QStringLiteral(".LOG"), Qt::CaseInsensitive)
                                                 || n == u"Konstrukce.txt" || n.endsWith(QStringLiteral(".settings")); });
    return names;
}

// Inside this file the plain name CreateDataFile means this fixture, so the function under test is
// written with its namespace.
class CreateDataFile : public ::testing::Test {
protected:
    // When the creation fails, ASSERT_TRUE leaves SetUp with db still null. GoogleTest then does
    // not run the test body, which would use it.
    void SetUp() override
    {
        upgradetest::writeConstructionTypes(kCodeBook);
        file = kvrtest::path(QStringLiteral("vzor.mdb"));
        jet::Error error;
        ASSERT_TRUE(kvrdata::CreateDataFile(file, &error)) << error.number << ' ' << error.description.toStdString();
        db = std::make_shared<cDAODBServices>();
        db->Init(file);
    }

    // The whole result as a list of rows, so that one EXPECT_EQ covers values, order and row
    // count. A query that cannot be opened also gives an empty list but records a failure, so a
    // test that expects no rows does not pass on bad SQL.
    QList<QVariantList> rows(const QString& sql)
    {
        const auto rs = db->OpenRecordset(sql, 4);
        EXPECT_TRUE(rs) << sql.toStdString();
        return rs ? rs->RowLists() : QList<QVariantList>();
    }

    // A refused statement ends this helper, not the calling test: the remaining statements are
    // skipped and the test body goes on, so later failures may only follow from the first.
    void exec(std::initializer_list<const char*> statements)
    {
        for (const char* sql : statements)
            ASSERT_TRUE(db->Execute(QString::fromUtf8(sql))) << sql;
    }

    QString file;
    std::shared_ptr<cDAODBServices> db;
};

} // namespace

TEST_F(CreateDataFile, ReachesTheCurrentRevisionAndLeavesNothingElse)
{
    // Comparing the whole result also proves that there is exactly one Revize row; storedRevision
    // reads the first row and would not notice a second.
    const auto stored = rows(QStringLiteral("SELECT ValueType, UserID FROM ParametryKVR WHERE ValueName='Revize'"));
    EXPECT_EQ(stored, (QList<QVariantList>{{3, 0}}));
    EXPECT_EQ(storedRevision(*db), cAgendaVerze::CurrentRevision);
    EXPECT_TRUE(kvrtest::prompt().shown().empty()) << kvrtest::prompt().texts().join(u'\n').toStdString();
    // Built under another name and renamed: no scratch file or journal stays beside it.
    EXPECT_EQ(filesBeside(file), QStringList{QStringLiteral("vzor.mdb")});
}

// The two persons cover both forms of the name: type 1 shows surname and first name, "Novák Jan",
// type 2 shows ObchJmeno. The address is "Dlouhá 12/3a" with both numbers and the street alone
// without them.
TEST_F(CreateDataFile, PersonQueriesShowTheDisplayNameAndEveryColumn)
{
    exec({"INSERT INTO Najemnici (ID, TypPoplatnika, Prijmeni, Jmeno, Ulice, CisloPopisne, CisloOrientacni, SIPO) "
          "VALUES (4, 1, 'Novák', 'Jan', 'Dlouhá', '12', '3a', '1234567890');",
          "INSERT INTO Najemnici (ID, TypPoplatnika, ObchJmeno, Ulice) VALUES (5, 2, 'Bytové družstvo', 'Krátká');"});
    // The company has no SIPO, and the invalid QVariant expected for it stands for Null.
    EXPECT_EQ(rows(QStringLiteral("SELECT Nazev, ID, SIPO FROM sqlNajemnici ORDER BY Nazev")),
              (QList<QVariantList>{{QStringLiteral("Bytové družstvo"), 5, QVariant()},
                                   {QStringLiteral("Novák Jan"), 4, QStringLiteral("1234567890")}}));
    // Joined on the person's key, as the windows do.
    EXPECT_EQ(rows(QStringLiteral("SELECT sqlNajemnici.Nazev FROM Najemce INNER JOIN sqlNajemnici ON "
                                  "Najemce.Najemnik = sqlNajemnici.ID")),
              QList<QVariantList>{});
    // The SELECT has no ORDER BY, so the order by name must come from the stored query; in the
    // order of insertion Novák would be first.
    EXPECT_EQ(rows(QStringLiteral("SELECT Nazev, UliceFull FROM sqlNajemnici2")),
              (QList<QVariantList>{{QStringLiteral("Bytové družstvo"), QStringLiteral("Krátká")},
                                   {QStringLiteral("Novák Jan"), QStringLiteral("Dlouhá 12/3a")}}));
}

// Items 900 and 902 share the key PLOCHA and differ in TypPasportu, so the key alone does not
// settle which item a value belongs to. The type in the WHERE clause has to pick it.
TEST_F(CreateDataFile, PassportValuesCarryTheirTemplateInItsOrder)
{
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
    // The rows follow Poradi and not their own ID: CISLO has 1 and PLOCHA 2, so value 2 comes
    // before value 1. An item with Show False is still listed.
    EXPECT_EQ(rows(QStringLiteral("SELECT ID, ValueName, Nazev, Rozmer, Show, SourceID, ValueDouble FROM "
                                  "sqlPasportPolozky WHERE (((PasportID)=7) AND ((TypPasportu)=2));")),
              (QList<QVariantList>{
                  {2, QStringLiteral("CISLO"), QStringLiteral("Číslo"), QVariant(), false, 901, QVariant()},
                  {1, QStringLiteral("PLOCHA"), QStringLiteral("Plocha"), QStringLiteral("m2"), true, 900, 54.5}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT SourceID FROM sqlPasportPolozky WHERE PasportID=8 AND TypPasportu=3")),
              (QList<QVariantList>{{902}}));
}

// Without the code book the chain stops before revision 16: such a file is no data file to hand
// out. The message names the step, and a file that was at the path stays as it was.
TEST(CreateDataFileWithoutCodeBook, FailsNamingTheStepAndLeavesNoNewFile)
{
    upgradetest::removeConstructionTypes();
    const QString file = kvrtest::path(QStringLiteral("vzor.mdb"));
    // The round without an old file has to come first, since the second round puts a file at the
    // same path.
    for (const bool oldFileThere : {false, true}) {
        if (oldFileThere) {
            // The block closes the file, and so writes its content out, before CreateDataFile
            // works at that path.
            QFile old(file);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("starý soubor");
        }
        jet::Error error;
        EXPECT_FALSE(kvrdata::CreateDataFile(file, &error));
        // The message has to name both the step that failed, Revize_16, and the revision reached
        // before it, 15.
        EXPECT_TRUE(error.description.contains(QStringLiteral("Revize_16"))) << error.description.toStdString();
        EXPECT_TRUE(error.description.contains(QStringLiteral("revizi 15"))) << error.description.toStdString();
        if (oldFileThere) {
            QFile old(file);
            ASSERT_TRUE(old.open(QIODevice::ReadOnly));
            EXPECT_EQ(old.readAll(), QByteArray("starý soubor"));
        }
        // Looking at the whole folder also finds a scratch file left by the failed build.
        EXPECT_EQ(filesBeside(file), oldFileThere ? QStringList{QStringLiteral("vzor.mdb")} : QStringList{});
    }
}

// An empty code book makes no data file without one either: the table is never filled later.
TEST(CreateDataFileWithoutCodeBook, AnEmptyCodeBookMakesNoFileAndIsToldInCzech)
{
    upgradetest::writeConstructionTypes(QByteArray());
    const QString file = kvrtest::path(QStringLiteral("vzor.mdb"));
    jet::Error error;
    // Cleared so that the texts read below come from this creation alone.
    kvrtest::prompt().clear();
    EXPECT_FALSE(kvrdata::CreateDataFile(file, &error));
    EXPECT_TRUE(error.description.contains(QStringLiteral("Revize_16"))) << error.description.toStdString();
    const QString shown = kvrtest::prompt().texts().join(u'|');
    // The path in the message has native separators, so the expected text is converted too; the
    // plain Qt path with "/" would not match where they differ.
    EXPECT_TRUE(shown.contains(QStringLiteral("Číselník konstrukcí %1 nelze načíst: soubor neobsahuje žádný řádek.")
                                   .arg(QDir::toNativeSeparators(kvrtest::path(QStringLiteral("Konstrukce.txt"))))))
        << shown.toStdString();
    EXPECT_EQ(filesBeside(file), QStringList{});
}

TEST(CreateDataFileFailure, AFileThatCannotBeMadeGivesTheError)
{
    jet::Error error;
    EXPECT_FALSE(kvrdata::CreateDataFile(kvrtest::path(QStringLiteral("chybi/vzor.mdb")), &error));
    EXPECT_NE(error.number, 0);
    EXPECT_FALSE(error.description.isEmpty());
}

namespace {

struct KvrSqlRun {
    int exitCode;
    QString out;
    QString err;
};

// kvrsql in a new home of its own (no code book there), with the data folder `share` ("" for
// the one beside the binary).
KvrSqlRun kvrsqlInNewHome(const QStringList& args, const QString& share)
{
    // The folder is the same for each call within a test, so a second call finds what the first
    // left. Its name has a space and a Czech letter, which the tool must accept in KVR_HOME.
    const QString newHome = kvrtest::path(QStringLiteral("nový domov"));
    QDir().mkpath(newHome);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KVR_HOME"), newHome);
    // The variable is removed and not just left alone: a KVR_SHARE inherited from the surrounding
    // shell would send the tool to another data folder.
    if (share.isEmpty())
        env.remove(QStringLiteral("KVR_SHARE"));
    else
        env.insert(QStringLiteral("KVR_SHARE"), share);
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/kvrsql"), args);
    // Waits at most 120000 ms, two minutes; the exit code and the output are complete only when
    // the process has ended.
    p.waitForFinished(120000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

// The second run reads the revision in a process of its own, so the answer comes from what the
// first run left on disk.
TEST(CreateDataFileTool, ANewHomeFindsTheCodeBookBesideTheBinary)
{
    const QString file = kvrtest::path(QStringLiteral("novy.mdb"));
    const KvrSqlRun made = kvrsqlInNewHome({QStringLiteral("--new-datafile"), file}, {});
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    const KvrSqlRun revision = kvrsqlInNewHome(
        {file, QStringLiteral("-e"), QStringLiteral("SELECT ValueLong FROM ParametryKVR WHERE ValueName='Revize'")}, {});
    EXPECT_EQ(revision.out, QStringLiteral("ValueLong\n%1\n").arg(cAgendaVerze::CurrentRevision)) << revision.err.toStdString();
}

// The empty folder takes the place of the data folder, so the step to revision 16 finds no code
// book. A script calling the tool must see that from the exit code, and no half-upgraded file may
// remain.
TEST(CreateDataFileTool, AFileShortOfTheCurrentRevisionIsAFailure)
{
    const QString file = kvrtest::path(QStringLiteral("novy.mdb"));
    const QString emptyShare = kvrtest::path(QStringLiteral("prázdný"));
    QDir().mkpath(emptyShare);
    const KvrSqlRun made = kvrsqlInNewHome({QStringLiteral("--new-datafile"), file}, emptyShare);
    EXPECT_NE(made.exitCode, 0);
    EXPECT_TRUE(made.err.contains(QStringLiteral("Revize_16"))) << made.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(file));
}
