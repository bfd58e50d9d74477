/*
 * Exercises a cPohodaData connector against database and ini files written into the test home.
 * Registering the first window with AddMember opens one shared connection, later windows join it,
 * and removing the last one drops it; the chart of accounts is read through that connection and
 * then kept. Many tests start from RegisteredPohoda, which is already past the opening. The
 * connector's failures do not reach the tests as exceptions, so they are observed through member
 * counts, counted log lines and the messages recorded by the test prompt. Log counts add up within
 * a test, which is why some expected numbers grow from step to step.
 */
#include "KVRZaklad/accounting/cPohodaData.h"

#include "tools/kvrfixtures/lib/AccountingFixtures.h"
#include "platform/testsupport/TestHome.h"
#include "KVRZaklad/accounting/tests/UctovaOsnovaTestSupport.h"
#include "KVRdata/access/AdoConnection.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/jet/Database.h"
#include "KVRZaklad/core/modMain.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <functional>

using accountingtest::Accounts;
using accountingtest::FixtureAccounts;
using accountingtest::LogCount;
using accountingtest::RunSql;
using kvrfixtures::PohodaIni;

namespace {

// A connector on a new fixture file, with one window registered.
struct RegisteredPohoda {
    RegisteredPohoda()
        : file(accountingtest::PohodaDatabase())
    {
        // The file has to be set first, because AddMember opens the connection from it; with no
        // file set the registration fails and the window is not counted.
        pohoda.setDataFile(file);
        pohoda.AddMember(QStringLiteral("frmNajemneDlg"));
    }
    // Kept so that a test can change the same file with RunSql while the connector holds it open.
    QString file;
    cPohodaData pohoda;
};

QVariant EngineType(const cPohodaData& pohoda)
{
    // The inner Connection() is the connector's shared wrapper, the outer one its ADO connection.
    // Neither is checked here, so a window must have been registered successfully before the call.
    return pohoda.Connection()->Connection()->Property(AdoConnection::engineTypeProperty());
}

int ChartFailures()
{
    // The text stops before the error number, so a failure of any kind counts, for example one
    // logged as "UctovaOsnova: 94 - ".
    return LogCount(QStringLiteral("KVRZaklad.cPohodaData.UctovaOsnova: "));
}

} // namespace

TEST(PohodaData, DataTypeFollowsTheIniFileWhenItIsSet)
{
    struct Case {
        PohodaIni kind;
        enmPohodaDataType expected;
    };
    // Only the first two kinds name a usable type. LowerCaseNet and Unknown end in
    // kvrPohodaAccess_CHYBA, while OtherSection gives kvrPohodaAccess_97, the same answer as an
    // ini file that does not exist.
    const Case cases[] = {
        {PohodaIni::Access97, kvrPohodaAccess_97},
        {PohodaIni::Access2000, kvrPohodaAccess_2000},
        {PohodaIni::LowerCaseNet, kvrPohodaAccess_CHYBA},
        {PohodaIni::Unknown, kvrPohodaAccess_CHYBA},
        {PohodaIni::OtherSection, kvrPohodaAccess_97},
    };
    for (const Case& c : cases) {
        // The number of the kind is part of the name, so no case reads the ini file of another.
        const QString ini = kvrtest::path(QStringLiteral("pohoda%1.ini").arg(int(c.kind)));
        ASSERT_TRUE(kvrfixtures::WritePohodaIni(ini, c.kind, QStringLiteral("Pohoda.mdb")));
        cPohodaData pohoda;
        pohoda.setIniFile(ini);
        EXPECT_EQ(pohoda.IniFile(), ini);
        EXPECT_EQ(pohoda.DataType(), c.expected) << int(c.kind);
    }
}

TEST(PohodaData, MissingIniFileMeansAccess97AndLaterChangesAreNotFollowed)
{
    cPohodaData pohoda;
    // No ini path at all is the error type, whereas a path to a file that does not exist, set
    // below, means Access 97.
    EXPECT_EQ(pohoda.DataType(), kvrPohodaAccess_CHYBA);
    const QString ini = kvrtest::path(QStringLiteral("pohoda.ini"));
    pohoda.setIniFile(ini);
    EXPECT_EQ(pohoda.DataType(), kvrPohodaAccess_97);

    ASSERT_TRUE(kvrfixtures::WritePohodaIni(ini, PohodaIni::Access2000, QStringLiteral("Pohoda.mdb")));
    // The type is settled when the path is set, not when DataType is asked, so the file written
    // since then has no effect yet.
    EXPECT_EQ(pohoda.DataType(), kvrPohodaAccess_97);
    // Setting the same path again must read the file again; a setter that skipped an unchanged
    // path would leave the type at Access 97.
    pohoda.setIniFile(ini);
    EXPECT_EQ(pohoda.DataType(), kvrPohodaAccess_2000);
}

TEST(PohodaData, SourcesPerYear)
{
    cPohodaData pohoda;
    EXPECT_FALSE(pohoda.Source(0).isValid());
    EXPECT_FALSE(pohoda.Source(2001).isValid());

    // Year 0 is another name for the data file, in both directions: setSource(0) shows in
    // DataFile, and setDataFile shows in Source(0).
    pohoda.setSource(0, QStringLiteral("/data/Pohoda.mdb"));
    EXPECT_EQ(pohoda.DataFile(), QStringLiteral("/data/Pohoda.mdb"));
    pohoda.setDataFile(QStringLiteral("/data/Jina.mdb"));
    EXPECT_EQ(pohoda.Source(0), QVariant(QStringLiteral("/data/Jina.mdb")));
    // An invalid value clears the data file, and Source(0) is invalid again afterwards, as the
    // last check of this test relies on.
    pohoda.setSource(0, QVariant());
    EXPECT_TRUE(pohoda.DataFile().isEmpty());

    pohoda.setSource(2001, QString(""));
    EXPECT_EQ(pohoda.Source(2001), QVariant(QString("")));
    pohoda.setSource(2002, QVariant());
    EXPECT_FALSE(pohoda.Source(2002).isValid());
    // Years go on past 2003, up to the next year.
    const int last = cAccountingLink::LastSourceYear();
    // The upper bound moves with the clock, so the year and the path below are computed from it
    // and not written as constants.
    EXPECT_EQ(last, QDate::currentDate().year() + 1);
    pohoda.setSource(last, QStringLiteral("/data/Pohoda%1.mdb").arg(last));
    EXPECT_EQ(pohoda.Source(last), QVariant(QStringLiteral("/data/Pohoda%1.mdb").arg(last)));
    // Storing the last year must not spill into its neighbour or into the data file of year 0.
    EXPECT_FALSE(pohoda.Source(last - 1).isValid());
    EXPECT_FALSE(pohoda.Source(0).isValid());
}

TEST(PohodaData, FirstMemberOpensOneConnectionThatTheLastOneCloses)
{
    RegisteredPohoda f;
    // Holding this pointer to the end keeps the first connection object alive, so the EXPECT_NE
    // below cannot be fooled by a new object placed at the same address.
    const auto first = f.pohoda.Connection();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->State(), vsStateOpen);
    EXPECT_EQ(first->Provider(), QStringLiteral("Microsoft.Jet.OLEDB.4.0"));
    EXPECT_EQ(first->CursorLocation(), adoUseClient);
    // No ini file was set, and the file is opened with engine type 4; only the Access 2000 ini of
    // the next test leads to 5.
    EXPECT_EQ(EngineType(f.pohoda).toInt(), 4);

    f.pohoda.AddMember(QStringLiteral("frmNajemneDefiniceNew"));
    EXPECT_EQ(f.pohoda.MembersCount(), 2);
    EXPECT_EQ(f.pohoda.Connection(), first);

    // Window names are matched without regard to case. One member remains after this, so the
    // connection must stay open.
    f.pohoda.RemoveMember(QStringLiteral("FRMNAJEMNEDLG"));
    EXPECT_EQ(f.pohoda.Connection(), first);
    EXPECT_EQ(first->State(), vsStateOpen);
    f.pohoda.RemoveMember(QStringLiteral("frmNajemneDefiniceNew"));
    EXPECT_FALSE(f.pohoda.Connection());
    EXPECT_EQ(f.pohoda.MembersCount(), 0);

    f.pohoda.AddMember(QStringLiteral("frmPredpisyExportPohoda"));
    ASSERT_TRUE(f.pohoda.Connection());
    EXPECT_NE(f.pohoda.Connection(), first);
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
}

TEST(PohodaData, Access2000FileOpensWithEngineType5)
{
    const QString ini = kvrtest::path(QStringLiteral("pohoda.ini"));
    ASSERT_TRUE(kvrfixtures::WritePohodaIni(ini, PohodaIni::Access2000, QStringLiteral("Pohoda.mdb")));
    cPohodaData pohoda;
    // The ini file is set before AddMember because the engine type is needed at the moment the
    // connection is opened.
    pohoda.setIniFile(ini);
    pohoda.setDataFile(accountingtest::PohodaDatabase());
    pohoda.AddMember(QStringLiteral("frmPohodaImport"));
    ASSERT_TRUE(pohoda.Connection());
    EXPECT_EQ(EngineType(pohoda).toInt(), 5);
}

TEST(PohodaData, DuplicateOrUnknownMemberIsLoggedAndChangesNothing)
{
    RegisteredPohoda f;
    // The same name in another case is a duplicate: it is logged with error 457 and the count
    // stays at 1.
    f.pohoda.AddMember(QStringLiteral("FRMnajemneDLG"));
    EXPECT_EQ(f.pohoda.MembersCount(), 1);
    EXPECT_EQ(LogCount(QStringLiteral("KVRZaklad.cPohodaData.AddMember: 457 - ")), 1);

    f.pohoda.RemoveMember(QStringLiteral("frmNikdy"));
    EXPECT_EQ(f.pohoda.MembersCount(), 1);
    EXPECT_TRUE(f.pohoda.Connection());
    EXPECT_EQ(LogCount(QStringLiteral("KVRZaklad.cPohodaData.RemoveMember: 5 - ")), 1);
    // Each refused call showed one message, so index 1 belongs to the failed RemoveMember.
    ASSERT_EQ(kvrtest::prompt().shown().size(), 2u);
    EXPECT_EQ(kvrtest::prompt().shown()[1].title, QStringLiteral("Chyba"));
    EXPECT_EQ(kvrtest::prompt().shown()[1].icon, prompt::Icon::Exclamation);
}

TEST(PohodaData, FailedOpeningRegistersNothingAndKeepsTheFailedConnection)
{
    const QString damaged = kvrtest::path(QStringLiteral("Poskozena.mdb"));
    ASSERT_TRUE(kvrfixtures::WriteDamagedFile(damaged));
    // Three ways to fail: no file set, a path with no file behind it, and a file that is not a
    // database. Each uses a connector of its own.
    for (const QString& file : {QString(), kvrtest::path(QStringLiteral("Chybi.mdb")), damaged}) {
        cPohodaData pohoda;
        pohoda.setDataFile(file);
        pohoda.AddMember(QStringLiteral("frmNajemneDlg"));
        EXPECT_EQ(pohoda.MembersCount(), 0) << file.toStdString();
        const auto failed = pohoda.Connection();
        // The connection object stays available though it is not open, so callers have to look at
        // its State and not only at the pointer.
        ASSERT_TRUE(failed);
        EXPECT_NE(failed->State(), vsStateOpen);

        // The window that failed to register closes: an unknown member.
        pohoda.RemoveMember(QStringLiteral("frmNajemneDlg"));
        // Removing an unknown member ends in an error before the connection is touched, so the
        // failed one is still there.
        EXPECT_EQ(pohoda.Connection(), failed);
    }
    // One line for each of the three files.
    EXPECT_EQ(LogCount(QStringLiteral("KVRZaklad.cPohodaData.AddMember: ")), 3);
    EXPECT_EQ(LogCount(QStringLiteral("KVRZaklad.cPohodaData.RemoveMember: ")), 3);
}

// A damaged data file is named to the clerk in Czech, not in the engine's words.
TEST(PohodaData, ADamagedDataFileIsRefusedByName)
{
    const QString file = kvrtest::path(QStringLiteral("Pohoda.mdb"));
    const struct {
        const char* name;
        std::function<void(QFile&)> damage;
    } cases[] = {
        {"zeroed", [](QFile& bytes) { bytes.write(QByteArray(bytes.size(), '\0')); }},
        {"cut to half", [](QFile& bytes) { bytes.resize(bytes.size() / 2); }},
        {"cut to nothing", [](QFile& bytes) { bytes.resize(0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The name is shared by the cases, so the previous damaged file goes first and each damage
        // is done to a whole database.
        QFile::remove(file);
        ASSERT_TRUE(kvrfixtures::WritePohodaDatabase(file));
        QFile bytes(file);
        ASSERT_TRUE(bytes.open(QIODevice::ReadWrite));
        c.damage(bytes);
        // Closing writes the change out before the connector opens the file.
        bytes.close();
        // The prompt collects messages across cases; without clearing it the count of one below
        // would hold for the first case only.
        kvrtest::prompt().clear();
        cPohodaData pohoda;
        pohoda.setDataFile(file);
        pohoda.AddMember(QStringLiteral("frmPrijatePlatbyImportPohoda"));
        EXPECT_EQ(pohoda.MembersCount(), 0);
        const QStringList shown = kvrtest::prompt().texts();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].contains(QStringLiteral("Soubor účetnictví POHODA %1 je poškozen nebo to není databáze POHODA")
                                          .arg(QDir::toNativeSeparators(file))))
            << shown[0].toStdString();
    }
}

TEST(PohodaData, NextRegistrationReplacesAFailedConnection)
{
    cPohodaData pohoda;
    // No data file is set yet, so this registration fails and leaves a connection that is not
    // open.
    pohoda.AddMember(QStringLiteral("frmNajemneDlg"));
    const auto failed = pohoda.Connection();
    pohoda.setDataFile(accountingtest::PohodaDatabase());
    // The member count is still 0, so this counts as the first registration and opens a new
    // connection instead of keeping the failed one.
    pohoda.AddMember(QStringLiteral("frmNajemneDlg"));
    EXPECT_EQ(pohoda.MembersCount(), 1);
    ASSERT_TRUE(pohoda.Connection());
    EXPECT_NE(pohoda.Connection(), failed);
    EXPECT_EQ(pohoda.Connection()->State(), vsStateOpen);
}

TEST(PohodaData, DataFileWithASemicolonOpensThatFile)
{
    // Pasted unquoted into a connection string, this name would end at the semicolon and its rest
    // would read as another Provider. The two checks at the end cover both halves: the file opened
    // and the provider used.
    const QString file = kvrtest::path(QStringLiteral("Pohoda;Provider=Jiny.mdb"));
    ASSERT_TRUE(kvrfixtures::WritePohodaDatabase(file));
    cPohodaData pohoda;
    pohoda.setDataFile(file);
    pohoda.AddMember(QStringLiteral("frmNajemneDlg"));
    ASSERT_EQ(pohoda.MembersCount(), 1);
    EXPECT_EQ(pohoda.Connection()->Connection()->database()->fileName(), file);
    EXPECT_EQ(pohoda.Connection()->Provider(), QStringLiteral("Microsoft.Jet.OLEDB.4.0"));
}

TEST(PohodaData, CloseMeDropsTheConnectionButKeepsTheMembers)
{
    RegisteredPohoda f;
    f.pohoda.CloseMe();
    EXPECT_FALSE(f.pohoda.Connection());
    EXPECT_EQ(f.pohoda.MembersCount(), 1);
    // Only a first member opens a connection. One is already registered, so this second one is
    // added without opening, and the closed state lasts.
    f.pohoda.AddMember(QStringLiteral("frmNajemneDefiniceNew"));
    EXPECT_FALSE(f.pohoda.Connection());
    // Closing with nothing open is silent.
    f.pohoda.CloseMe();
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
}

TEST(PohodaData, ChartIsReadOnceInAccountOrder)
{
    RegisteredPohoda f;
    const auto chart = f.pohoda.UctovaOsnova();
    ASSERT_TRUE(chart);
    EXPECT_EQ(Accounts(*chart), FixtureAccounts());
    // Chart items are keyed by the letter K and the account number.
    const auto cash = chart->Item(QStringLiteral("K211000"));
    ASSERT_TRUE(cash);
    EXPECT_EQ(cash->Nazev(), QStringLiteral("Pokladna"));
    EXPECT_EQ(chart->Item(QStringLiteral("K602000"))->Nazev(), QStringLiteral("Tržby z prodeje služeb"));

    // Kept: a second read neither queries nor sees the table gone.
    RunSql(f.file, QStringLiteral("DROP TABLE pOS"));
    // The very same object is expected, not an equal one, which shows that nothing was read again
    // after the table was dropped.
    EXPECT_EQ(f.pohoda.UctovaOsnova(), chart);
    // The error object's procedure count must be back at 0 after a successful read and, below,
    // after a failed one.
    EXPECT_EQ(modMain::ErrObject()->ProcTreeCount(), 0);

    // Dropped: the next read queries again, and now fails.
    f.pohoda.setUctovaOsnova(nullptr);
    EXPECT_FALSE(f.pohoda.UctovaOsnova());
    EXPECT_EQ(ChartFailures(), 1);
    EXPECT_EQ(modMain::ErrObject()->ProcTreeCount(), 0);
}

TEST(PohodaData, SetChartReplacesTheKeptOne)
{
    RegisteredPohoda f;
    auto own = std::make_shared<cUctovaOsnova>();
    // A chart set from outside is handed back as the same object, although the connector could
    // have read one from its file.
    f.pohoda.setUctovaOsnova(own);
    EXPECT_EQ(f.pohoda.UctovaOsnova(), own);
}

TEST(PohodaData, DuplicateAccountIsReportedAndTheReadGoesOn)
{
    RegisteredPohoda f;
    // The account 211000 exists already, so its key K211000 clashes. The chart refuses the second
    // row and logs it, the first name stays, and the read as a whole does not count as failed.
    RunSql(f.file, QStringLiteral("INSERT INTO pOS (Ucet, Nazev) VALUES ('211000', 'Pokladna 2')"));
    const auto chart = f.pohoda.UctovaOsnova();
    ASSERT_TRUE(chart);
    EXPECT_EQ(Accounts(*chart), FixtureAccounts());
    EXPECT_EQ(chart->Item(QStringLiteral("K211000"))->Nazev(), QStringLiteral("Pokladna"));
    EXPECT_EQ(LogCount(QStringLiteral("KVRZaklad.cUctovaOsnova.Add: 457 - ")), 1);
    EXPECT_EQ(ChartFailures(), 0);
}

TEST(PohodaData, FailedReadKeepsNoPartialChart)
{
    RegisteredPohoda f;
    // Sorted among the others, so the read fails part-way.
    RunSql(f.file, QStringLiteral("INSERT INTO pOS (Ucet, Nazev) VALUES ('500000', NULL)"));
    // The row 500000 lies between 211000 and 602000, so some accounts were already read when the
    // Null name raises error 94; they must not be returned or kept.
    EXPECT_FALSE(f.pohoda.UctovaOsnova());
    EXPECT_EQ(LogCount(QStringLiteral("KVRZaklad.cPohodaData.UctovaOsnova: 94 - ")), 1);
    EXPECT_EQ(modMain::ErrObject()->ProcTreeCount(), 0);

    // No chart was kept: the next read reads again and fails again.
    EXPECT_FALSE(f.pohoda.UctovaOsnova());
    EXPECT_EQ(ChartFailures(), 2);

    RunSql(f.file, QStringLiteral("UPDATE pOS SET Nazev = 'Materiál' WHERE Ucet = '500000'"));
    const auto chart = f.pohoda.UctovaOsnova();
    ASSERT_TRUE(chart);
    // With the name filled in, the same connector reads the whole chart: the fixture's accounts
    // and the added one.
    EXPECT_EQ(chart->Count(), FixtureAccounts().size() + 1);
}

TEST(PohodaData, ChartWithoutConnectionOrTableFails)
{
    cPohodaData unregistered;
    // Setting the data file opens nothing; without a registered window there is no connection to
    // read through.
    unregistered.setDataFile(accountingtest::PohodaDatabase(QStringLiteral("Neprihlasena.mdb")));
    EXPECT_FALSE(unregistered.UctovaOsnova());
    EXPECT_EQ(ChartFailures(), 1);

    RegisteredPohoda f;
    RunSql(f.file, QStringLiteral("DROP TABLE pOS"));
    EXPECT_FALSE(f.pohoda.UctovaOsnova());
    // The count includes the failure of the unregistered connector above.
    EXPECT_EQ(ChartFailures(), 2);
}

TEST(PohodaData, WindowsReadPohodaTablesThroughTheSharedConnection)
{
    RegisteredPohoda f;
    cADODBRecordset rs;
    // The recordset borrows the connector's connection instead of opening the file itself, as a
    // window would.
    rs.setMainConnection(f.pohoda.Connection());
    rs.OpenRecordset(QStringLiteral("SELECT * FROM sCRady WHERE (((RelCrAg)=24)) ORDER BY SText;"), adoOpenStatic,
                     adoLockOptimistic);
    ASSERT_EQ(rs.State(), adoStateOpen);
    EXPECT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.Fields()->Item(QStringLiteral("SText")).Value().toString(), QStringLiteral("Nájemné"));
    rs.CloseMe();
}
