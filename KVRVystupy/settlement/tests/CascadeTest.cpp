/*
 * Checks against the fixture's database that deleting a settlement, or one of its items, also
 * removes the rows that depend on it, and that a meter reading whose item was never stored is
 * refused. Fill writes a settlement's rows; Rows and Count read back what is left.
 */
#include "KVRVystupy/settlement/cVyuctovaniMeridla.h"
#include "KVRVystupy/settlement/cVyuctovaniMeridlaItem.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozky.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozkyObdobi.h"
#include "KVRVystupy/testsupport/SettlementFixture.h"

using namespace settlementtest;

namespace {

class CascadeTest : public SettlementTest { };

} // namespace

TEST_F(CascadeTest, DeletingASettlementLeavesNoRowOfItsRecords)
{
    Fill(vyuctovani);
    const int other = InsertVyuctovani();
    Fill(other);
    // Six rows are expected for each settlement, 12 for the two. The delete must bring this to 6,
    // so the other settlement stays whole.
    EXPECT_EQ(Rows(), 2 * (1 + 1 + 1 + 2 + 1));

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
    // The persons row does not go with the item.
    EXPECT_EQ(Count(QStringLiteral("VyuctovaniOsoby")), 1);
}

TEST_F(CascadeTest, AReadingOfNoStoredItemIsRefused)
{
    cVyuctovaniMeridla readings;
    readings.setConnection(connection);
    auto reading = std::make_shared<cVyuctovaniMeridlaItem>();
    readings.Add(reading, reading->Key());
    EXPECT_ANY_THROW(readings.QuickInsert());
    EXPECT_EQ(Count(QStringLiteral("VyuctovaniMeridla")), 0);
}
