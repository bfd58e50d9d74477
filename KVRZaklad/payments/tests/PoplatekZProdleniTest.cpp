// The legal basis, the rate and the least amount of the fee for late payment: the office's own,
// or the regulation in force.
#include "KVRZaklad/payments/cPoplatekZProdleni.h"

#include <gtest/gtest.h>

// Each of the three settings falls back on its own: the fourth case keeps the office's 2,5 and 0
// while the empty basis gives way to the regulation. Blank text counts as empty, and a minimum
// that is negative or no number gives 10.
TEST(PoplatekZProdleni, TheOfficesOwnBasisOrTheRegulationInForce)
{
    struct Case {
        const char* predpis;
        const char* promile;
        const char* minimum;
        const char* shownPredpis;
        const char* shownPromile;
        const char* shownMinimum;
        // The raw integer of the currency type holds ten-thousandths of a crown, so 12,50 is
        // 125000 and 10 is 100000.
        qint64 minimumRaw;
    };
    const Case cases[] = {
        {"", "", "", "nařízení vlády č. 351/2013 Sb.", "1", "10", 100000},
        {"  ", " ", " ", "nařízení vlády č. 351/2013 Sb.", "1", "10", 100000},
        {"nařízení vlády č. 999/2027 Sb.", "0,5", "12,50", "nařízení vlády č. 999/2027 Sb.", "0,5", "12,50", 125000},
        {"", "2,5", "0", "nařízení vlády č. 351/2013 Sb.", "2,5", "0", 0},
        {"", "", "abc", "nařízení vlády č. 351/2013 Sb.", "1", "10", 100000},
        {"", "", "-5", "nařízení vlády č. 351/2013 Sb.", "1", "10", 100000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minimum);
        const cPoplatekZProdleni poplatek(QString::fromUtf8(c.predpis), QString::fromUtf8(c.promile), QString::fromUtf8(c.minimum));
        EXPECT_EQ(poplatek.Predpis(), QString::fromUtf8(c.shownPredpis));
        EXPECT_EQ(poplatek.Promile(), QString::fromUtf8(c.shownPromile));
        EXPECT_EQ(poplatek.Minimum().raw(), c.minimumRaw);
        // The explanation has to agree with the getters, so the expected phrases are built from
        // what they return; the minimum is compared with the text of the case.
        const QString vyklad = poplatek.Vyklad();
        EXPECT_TRUE(vyklad.contains(QStringLiteral("Jeho výši stanoví %1;").arg(poplatek.Predpis()))) << vyklad.toStdString();
        EXPECT_TRUE(vyklad.contains(QStringLiteral("za každý den prodlení %1 promile").arg(poplatek.Promile())));
        EXPECT_TRUE(vyklad.contains(QStringLiteral("nejméně však %1 Kč za každý i započatý měsíc prodlení.")
                                        .arg(QString::fromUtf8(c.shownMinimum))))
            << vyklad.toStdString();
        EXPECT_FALSE(vyklad.contains(QStringLiteral("142/1994")));
    }
    EXPECT_EQ(cPoplatekZProdleni::VychoziMinimum(), QStringLiteral("10"));
}

TEST(PoplatekZProdleni, TheOptionsTakeAMinimumOnlyAsAnAmount)
{
    // Blank text passes because the constructor then takes the default of 10, and zero passes as a
    // real amount. A unit or a dash after the number is refused, and so is a negative amount.
    for (const char* platne : {"", " ", "25", "12,50", "0"})
        EXPECT_TRUE(cPoplatekZProdleni::PlatneMinimum(QString::fromUtf8(platne))) << platne;
    for (const char* chybne : {"30 Kč", "30,-", "-10", "abc"})
        EXPECT_FALSE(cPoplatekZProdleni::PlatneMinimum(QString::fromUtf8(chybne))) << chybne;
}
