/*
 * Checks that rows depending on a settlement or an item disappear with it, and that a reading
 * without a stored item cannot be inserted. Fill writes the same set of rows for whichever
 * settlement it is given, and Rows adds up the five tables without a filter, so the tests compare
 * plain totals before and after a delete.
 */
#include "KVRVystupy/settlement/cVyuctovaniMeridla.h"
#include "KVRVystupy/settlement/cVyuctovaniOsoby.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozky.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozkyObdobi.h"
#include "KVRVystupy/settlement/cVyuctovaniPomery.h"
#include "KVRVystupy/tests/SettlementFixture.h"

using namespace settlementtest;

namespace {

class CascadeTest : public SettlementTest {
protected:
    // One item with a month and a reading, the coefficients and a tenant row of a settlement.
    void Fill(int settlement)
    {
        // The item has to be saved first: its months and readings are inserted only afterwards,
        // and the tenant row below takes item->ID(). A failed ASSERT_TRUE leaves Fill alone, and
        // the calling test continues.
        cVyuctovaniPolozky polozky;
        polozky.setConnection(connection);
        polozky.setVyuctovani(settlement);
        auto item = std::make_shared<cVyuctovaniPolozkyItem>();
        item->setPasport(3);
        item->setVyuctovani(settlement);
        auto month = std::make_shared<cVyuctovaniPolozkyObdobiItem>();
        month->setObdobi(QStringLiteral("202601"));
        item->Obdobi().Add(month, month->Key());
        auto reading = std::make_shared<cVyuctovaniMeridlaItem>();
        item->Meridla().Add(reading, reading->Key());
        ASSERT_TRUE(polozky.SaveData(QString(), item));
        item->Obdobi().QuickInsert(connection);
        item->Meridla().QuickInsert(connection);

        cVyuctovaniPomery pomery;
        pomery.setConnection(connection);
        pomery.setVyuctovani(settlement);
        pomery.VytvorPomery(QDate(2026, 1, 1), QDate(2026, 2, 1), 1);
        ASSERT_TRUE(pomery.SaveData());

        cVyuctovaniOsoby osoby;
        osoby.setConnection(connection);
        osoby.setVyuctovani(settlement);
        auto row = std::make_shared<cVyuctovaniOsobyItem>();
        row->setVyuctovani(settlement);
        row->setPolozka(item->ID());
        row->setObdobiOd(QStringLiteral("202601"));
        row->setObdobiDo(QStringLiteral("202601"));
        ASSERT_TRUE(osoby.SaveData(QString(), row));
    }

    int Rows()
    {
        return Count(QStringLiteral("VyuctovaniPolozky")) + Count(QStringLiteral("VyuctovaniPolozkyObdobi"))
            + Count(QStringLiteral("VyuctovaniMeridla")) + Count(QStringLiteral("VyuctovaniPomery"))
            + Count(QStringLiteral("VyuctovaniOsoby"));
    }
};

} // namespace

TEST_F(CascadeTest, DeletingASettlementLeavesNoRowOfItsRecords)
{
    Fill(vyuctovani);
    const int other = InsertVyuctovani();
    Fill(other);
    // One Fill gives six rows, two of them from VytvorPomery, so two settlements give 12 and
    // deleting one must leave 6.
    EXPECT_EQ(Rows(), 2 * (1 + 1 + 1 + 2 + 1));

    // The statement names only Vyuctovani. The second settlement is there to show that the delete
    // does not reach rows of others.
    Execute(QStringLiteral("DELETE * FROM Vyuctovani WHERE ID=%1;").arg(vyuctovani));
    EXPECT_EQ(Rows(), 1 + 1 + 1 + 2 + 1);
    EXPECT_EQ(Count(QStringLiteral("VyuctovaniPolozky"), QStringLiteral("Vyuctovani=%1").arg(vyuctovani)), 0);
}

TEST_F(CascadeTest, DeletingAnItemTakesItsMonthsAndReadings)
{
    Fill(vyuctovani);
    cVyuctovaniPolozky polozky;
    polozky.setConnection(connection);
    ASSERT_TRUE(polozky.LoadData(vyuctovani));
    ASSERT_TRUE(polozky.DeleteRecord(polozky.Item(1)->Key()));
    EXPECT_EQ(Count(QStringLiteral("VyuctovaniPolozkyObdobi")), 0);
    EXPECT_EQ(Count(QStringLiteral("VyuctovaniMeridla")), 0);
    // The tenant row names the deleted item in its Polozka, yet it is expected to stay, unlike the
    // months and readings.
    EXPECT_EQ(Count(QStringLiteral("VyuctovaniOsoby")), 1);
}

TEST_F(CascadeTest, AReadingOfNoStoredItemIsRefused)
{
    cVyuctovaniMeridla readings;
    readings.setConnection(connection);
    auto reading = std::make_shared<cVyuctovaniMeridlaItem>();
    readings.Add(reading, reading->Key());
    // This reading was never added to an item's Meridla, so no stored item stands behind it. The
    // count afterwards proves that the refusal left no row.
    EXPECT_ANY_THROW(readings.QuickInsert());
    EXPECT_EQ(Count(QStringLiteral("VyuctovaniMeridla")), 0);
}
