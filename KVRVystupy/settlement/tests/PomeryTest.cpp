/*
 * Checks the monthly coefficients of a settlement: VytvorPomery builds one for each month of a
 * span by a method number, Soucet adds them up, and SaveData and LoadData carry them through the
 * database. Building them needs no connection.
 */
#include "KVRVystupy/settlement/cVyuctovaniPomery.h"
#include "KVRVystupy/testsupport/SettlementFixture.h"

using namespace settlementtest;

namespace {

struct Case {
    QDate od;
    QDate to;
    int metoda;
    std::vector<float> weights;
    QString first;
};

QDate Day(int year, int month, int day = 1)
{
    return QDate(year, month, day);
}

class PomeryTest : public SettlementTest { };

} // namespace

TEST_F(PomeryTest, VytvorPomeryMakesOneWeightPerMonth)
{
    const std::vector<float> ones(12, 1.0f);
    // Method 32 weighs by calendar month, so a span from October starts with October's 8 and
    // reaches January's 19 in fourth place. From 15 January to 1 December there are 11 weights: a
    // twelfth step of a month would land on 15 December, past the end. An end before the start
    // gives none.
    const std::vector<Case> cases{
        {Day(2026, 1), Day(2026, 12), 32, {19, 16, 14, 9, 2, 0, 0, 0, 1, 8, 14, 17}, QStringLiteral("202601")},
        {Day(2026, 10), Day(2027, 3), 32, {8, 14, 17, 19, 16, 14}, QStringLiteral("202610")},
        {Day(2026, 1, 15), Day(2026, 12), 32, {19, 16, 14, 9, 2, 0, 0, 0, 1, 8, 14}, QStringLiteral("202601")},
        {Day(2026, 1), Day(2026, 12), 33, ones, QStringLiteral("202601")},
        {Day(2026, 1), Day(2026, 12), 1, ones, QStringLiteral("202601")},
        {Day(2026, 3), Day(2026, 2), 32, {}, QString()},
    };
    for (const Case& c : cases) {
        cVyuctovaniPomery pomery;
        pomery.setVyuctovani(9);
        pomery.VytvorPomery(c.od, c.to, c.metoda);
        ASSERT_EQ(pomery.Count(), int(c.weights.size())) << c.od.toString().toStdString();
        float sum = 0;
        for (int i = 0; i < pomery.Count(); ++i) {
            EXPECT_EQ(pomery.Item(i + 1)->Koeficient(), c.weights.at(i));
            EXPECT_EQ(pomery.Item(i + 1)->Vyuctovani(), 9);
            sum += c.weights.at(i);
        }
        EXPECT_EQ(pomery.Soucet(), sum);
        if (!c.first.isEmpty()) {
            EXPECT_EQ(pomery.Item(1)->Obdobi(), c.first);
        }
    }
}

TEST_F(PomeryTest, HeatingWeightsOfAYearAddUpToAHundred)
{
    cVyuctovaniPomery pomery;
    pomery.VytvorPomery(Day(2026, 1), Day(2026, 12), cVyuctovaniPomery::kMetodaVytapeni);
    EXPECT_EQ(pomery.Soucet(), 100.0f);
    EXPECT_EQ(pomery.ObdobiItem(QStringLiteral("202605"))->Koeficient(), 2.0f);
    // A month outside the span gives a null pointer, not an exception.
    EXPECT_FALSE(pomery.ObdobiItem(QStringLiteral("202701")));
}

TEST_F(PomeryTest, CoefficientsSurviveASaveAndAReloadAndAreUpdatedByTheirID)
{
    // Another settlement's coefficients in the same table first, so a search by position would miss.
    cVyuctovaniPomery other;
    other.setConnection(connection);
    other.setVyuctovani(InsertVyuctovani());
    other.VytvorPomery(Day(2025, 1), Day(2025, 12), 1);
    ASSERT_TRUE(other.SaveData());

    cVyuctovaniPomery pomery;
    pomery.setConnection(connection);
    pomery.setVyuctovani(vyuctovani);
    pomery.VytvorPomery(Day(2026, 1), Day(2026, 12), 32);
    pomery.Item(2)->setPoznamka(QStringLiteral("únor"));
    // This 4 is not kept: Mereno reads 0 after the reload.
    pomery.Item(3)->setMereno(4.0f);
    ASSERT_TRUE(pomery.SaveData());
    EXPECT_NE(pomery.Item(12)->ID(), 0);

    // The items have IDs by now, so the second save must update their rows. The total becomes 100
    // - 19 + 18 - 17 + 17.5 = 99.5.
    pomery.Item(12)->setKoeficient(17.5f);
    pomery.Item(1)->setKoeficient(18.0f);
    ASSERT_TRUE(pomery.SaveData());

    cVyuctovaniPomery again;
    again.setConnection(connection);
    ASSERT_TRUE(again.LoadData(vyuctovani));
    ASSERT_EQ(again.Count(), 12);
    EXPECT_EQ(again.Item(1)->Koeficient(), 18.0f);
    EXPECT_EQ(again.Item(12)->Koeficient(), 17.5f);
    EXPECT_EQ(again.Item(2)->Poznamka(), QStringLiteral("únor"));
    EXPECT_EQ(again.Item(3)->Mereno(), 0.0f);
    EXPECT_EQ(again.Soucet(), 99.5f);
    // Two settlements of 12 rows make 24, and one row has a note. An empty note is thus stored as
    // Null, and the second save added no rows.
    EXPECT_EQ(Count(QStringLiteral("VyuctovaniPomery"), QStringLiteral("Poznamka Is Null")), 23);
}
