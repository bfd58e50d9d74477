/*
 * Runs cVystupyExport on a test database and compares the files it writes, the events it raises
 * and what remains after a failure. SetUp empties the exported tables and opens the database
 * through cDAODBServices, Fill adds a small known set of rows, and Run exports one kind under its
 * default name and returns the bytes. The tests register no window runner, so they call Action to
 * store the kind and then ExportujData themselves.
 */
#include "KVRVystupy/outputs/cVystupyExport.h"
#include "KVRVystupy/testsupport/RevizeFixture.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/codepage/CodePage.h"
#include "platform/testsupport/OwnersRightsOnly.h"
#include "platform/testsupport/TestFiles.h"
#include "platform/testsupport/TestHome.h"

#include <QDir>
#include <QFile>

using namespace revizetest;

namespace {

class ExportTextTest : public RevizeTest {
protected:
    void SetUp() override
    {
        RevizeTest::SetUp();
        // Items go before the prescriptions they belong to, and kinds of services and tenants
        // after the rows that name them, so no remaining row points to a deleted one.
        for (const char* table : {"PredpisyPolozky", "Predpisy", "DruhySluzeb", "Najemnici"})
            Execute(QStringLiteral("DELETE FROM %1;").arg(QString::fromLatin1(table)));
        // The fixture's own connection is closed before KVR.MDB is opened through the services;
        // from here on the tests work through dao.
        connection->CloseConnection();
        dao = std::make_shared<cDAODBServices>();
        ASSERT_TRUE(dao->Init(kvrtest::path(QStringLiteral("KVR.MDB"))));
        exporter.setDAODB(dao);
    }

    void Fill()
    {
        // Inserted before the kind 'N', although the export sorts by Kod and has to write it
        // second. Its Null note gives an empty last column.
        ASSERT_TRUE(dao->Execute(QStringLiteral(
            "INSERT INTO DruhySluzeb (ID, [Use], Kod, Nazev, Poznamka, IDKey, Pouziti, Vyuctovani) "
            "VALUES (7, True, 'TV', 'Teplá voda', Null, 'K7', 2, 16);")));
        ASSERT_TRUE(dao->Execute(QStringLiteral(
            "INSERT INTO DruhySluzeb (ID, [Use], Kod, Nazev, Poznamka, IDKey, Pouziti, Vyuctovani) "
            "VALUES (3, False, 'N', 'Nájem', 'řádek\tdruhý', Null, 1, 0);")));
        ASSERT_TRUE(dao->Execute(QStringLiteral(
            "INSERT INTO Najemnici (ID, TypPoplatnika, Jmeno, Prijmeni, Poznamka, DatumClenstviOd, ClenskyPodil) "
            "VALUES (5, 1, 'Jan', 'Dvořák', 'první\r\ndruhý', #02/01/2024#, 1250.5);")));
        // Everything but the ID is left out, which shows that empty columns still get their tabs.
        ASSERT_TRUE(dao->Execute(QStringLiteral("INSERT INTO Najemnici (ID) VALUES (6);")));
        ASSERT_TRUE(dao->Execute(QStringLiteral(
            "INSERT INTO Predpisy (ID, Pasport, Obdobi, Najemnik, Celkem, VS) VALUES (40, %1, '202603', 5, 3500.25, '1201');")
                                     .arg(dum)));
        // A total of 0 next to a Null VS: the first must be written as "0", the second as nothing.
        ASSERT_TRUE(dao->Execute(QStringLiteral(
            "INSERT INTO Predpisy (ID, Pasport, Obdobi, Najemnik, Celkem, VS) VALUES (41, %1, '202604', 5, 0, Null);").arg(dum)));
        // The item with Poradi 2 stands before the one with Poradi 1, so the expected order can
        // come only from the query's sorting.
        const char* polozky[] = {
            "(40, 'Záloha TV', 2, 500.25, '12', '3141', 7, 0, 2)",
            "(40, 'Nájem', 1, 3000, Null, Null, 3, 0, 1)",
            "(41, 'Nájem', 1, 0, Null, Null, 3, 1, 1)",
        };
        for (const char* values : polozky)
            ASSERT_TRUE(dao->Execute(QStringLiteral("INSERT INTO PredpisyPolozky (Predpis, Popis, Poradi, Castka, KodSIPO, "
                                                    "UcetZelor, DruhSluzby, Osvobozeni, Pouziti) VALUES %1;")
                                         .arg(QString::fromUtf8(values))));
    }

    QByteArray Run(int kind)
    {
        const QString file = kvrtest::path(cVystupyExport::DefaultFile(kind));
        // Action stores the kind alone, so the file name may be set after it, as long as both
        // precede ExportujData.
        exporter.Action(kind);
        exporter.setFileName(file);
        // EXPECT and not ASSERT, because a fatal assertion needs a function returning void and
        // this one returns the file.
        EXPECT_TRUE(exporter.ExportujData());
        return kvrtest::readFile(file);
    }

    // Expected texts pass through the same code page as the export, so the comparison covers the
    // layout and the values, not the conversion table itself.
    static QByteArray Ansi(const QString& text) { return codepage::CodePage::windows1250().fromUnicode(text); }

    // Shared with the exporter, so rows a test changes through it are the ones the next export
    // reads.
    std::shared_ptr<cDAODBServices> dao;
    cVystupyExport exporter;
};

} // namespace

TEST_F(ExportTextTest, TheThreeFilesByteForByte)
{
    Fill();
    EXPECT_EQ(Run(kvrVystupExport_DruhySluzeb),
              Ansi(QStringLiteral("ID\tIDKey\tUse\tKod\tNazev\tPouziti\tVyuctovani\tPoznamka\r\n"
                                  "3\t\tF\tN\tNájem\t1\t0\třádek druhý\r\n"
                                  "7\tK7\tT\tTV\tTeplá voda\t2\t16\t\r\n")));
    const QString najemniciHeader = QStringLiteral(
        "ID\tTypPoplatnika\tJmeno\tPrijmeni\tTitul\tObchJmeno\tObec\tCastObce\tUlice\tCisloOrientacni\tCisloPopisne\tPSC\t"
        "RCICO\tSIPO\tDIC\tPoznamka\tZelor\tClenskeCislo\tVariabilniSymbol\tDruhClenstvi\tDatumClenstviOd\t"
        "DatumClenstviDo\tClenskyPodil\tRowGUID\tUcet\tSmerovyKod\tNazevBanky\tSidloBanky\tSpecifickySymbol\tDouble_Klic\r\n");
    // The header has 30 columns and ClenskyPodil is the 23rd, so seven tabs follow its value, and
    // the tenant with an ID alone has 29. The date literal #02/01/2024# is month first and comes
    // out as 1.2.2024; 1250.5 gets a decimal comma.
    EXPECT_EQ(Run(kvrVystupExport_Najemnici),
              Ansi(najemniciHeader + QStringLiteral("5\t1\tJan\tDvořák\t\t\t\t\t\t\t\t\t\t\t\tprvní  druhý\t\t\t\t\t1.2.2024\t\t1250,5")
                   + QString(7, u'\t') + QStringLiteral("\r\n6") + QString(29, u'\t') + QStringLiteral("\r\n")));
    // Prescription 40 has two items and therefore two lines with the same first six columns,
    // ordered by Poradi; 41 follows because its period is later.
    EXPECT_EQ(Run(kvrVystupExport_PredpisyAll),
              Ansi(QStringLiteral("ID\tObdobi\tPasport\tNajemnik\tCelkem\tVS\tPopis\tPoradi\tCastka\tKodSIPO\tUcetZelor\t"
                                  "DruhSluzby\tOsvobozeni\tPouziti\r\n"
                                  "40\t202603\t%1\t5\t3500,25\t1201\tNájem\t1\t3000\t\t\t3\t0\t1\r\n"
                                  "40\t202603\t%1\t5\t3500,25\t1201\tZáloha TV\t2\t500,25\t12\t3141\t7\t0\t2\r\n"
                                  "41\t202604\t%1\t5\t0\t\tNájem\t1\t0\t\t\t3\t1\t1\r\n").arg(dum)));
}

TEST_F(ExportTextTest, EmptyTablesGiveTheHeaderAloneWithoutProgress)
{
    int bars = 0;
    // One counter serves both events, as neither may be raised when there are no rows.
    exporter.ValueBar.Connect([&](int) { ++bars; });
    exporter.UpdateBar.Connect([&](int) { ++bars; });
    EXPECT_EQ(Run(kvrVystupExport_DruhySluzeb), QByteArray("ID\tIDKey\tUse\tKod\tNazev\tPouziti\tVyuctovani\tPoznamka\r\n"));
    EXPECT_TRUE(Run(kvrVystupExport_PredpisyAll).startsWith("ID\tObdobi\t"));
    EXPECT_EQ(bars, 0);
}

TEST_F(ExportTextTest, ProgressFollowsTheRowsAndThePointerComesBack)
{
    Fill();
    std::vector<int> events;
    // The sign and the offset tell the events apart in one list: totals are negated, rows written
    // stay positive, and pointer values get 100 added.
    exporter.ValueBar.Connect([&](int total) { events.push_back(-total); });
    exporter.UpdateBar.Connect([&](int done) { events.push_back(done); });
    exporter.MousePointer.Connect([&](int pointer) { events.push_back(100 + pointer); });
    Run(kvrVystupExport_PredpisyAll);
    // Busy pointer 11, a total of three items, one step per row, then pointer 0. The total has to
    // arrive before the first step.
    EXPECT_EQ(events, (std::vector<int>{111, -3, 1, 2, 3, 100}));
}

TEST_F(ExportTextTest, AFailedExportKeepsTheOldFile)
{
    Fill();
    // The prescriptions' lines cannot be read: the export stops.
    ASSERT_TRUE(dao->Execute(QStringLiteral("DROP TABLE PredpisyPolozky;")));
    const QString file = kvrtest::path(QStringLiteral("PredepsaneNajemne.txt"));
    kvrtest::writeFile(file, QByteArray("stará data\r\n"));
    exporter.Action(kvrVystupExport_PredpisyAll);
    exporter.setFileName(file);
    // The output file is already open when the row count fails on the dropped table, so this
    // covers giving up a file that was begun.
    EXPECT_FALSE(exporter.ExportujData());
    EXPECT_EQ(kvrtest::readFile(file), QByteArray("stará data\r\n"));
    // The logged name joins the program, the class and the procedure name that ExportujData hands
    // to Export.
    EXPECT_TRUE(Logged().last().contains(QStringLiteral("KVRVystupy.cVystupyExport.Export_PredpisyAll")))
        << Logged().last().toStdString();
    EXPECT_FALSE(Shown().isEmpty());
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(kvrtest::path(QString())).entryList({QStringLiteral("PredepsaneNajemne*")}, QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("PredepsaneNajemne.txt")});
}

// A kind without its use or method exports them as the kind reads them, 0; a text beginning with
// a quote or "=" is quoted, so that a spreadsheet keeps its columns and takes no formula.
TEST_F(ExportTextTest, AnEmptyUseIsZeroAndATextAFormulaWouldTakeIsQuoted)
{
    Fill();
    ASSERT_TRUE(dao->Execute(QStringLiteral("UPDATE DruhySluzeb SET Pouziti = Null, Vyuctovani = Null, Nazev = '=SUM(A1)', "
                                            "Poznamka = '\"TV\" teplá' WHERE ID = 7;")));
    // In the last column the two inner quotes are doubled and one is added at each end, which
    // makes three in a row at the start. The Null use and method are written as 0.
    EXPECT_EQ(Run(kvrVystupExport_DruhySluzeb),
              Ansi(QStringLiteral("ID\tIDKey\tUse\tKod\tNazev\tPouziti\tVyuctovani\tPoznamka\r\n"
                                  "3\t\tF\tN\tNájem\t1\t0\třádek druhý\r\n"
                                  "7\tK7\tT\tTV\t\"=SUM(A1)\"\t0\t0\t\"\"\"TV\"\" teplá\"\r\n")));
}

// In a folder where no new file can be made, the file the export may overwrite is written in place.
TEST_F(ExportTextTest, AFolderThatTakesNoNewFileGetsTheFileWrittenInPlace)
{
    Fill();
    const QString folder = kvrtest::path(QStringLiteral("jen_soubor"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/DruhySluzeb.txt");
    kvrtest::writeFile(file, QByteArray("stará data\r\n"));
    // Without the write right on the folder no file can be created in it, while the existing file
    // can still be opened for writing under its own rights.
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // Root is bound by the folder's rights as any owner is while his overriding capability rests.
    const kvrtest::OwnersRightsOnly owner;
    // An actual attempt decides, since the rights just set do not bind every user; where a file
    // can still be created the test would prove nothing and is skipped.
    const bool blocked = !QFile(folder + QStringLiteral("/zkouska")).open(QIODevice::WriteOnly);
    if (!blocked) {
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        GTEST_SKIP() << "this user may create files in any folder";
    }
    exporter.Action(kvrVystupExport_DruhySluzeb);
    exporter.setFileName(file);
    EXPECT_TRUE(exporter.ExportujData()) << Shown().join(u'|').toStdString();
    // Gives the folder its write right back. The EXPECT above does not leave the test, so this
    // also runs when the export failed.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_TRUE(kvrtest::readFile(file).startsWith("ID\tIDKey\t"));
}

TEST_F(ExportTextTest, WithoutAnActionNothingIsWritten)
{
    std::vector<int> pointers;
    exporter.MousePointer.Connect([&](int pointer) { pointers.push_back(pointer); });
    exporter.setFileName(kvrtest::path(QStringLiteral("nic.txt")));
    EXPECT_FALSE(exporter.ExportujData());
    // The pointer is raised and reset around the choice of the kind, so both events come even
    // though no kind matches.
    EXPECT_EQ(pointers, (std::vector<int>{11, 0}));
    EXPECT_FALSE(QFile::exists(kvrtest::path(QStringLiteral("nic.txt"))));
}
