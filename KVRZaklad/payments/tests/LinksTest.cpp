// Payments and their links to prescriptions: stored, read back, inserted in bulk and the
// amounts still due recomputed.
#include "KVRZaklad/payments/cPredpisyPlatby.h"
#include "KVRZaklad/payments/cPrijatePlatby.h"
#include "KVRZaklad/payments/tests/PaymentsFixture.h"
#include "KVRdata/access/AdoConnection.h"
#include "platform/core/jet/Database.h"
#include "platform/core/vb/VbConvert.h"

#include <QDate>

using paymentstest::Kc;

namespace {

using paymentstest::M;

// Builds link items in memory, writes them with QuickInsert and lets AktualizujPredpisy recompute
// what the prescriptions still owe, then checks the outcome in the database. The two calls are
// separate steps: QuickInsert stores the rows, and the recomputation afterwards counts what is
// stored. Expected amounts follow from the prescription's total less its links.
class LinksTest : public paymentstest::PaymentsTest {
protected:
    // The item is created by the collection, filled, and only then added, because Add takes the
    // key from the item itself. The returned pointer is the same item the collection holds, so a
    // test can inspect it after an insert.
    cPredpisyPlatby::TypedPtr NewLink(cPredpisyPlatby& links, int predpis, int platba, double uhrada,
                                      const QString& poznamka = QString())
    {
        auto link = links.CreateItem();
        link->setPredpis(predpis);
        link->setPlatba(platba);
        link->setUhrada(Kc(uhrada));
        link->setPoznamka(poznamka);
        links.Add(link, link->Key());
        return link;
    }
};

TEST_F(LinksTest, PaymentIsStoredAndReadBackWithItsLinks)
{
    cPrijatePlatby platby;
    platby.setConnection(connection);
    auto platba = platby.CreateItem(QStringLiteral("úhrada nájemného"), QStringLiteral("Jana Malá"));
    EXPECT_EQ(platba->Mena(), QStringLiteral("CZK"));
    platba->setNajemnikID(ids.novak);
    platba->setDatum(QDate(2026, 3, 5));
    platba->setObdobi(M);
    platba->setCastka(Kc(1234.5));
    const int predpis = InsertPredpis(ids.novak, M, 2000, 2000);
    // The payment has no ID yet, so the link is built with payment 0; SaveData below has to put
    // the new ID into it.
    NewLink(*platba->PredpisyPlatby(), predpis, 0, 1234.5, QStringLiteral("hotově"));
    ASSERT_TRUE(platby.SaveData(QString(), platba));
    ASSERT_NE(platba->ID(), 0);
    EXPECT_EQ(platba->PredpisyPlatby()->Item(1)->Platba(), platba->ID());
    ASSERT_TRUE(platba->PredpisyPlatby()->QuickInsert());
    ASSERT_TRUE(platba->PredpisyPlatby()->AktualizujPredpisy());
    // 2000 due less the stored link of 1234.5 leaves 765.5.
    EXPECT_EQ(KUhrade(predpis), Kc(765.5));

    // A second collection is used so that the values checked come from the database and not from
    // the items still in memory.
    cPrijatePlatby znovu;
    znovu.setConnection(connection);
    ASSERT_TRUE(znovu.LoadData(platba->ID(), 0, 0, 0));
    ASSERT_EQ(znovu.Count(), 1);
    auto loaded = znovu.Item(1);
    EXPECT_EQ(loaded->Castka(), Kc(1234.5));
    EXPECT_EQ(loaded->Popis(), QStringLiteral("úhrada nájemného"));
    EXPECT_TRUE(loaded->VS().isEmpty());
    // A symbol that was never set is stored as NULL, although the loaded item shows it as an empty
    // string.
    EXPECT_TRUE(Scalar(QStringLiteral("SELECT VS FROM PrijatePlatby WHERE ID=%1;").arg(platba->ID())).isNull());
    ASSERT_EQ(loaded->PredpisyPlatby()->Count(), 1);
    // The note travels with a bulk-inserted link.
    EXPECT_EQ(loaded->PredpisyPlatby()->Item(1)->Poznamka(), QStringLiteral("hotově"));
    // The Pohoda flag marks the record changed like every other setter.
    EXPECT_FALSE(loaded->Changed());
    loaded->setImportZelor(true);
    EXPECT_TRUE(loaded->Changed());
    EXPECT_EQ(znovu.PocetDokladuSIPO(QStringLiteral("x' OR 1=1 --")), 0);
}

TEST_F(LinksTest, LoadByPrescriptionPaymentOrBoth)
{
    const int p1 = InsertPredpis(ids.novak, M, 500, 500);
    const int p2 = InsertPredpis(ids.novak, M, 500, 500);
    const int a = InsertPlatba(ids.novak, M, 100);
    const int b = InsertPlatba(ids.novak, M, 100);
    InsertLink(p1, a, 100);
    InsertLink(p1, b, 100);
    InsertLink(p2, a, 100);
    // A 0 leaves that side out of the filter; two IDs must both match. Payment a is linked to p1
    // and p2, so {0, a} finds 2, while {p2, b} finds none and the load still succeeds.
    const struct {
        int predpis, platba, count;
    } cases[] = {{p1, 0, 2}, {0, a, 2}, {p1, a, 1}, {p2, b, 0}};
    for (const auto& c : cases) {
        cPredpisyPlatby links;
        links.setConnection(connection);
        ASSERT_TRUE(links.LoadData(c.predpis, c.platba));
        EXPECT_EQ(links.Count(), c.count) << c.predpis << "/" << c.platba;
    }
    cPredpisyPlatby none;
    none.setConnection(connection);
    // With neither ID there is nothing to filter by, and the load reports failure instead of
    // reading every link.
    EXPECT_FALSE(none.LoadData(0, 0));
}

TEST_F(LinksTest, QuickInsertIsAllOrNothingAndLeavesItemsNew)
{
    const int predpis = InsertPredpis(ids.novak, M, 500, 500);
    const int platba = InsertPlatba(ids.novak, M, 100);
    cPredpisyPlatby links;
    links.setConnection(connection);
    auto first = NewLink(links, predpis, platba, 100);
    NewLink(links, predpis, platba, 50);
    ASSERT_TRUE(links.QuickInsert());
    EXPECT_EQ(Count(QStringLiteral("PredpisyPlatby")), 2);
    // The bulk insert does not write IDs back, so the items still count as new and a second
    // QuickInsert tries to insert them again.
    EXPECT_TRUE(first->NewRecord());
    EXPECT_EQ(first->ID(), 0);
    ASSERT_TRUE(links.AktualizujPredpisy());
    EXPECT_EQ(KUhrade(predpis), Kc(350));

    // The same RowGUIDs again break the unique index at the second row: the first is undone.
    auto database = connection->Connection()->database();
    // The trigger refuses just the link of 50, which is the second one added.
    ASSERT_TRUE(database->executeNative(QStringLiteral(
        "CREATE TRIGGER refuse BEFORE INSERT ON PredpisyPlatby WHEN NEW.Uhrada = 50 BEGIN SELECT RAISE(ABORT, 'x'); END;")));
    EXPECT_FALSE(links.QuickInsert());
    EXPECT_EQ(Count(QStringLiteral("PredpisyPlatby")), 2);
    EXPECT_EQ(database->transactionDepth(), 0);
}

TEST_F(LinksTest, AktualizujPredpisyWithoutLinksLeftRestoresTheTotal)
{
    const int predpis = InsertPredpis(ids.novak, M, 500, 120);
    cPredpisyPlatby links;
    links.setConnection(connection);
    // This link is never inserted; it merely names the prescription to recompute. With no stored
    // rows the paid sum is 0, so the due goes from 120 back to the total of 500.
    NewLink(links, predpis, 0, 0);
    ASSERT_TRUE(links.AktualizujPredpisy());
    EXPECT_EQ(KUhrade(predpis), Kc(500));
}

} // namespace
