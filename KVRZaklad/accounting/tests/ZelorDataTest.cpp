#include "KVRZaklad/accounting/cZelorData.h"

#include "tools/kvrfixtures/lib/AccountingFixtures.h"
#include "platform/testsupport/TestHome.h"
#include "KVRZaklad/accounting/tests/UctovaOsnovaTestSupport.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"

#include <gtest/gtest.h>

using accountingtest::Accounts;
using accountingtest::FixtureAccounts;
using accountingtest::LogCount;

TEST(ZelorData, SourcesPerYear)
{
    cZelorData zelor;
    EXPECT_FALSE(zelor.Source(0).isValid());
    zelor.setSource(0, QStringLiteral("/zelor/Zelor.mdb"));
    EXPECT_EQ(zelor.Source(0), QVariant(QStringLiteral("/zelor/Zelor.mdb")));
    zelor.setSource(0, QVariant());
    EXPECT_FALSE(zelor.Source(0).isValid());

    EXPECT_FALSE(zelor.Source(2002).isValid());
    zelor.setSource(2002, QStringLiteral("/zelor/2002/Zelor.mdb"));
    EXPECT_EQ(zelor.Source(2002), QVariant(QStringLiteral("/zelor/2002/Zelor.mdb")));
    EXPECT_FALSE(zelor.Source(2003).isValid());
    zelor.setSource(2027, QStringLiteral("/zelor/2027/Zelor.mdb"));
    EXPECT_EQ(zelor.Source(2027), QVariant(QStringLiteral("/zelor/2027/Zelor.mdb")));
}

TEST(ZelorData, MembersShareOneConnectionOnTheBasePath)
{
    cZelorData zelor;
    const QString file = accountingtest::ZelorDatabase();
    zelor.setSource(0, file);
    EXPECT_FALSE(zelor.Connection());
    zelor.AddMember(QStringLiteral("frmNajemneDlg"));
    const auto shared = zelor.Connection();
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->FileName(), file);

    cADODBRecordset rs;
    rs.setMainConnection(shared);
    rs.OpenRecordset(QStringLiteral("SELECT * FROM UcetniOsnova ORDER BY Ucet;"), adoOpenDynamic, adoLockOptimistic);
    ASSERT_EQ(rs.State(), adoStateOpen);
    EXPECT_EQ(rs.RecordCount(), FixtureAccounts().size());
    rs.CloseMe();

    // A base path changed while members are registered waits for the last one to leave.
    zelor.setSource(0, kvrtest::path(QStringLiteral("Jiny.mdb")));
    zelor.AddMember(QStringLiteral("frmNajemneDefiniceNew"));
    EXPECT_EQ(zelor.Connection(), shared);
    EXPECT_EQ(zelor.MembersCount(), 2);
    zelor.RemoveMember(QStringLiteral("frmNajemneDlg"));
    EXPECT_EQ(zelor.Connection(), shared);
    zelor.RemoveMember(QStringLiteral("frmNajemneDefiniceNew"));
    EXPECT_FALSE(zelor.Connection());

    zelor.AddMember(QStringLiteral("frmPredpisyExport"));
    ASSERT_TRUE(zelor.Connection());
    EXPECT_EQ(zelor.Connection()->FileName(), kvrtest::path(QStringLiteral("Jiny.mdb")));
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
}

TEST(ZelorData, DuplicateOrUnknownMemberIsLoggedAndChangesNothing)
{
    cZelorData zelor;
    zelor.AddMember(QStringLiteral("frmPredpisyExport"));
    zelor.AddMember(QStringLiteral("FRMPREDPISYEXPORT"));
    zelor.RemoveMember(QStringLiteral("frmPrijatePlatbyExport"));
    EXPECT_EQ(zelor.MembersCount(), 1);
    EXPECT_TRUE(zelor.Connection());
    EXPECT_EQ(LogCount(QStringLiteral("KVRZaklad.cZelorData.AddMember: 457 - ")), 1);
    EXPECT_EQ(LogCount(QStringLiteral("KVRZaklad.cZelorData.RemoveMember: 5 - ")), 1);
    EXPECT_EQ(kvrtest::prompt().shown().size(), 2u);
}

TEST(ZelorData, ChartLeavesBlockedAccountsOutAndIsKept)
{
    cZelorData zelor;
    const QString file = accountingtest::ZelorDatabase();
    zelor.setSource(0, file);
    zelor.AddMember(QStringLiteral("frmNajemneDlg"));
    const auto chart = zelor.UctovaOsnova();
    ASSERT_TRUE(chart);
    EXPECT_EQ(Accounts(*chart), FixtureAccounts(true));
    EXPECT_FALSE(chart->Item(QStringLiteral("K311000")));
    EXPECT_FALSE(chart->Item(QStringLiteral("K321000")));
    EXPECT_EQ(chart->Item(QStringLiteral("K221000"))->Nazev(), QStringLiteral("Bankovní účty"));

    accountingtest::RunSql(file, QStringLiteral("UPDATE UcetniOsnova SET Blokovat = TRUE"));
    EXPECT_EQ(zelor.UctovaOsnova(), chart);
    zelor.setUctovaOsnova(nullptr);
    ASSERT_TRUE(zelor.UctovaOsnova());
    EXPECT_EQ(zelor.UctovaOsnova()->Count(), 0);
}

TEST(ZelorData, WrongBasePathFailsOnlyTheRead)
{
    const QString damaged = kvrtest::path(QStringLiteral("Poskozena.mdb"));
    ASSERT_TRUE(kvrfixtures::WriteDamagedFile(damaged));
    const QString cases[] = {QString(), kvrtest::path(QStringLiteral("Chybi.mdb")), damaged};
    for (const QString& file : cases) {
        cZelorData zelor;
        zelor.setSource(0, file);
        zelor.AddMember(QStringLiteral("frmNajemneDlg"));
        EXPECT_EQ(zelor.MembersCount(), 1);
        EXPECT_FALSE(zelor.UctovaOsnova()) << file.toStdString();
    }
    EXPECT_EQ(LogCount(QStringLiteral("KVRZaklad.cZelorData.AddMember: ")), 0);
    EXPECT_EQ(LogCount(QStringLiteral("KVRZaklad.cZelorData.UctovaOsnova: ")), 3);
}

TEST(ZelorData, FailedReadKeepsNoPartialChart)
{
    cZelorData zelor;
    const QString file = accountingtest::ZelorDatabase();
    zelor.setSource(0, file);
    zelor.AddMember(QStringLiteral("frmNajemneDlg"));
    accountingtest::RunSql(file, QStringLiteral("INSERT INTO UcetniOsnova (Ucet, Nazev, Blokovat) VALUES ('500000', NULL, FALSE)"));
    EXPECT_FALSE(zelor.UctovaOsnova());
    EXPECT_FALSE(zelor.UctovaOsnova());
    EXPECT_EQ(LogCount(QStringLiteral("KVRZaklad.cZelorData.UctovaOsnova: 94 - ")), 2);

    accountingtest::RunSql(file, QStringLiteral("DELETE FROM UcetniOsnova WHERE Ucet = '500000'"));
    ASSERT_TRUE(zelor.UctovaOsnova());
    EXPECT_EQ(Accounts(*zelor.UctovaOsnova()), FixtureAccounts(true));
}

TEST(ZelorData, MissingChartTableFailsTheRead)
{
    cZelorData zelor;
    const QString file = accountingtest::ZelorDatabase();
    accountingtest::RunSql(file, QStringLiteral("DROP TABLE UcetniOsnova"));
    zelor.setSource(0, file);
    zelor.AddMember(QStringLiteral("frmNajemneDlg"));
    EXPECT_FALSE(zelor.UctovaOsnova());
    EXPECT_EQ(LogCount(QStringLiteral("KVRZaklad.cZelorData.UctovaOsnova: ")), 1);
}
