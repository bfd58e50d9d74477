// The legal basis and the rate of the fee for late payment: the office's own, or the regulation in force.
#include "KVRZaklad/payments/cPoplatekZProdleni.h"

#include <gtest/gtest.h>

TEST(PoplatekZProdleni, TheOfficesOwnBasisOrTheRegulationInForce)
{
    struct Case {
        const char* predpis;
        const char* promile;
        const char* shownPredpis;
        const char* shownPromile;
    };
    const Case cases[] = {
        {"", "", "nařízení vlády č. 351/2013 Sb.", "1"},
        {"  ", " ", "nařízení vlády č. 351/2013 Sb.", "1"},
        {"nařízení vlády č. 999/2027 Sb.", "0,5", "nařízení vlády č. 999/2027 Sb.", "0,5"},
        {"", "2,5", "nařízení vlády č. 351/2013 Sb.", "2,5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.predpis);
        const cPoplatekZProdleni poplatek(QString::fromUtf8(c.predpis), QString::fromUtf8(c.promile));
        EXPECT_EQ(poplatek.Predpis(), QString::fromUtf8(c.shownPredpis));
        EXPECT_EQ(poplatek.Promile(), QString::fromUtf8(c.shownPromile));
        const QString vyklad = poplatek.Vyklad();
        EXPECT_TRUE(vyklad.contains(QStringLiteral("Jeho výši stanoví %1;").arg(poplatek.Predpis()))) << vyklad.toStdString();
        EXPECT_TRUE(vyklad.contains(QStringLiteral("za každý den prodlení %1 promile").arg(poplatek.Promile())));
        EXPECT_FALSE(vyklad.contains(QStringLiteral("142/1994")));
    }
}
