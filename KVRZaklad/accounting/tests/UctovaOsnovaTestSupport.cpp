#include "KVRZaklad/accounting/tests/UctovaOsnovaTestSupport.h"

#include "tools/kvrfixtures/lib/AccountingFixtures.h"
#include "platform/testsupport/TestHome.h"
#include "platform/core/jet/Database.h"

#include <QFile>
#include <gtest/gtest.h>

namespace accountingtest {

namespace {

QString Written(bool (*writer)(const QString&, jet::Error*), const QString& name)
{
    const QString file = kvrtest::path(name);
    jet::Error error;
    EXPECT_TRUE(writer(file, &error)) << error.description.toStdString();
    return file;
}

} // namespace

QString PohodaDatabase(const QString& name)
{
    return Written(&kvrfixtures::WritePohodaDatabase, name);
}

QString ZelorDatabase()
{
    return Written(&kvrfixtures::WriteZelorDatabase, QStringLiteral("Zelor.mdb"));
}

QString ZelorSystemDatabase()
{
    return Written(&kvrfixtures::WriteZelorSystemDatabase, QStringLiteral("zelordta.mdb"));
}

void RunSql(const QString& file, const QString& sql)
{
    jet::Error error;
    const auto db = jet::Database::open(file, &error);
    ASSERT_TRUE(db) << error.description.toStdString();
    EXPECT_TRUE(db->execute(sql)) << db->lastError().description.toStdString();
}

QStringList Accounts(const cUctovaOsnova& chart)
{
    QStringList accounts;
    for (const auto& entry : chart)
        accounts << entry->Ucet();
    return accounts;
}

QStringList FixtureAccounts(bool withoutBlocked)
{
    QStringList accounts;
    for (const kvrfixtures::Account& account : kvrfixtures::ChartOfAccounts()) {
        if (!(withoutBlocked && account.BlockedInZelor))
            accounts << account.Ucet;
    }
    return accounts;
}

QString LogText()
{
    QFile log(kvrtest::path(QStringLiteral("KVR.LOG")));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

int LogCount(const QString& text)
{
    return int(LogText().count(text));
}

} // namespace accountingtest
