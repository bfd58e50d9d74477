#include "KVRZaklad/accounting/cUctovaOsnova.h"

#include "platform/testsupport/TestHome.h"
#include "KVRZaklad/accounting/tests/UctovaOsnovaTestSupport.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<cUctovaOsnovaItem> Account(const QString& ucet, const QString& nazev)
{
    auto item = std::make_shared<cUctovaOsnovaItem>();
    item->setUcet(ucet);
    item->setNazev(nazev);
    return item;
}

} // namespace

TEST(UctovaOsnova, ItemKeyIsKAndTheAccountNumber)
{
    cUctovaOsnovaItem item;
    EXPECT_EQ(item.Key(), QStringLiteral("K"));
    item.setUcet(QStringLiteral("602000"));
    EXPECT_EQ(item.Key(), QStringLiteral("K602000"));
}

TEST(UctovaOsnova, AddRaisesNewRecordAndKeepsTheOrder)
{
    cUctovaOsnova chart;
    QStringList raised;
    QObject::connect(&chart, &cUctovaOsnova::NewRecord,
                     [&](std::shared_ptr<cUctovaOsnovaItem> item) { raised << item->Ucet(); });
    for (const QString& ucet : {QStringLiteral("602000"), QStringLiteral("211000"), QStringLiteral("311000")}) {
        const auto item = Account(ucet, QStringLiteral("Účet ") + ucet);
        chart.Add(item, item->Key());
    }
    EXPECT_EQ(raised, (QStringList{QStringLiteral("602000"), QStringLiteral("211000"), QStringLiteral("311000")}));
    EXPECT_EQ(accountingtest::Accounts(chart), raised);
    EXPECT_EQ(chart.Count(), 3);
}

TEST(UctovaOsnova, DuplicateKeyIsLoggedAndLeftOutWithoutNewRecord)
{
    cUctovaOsnova chart;
    int raised = 0;
    QObject::connect(&chart, &cUctovaOsnova::NewRecord, [&](std::shared_ptr<cUctovaOsnovaItem>) { ++raised; });
    chart.Add(Account(QStringLiteral("211000"), QStringLiteral("Pokladna")), QStringLiteral("K211000"));
    chart.Add(Account(QStringLiteral("211000"), QStringLiteral("Druhá pokladna")), QStringLiteral("k211000"));

    EXPECT_EQ(chart.Count(), 1);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(chart.Item(1)->Nazev(), QStringLiteral("Pokladna"));
    EXPECT_EQ(accountingtest::LogCount(QStringLiteral("KVRZaklad.cUctovaOsnova.Add: 457 - ")), 1);
    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
    EXPECT_EQ(kvrtest::prompt().shown()[0].title, QStringLiteral("Chyba"));
}

TEST(UctovaOsnova, ItemAndRemoveIgnoreWhatMatchesNothing)
{
    cUctovaOsnova chart;
    chart.Add(Account(QStringLiteral("211000"), QStringLiteral("Pokladna")), QStringLiteral("K211000"));
    chart.Add(Account(QStringLiteral("221000"), QStringLiteral("Bankovní účty")), QStringLiteral("K221000"));

    EXPECT_EQ(chart.Item(QStringLiteral("k221000"))->Ucet(), QStringLiteral("221000"));
    EXPECT_EQ(chart.Item(2)->Ucet(), QStringLiteral("221000"));
    EXPECT_EQ(chart.Item(3), nullptr);
    EXPECT_EQ(chart.Item(0), nullptr);
    EXPECT_EQ(chart.Item(QStringLiteral("K999999")), nullptr);

    chart.Remove(QStringLiteral("K999999"));
    chart.Remove(7);
    EXPECT_EQ(chart.Count(), 2);
    chart.Remove(QStringLiteral("K211000"));
    EXPECT_EQ(accountingtest::Accounts(chart), QStringList{QStringLiteral("221000")});
    chart.Clear();
    EXPECT_EQ(chart.Count(), 0);
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
}
