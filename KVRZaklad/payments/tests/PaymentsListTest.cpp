// Loading payments with a filter and an order, the payments of one prescription, the lookup of
// Pohoda documents and the save of only the new payments.
#include "KVRZaklad/payments/cPrijatePlatby.h"
#include "KVRZaklad/payments/tests/PaymentsFixture.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/testsupport/TestHome.h"

using paymentstest::Kc;

namespace {

using paymentstest::M;

// Three payments tell the cases apart: `a` is Novák's 300 with symbol 111, `b` Dvořák's 100 with
// symbol 222, and `c` Novák's 200 in the next period without a symbol.
class PaymentsListTest : public paymentstest::PaymentsTest {
protected:
    void SetUp() override
    {
        // The base has to run first, as the inserts below use its `connection` and `ids`.
        PaymentsTest::SetUp();
        platby.setConnection(connection);
        a = InsertPlatba(ids.novak, M, 300, QStringLiteral("111"));
        b = InsertPlatba(ids.dvorak, M, 100, QStringLiteral("222"));
        c = InsertPlatba(ids.novak, QStringLiteral("202604"), 200);
    }
    // Gives the IDs in the collection's own order, so comparing them checks the sorting as well as
    // the selection.
    QList<int> Held() const
    {
        QList<int> held;
        for (const auto& item : platby)
            held << item->ID();
        return held;
    }
    cPrijatePlatby platby;
    int a = 0, b = 0, c = 0;
};

// The order may be a whole ORDER BY clause or a bare column. In the text filter `c` drops out for
// want of a symbol, and `VS DESC` puts 222 before 111, hence `b`, `a`.
TEST_F(PaymentsListTest, FilterAndOrderGoThroughTheRestrictedLanguage)
{
    const struct {
        const char* name;
        int najemnik;
        QString filter, sort;
        bool ok;
        QList<int> expected;
    } cases[] = {
        {"payer", ids.novak, QString(), QStringLiteral("ORDER BY sqlPrijatePlatby.Castka DESC;"), true, {a, c}},
        {"filter and order", 0, QStringLiteral("Castka >= 200"), QStringLiteral("Castka"), true, {c, a}},
        {"text filter", 0, QStringLiteral("VS = '222' Or VS Like '11%'"), QStringLiteral("VS DESC"), true, {b, a}},
        {"a statement in the filter", 0, QStringLiteral("1=1; DELETE FROM PrijatePlatby"), QString(), false, {}},
        {"a subquery in the filter", 0, QStringLiteral("ID In (SELECT ID FROM Predpisy)"), QString(), false, {}},
        {"an unknown column", 0, QStringLiteral("Heslo = 'x'"), QString(), false, {}},
        {"an expression in the order", 0, QString(), QStringLiteral("ORDER BY (SELECT 1)"), false, {}},
    };
    for (const auto& test : cases) {
        // Emptied before each case, so that rows held from the previous one cannot pass for a
        // result of this one.
        platby.Clear();
        kvrtest::prompt().clear();
        EXPECT_EQ(platby.LoadData(0, 0, test.najemnik, 0, test.filter, test.sort), test.ok) << test.name;
        EXPECT_EQ(Held(), test.expected) << test.name;
        // A refused load must tell the user, and an accepted one must stay silent.
        EXPECT_EQ(kvrtest::prompt().texts().isEmpty(), test.ok) << test.name;
    }
    // All three rows are still there, so the DELETE typed into the filter did not run.
    EXPECT_EQ(Count(QStringLiteral("PrijatePlatby")), 3);
}

TEST_F(PaymentsListTest, PaymentsOfAPrescriptionCarryTheirPart)
{
    const int predpis = InsertPredpis(ids.novak, M, 1000, 600);
    InsertLink(predpis, a, 250);
    InsertLink(predpis, c, 150);
    int cleared = 0;
    platby.Cleared.Connect([&] { ++cleared; });
    platby.setEnableEvents(false);
    ASSERT_TRUE(platby.NactiPrirazenePredpisy(predpis));
    ASSERT_EQ(platby.Count(), 2);
    // `Platba` is the part linked to this prescription, 250, not the payment's full 300.
    EXPECT_EQ(platby.FindItem(a)->Platba(), Kc(250));
    EXPECT_EQ(platby.FindItem(c)->Platba(), Kc(150));
    // No prescription has this ID: that is a successful load of nothing, and it replaces the two
    // payments held before.
    ASSERT_TRUE(platby.NactiPrirazenePredpisy(predpis + 1));
    EXPECT_EQ(platby.Count(), 0);
}

TEST_F(PaymentsListTest, PohodaLookupSeesTheTableAsOpenedUntilClosed)
{
    passporttest::Execute(*connection,
                          QStringLiteral("UPDATE PrijatePlatby SET PohodaUhrada = 77, Datum = #03/10/2026# WHERE ID=%1;").arg(a));
    passporttest::Execute(*connection, QStringLiteral("UPDATE PrijatePlatby SET Datum = #03/10/2026# WHERE ID=%1;").arg(b));
    const QDate den(2026, 3, 10);
    EXPECT_TRUE(platby.NajdiPlatbuPohoda(77, den));
    EXPECT_FALSE(platby.NajdiPlatbuPohoda(77, QDate(2027, 3, 10)));   // row 77 of another year's file
    EXPECT_FALSE(platby.NajdiPlatbuPohoda(78, den));
    passporttest::Execute(*connection, QStringLiteral("UPDATE PrijatePlatby SET PohodaUhrada = 78 WHERE ID=%1;").arg(b));
    // Row `b` now carries 78, but the lookup still answers from the table as opened by the first
    // call. Only `CloseTempData` makes the next call read it anew.
    EXPECT_FALSE(platby.NajdiPlatbuPohoda(78, den));
    platby.CloseTempData();
    EXPECT_TRUE(platby.NajdiPlatbuPohoda(78, den));
}

TEST_F(PaymentsListTest, BatchSaveOfOnlyTheNewPaymentsGivesThemTheirIDs)
{
    ASSERT_TRUE(platby.LoadData(a, 0, 0, 0));
    // Changed in memory only; the stored amount must still be 300 after a save limited to new
    // payments.
    platby.Item(1)->setCastka(Kc(999));
    auto sipo = platby.CreateItem(QStringLiteral("SIPO"));
    sipo->setCastka(Kc(50));
    sipo->setDoklad(QStringLiteral("S1"));
    platby.Add(sipo, sipo->Key());

    ASSERT_TRUE(platby.SaveData(QString(), nullptr, true, true));

    // The save writes the new ID into the very item that was added, so the pointer held here sees
    // it.
    EXPECT_NE(sipo->ID(), 0);
    EXPECT_EQ(vb::CCur(Scalar(QStringLiteral("SELECT Castka FROM PrijatePlatby WHERE ID=%1;").arg(a))), Kc(300));
    EXPECT_EQ(platby.PocetDokladuSIPO(QStringLiteral("S1")), 1);
}

} // namespace
