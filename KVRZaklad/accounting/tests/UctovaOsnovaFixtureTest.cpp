// The set of peer files that the fixture tool writes serves the connectors as it stands.
#include "tools/kvrfixtures/lib/AccountingFixtures.h"
#include "platform/testsupport/TestHome.h"
#include "KVRZaklad/accounting/tests/UctovaOsnovaTestSupport.h"
#include "KVRZaklad/accounting/cPohodaData.h"
#include "KVRZaklad/accounting/cZelorData.h"
#include "KVRZaklad/accounting/cZelorUsers.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(UctovaOsnovaFixture, WrittenSetServesBothConnectors)
{
    const QDir folder(kvrtest::path(QStringLiteral("peers")));
    QString error;
    const QStringList written = kvrfixtures::WriteAll(folder.path(), &error);
    ASSERT_FALSE(written.isEmpty()) << error.toStdString();
    EXPECT_EQ(written.size(), 9);

    cPohodaData pohoda;
    pohoda.setIniFile(folder.filePath(QStringLiteral("pohoda.ini")));
    EXPECT_EQ(pohoda.DataType(), kvrPohodaAccess_2000);
    pohoda.setIniFile(folder.filePath(QStringLiteral("pohoda-net-lower.ini")));
    EXPECT_EQ(pohoda.DataType(), kvrPohodaAccess_CHYBA);
    pohoda.setDataFile(folder.filePath(QStringLiteral("Pohoda.mdb")));
    pohoda.AddMember(QStringLiteral("frmPohodaImport"));
    ASSERT_TRUE(pohoda.UctovaOsnova());
    EXPECT_EQ(accountingtest::Accounts(*pohoda.UctovaOsnova()), accountingtest::FixtureAccounts());

    cZelorData zelor;
    zelor.setSource(0, folder.filePath(QStringLiteral("Zelor.mdb")));
    zelor.AddMember(QStringLiteral("frmPredpisyExport"));
    ASSERT_TRUE(zelor.UctovaOsnova());
    EXPECT_EQ(accountingtest::Accounts(*zelor.UctovaOsnova()), accountingtest::FixtureAccounts(true));

    cZelorUsers users;
    users.LoadData(folder.filePath(QStringLiteral("zelordta.mdb")));
    EXPECT_EQ(users.Count(), kvrfixtures::ZelorUsers().size());

    // A second run does not overwrite the files.
    EXPECT_TRUE(kvrfixtures::WriteAll(folder.path(), &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
}
