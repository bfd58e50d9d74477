// The header values of hot water and meters as the clerk types them: the heat split by the
// chosen rounding, the rates when a divisor is 0, the complementing percentages, the meter
// costs from price and quantity or the price from the costs.
#include "KVRVystupy/settlement/VyuctovaniHodnoty.h"
#include "KVRVystupy/settlement/cVyuctovaniItem.h"

#include <gtest/gtest.h>

using namespace VyuctovaniHodnoty;

namespace {

vb::Currency HodnotyKc(const char* text)
{
    return *vb::Currency::fromText(QString::fromLatin1(text));
}

double HodnotyD(vb::Currency value)
{
    return value.toDouble();
}

} // namespace

TEST(VyuctovaniHodnoty, TheHotWaterHeaderFollowsPriceQuantityPercentageAndRounding)
{
    const struct {
        const char* cena;
        float gj;
        float procent;
        int mist;
        float plocha;
        float namery;
        double teplo, zakladni, spotrebni, m2, m3;
    } cases[] = {
        {"300", 120, 30, 1, 600, 400, 36000, 10800, 25200, 18, 63},
        {"300", 120, 30, 1, 0, 0, 36000, 10800, 25200, 0, 0},
        {"4115", 1, 30, 0, 0, 0, 4115, 1235, 2880, 0, 0},
        {"4115", 1, 30, 1, 0, 0, 4115, 1234.5, 2880.5, 0, 0},
        {"4115", 1, 30, 2, 0, 0, 4115, 1234.5, 2880.5, 0, 0},
        // A negative heat cost gives negative components, halves away from zero.
        {"-4115", 1, 30, 0, 0, 0, -4115, -1235, -2880, 0, 0},
    };
    for (const auto& c : cases) {
        cVyuctovaniItem h;
        h.setZakladni_cena_teplo(HodnotyKc(c.cena));
        h.setMnozstvi_teplo(c.gj);
        h.setZakladni_slozka_teplo(c.procent);
        h.setZapocitatelna_plocha(c.plocha);
        h.setPomerove_namery(c.namery);
        h.setZakladni_cena_voda(HodnotyKc("50"));
        h.setMnozstvi_vody(10);
        HlavniHodnotyTUV(h, c.mist);
        EXPECT_EQ(HodnotyD(h.Naklady_teplo()), c.teplo) << c.cena << " " << c.mist;
        EXPECT_EQ(HodnotyD(h.Zakladni_slozka()), c.zakladni) << c.cena << " " << c.mist;
        EXPECT_EQ(HodnotyD(h.Spotrebni_slozka()), c.spotrebni) << c.cena << " " << c.mist;
        EXPECT_EQ(HodnotyD(h.Zakladni_slozka_m2()), c.m2);
        EXPECT_EQ(HodnotyD(h.Spotrebni_slozka_m3()), c.m3);
        EXPECT_EQ(HodnotyD(h.Naklady_voda()), 500.0);
        EXPECT_EQ(HodnotyD(h.Merne_naklady_voda()), c.namery != 0 ? 1.25 : 0.0);
        EXPECT_EQ(HodnotyD(h.Naklady()), c.teplo + 500.0);
        EXPECT_FALSE(h.AllowChangeEvent());
    }
}

TEST(VyuctovaniHodnoty, ThePercentagesComplementEachOtherAndAnnounceWhatChanged)
{
    cVyuctovaniItem h;
    h.setZakladni_cena_teplo(HodnotyKc("300"));
    h.setMnozstvi_teplo(120);
    QStringList announced;
    h.PropertyChanged.Connect([&announced](const QString& name) { announced << name; });
    ZakladniSlozkaTUV(h, 25, 1);
    EXPECT_EQ(h.Spotrebni_slozka_teplo(), 75.0f);
    EXPECT_EQ(HodnotyD(h.Zakladni_slozka()), 9000.0);
    EXPECT_TRUE(announced.contains(QStringLiteral("Spotrebni_slozka_teplo")));
    EXPECT_TRUE(announced.contains(QStringLiteral("Naklady")));
    SpotrebniSlozkaTUV(h, 80, 1);
    EXPECT_EQ(h.Zakladni_slozka_teplo(), 20.0f);
    // Above 100 is taken as typed: the complement goes negative.
    ZakladniSlozkaTUV(h, 120, 1);
    EXPECT_EQ(h.Spotrebni_slozka_teplo(), -20.0f);
    EXPECT_EQ(HodnotyD(h.Spotrebni_slozka()), -7200.0);
}

TEST(VyuctovaniHodnoty, MeterCostsComeFromPriceAndQuantityOrThePriceFromTheCosts)
{
    {
        cVyuctovaniItem h;
        h.setPomerove_namery(50);
        MnozstviMeridla(h, 100);
        CenaMeridla(h, HodnotyKc("12.5"));
        EXPECT_EQ(HodnotyD(h.Naklady_voda()), 1250.0);
        EXPECT_EQ(HodnotyD(h.Zakladni_cena_voda()), 12.5);
        EXPECT_EQ(HodnotyD(h.Merne_naklady_voda()), 25.0);
        EXPECT_EQ(HodnotyD(h.NaJednotku()), 12.5);
        EXPECT_EQ(HodnotyD(h.Naklady()), 1250.0);
        // New costs typed while price and quantity stand go back to their product.
        NakladyMeridla(h, HodnotyKc("999"));
        EXPECT_EQ(HodnotyD(h.Naklady_voda()), 1250.0);
        // A price of 0 typed over the costs leaves them.
        CenaMeridla(h, vb::Currency());
        EXPECT_EQ(HodnotyD(h.Naklady_voda()), 1250.0);
        EXPECT_EQ(HodnotyD(h.Naklady()), 1250.0);
    }
    {
        cVyuctovaniItem h;
        h.setPomerove_namery(3);
        MnozstviMeridla(h, 3);
        NakladyMeridla(h, HodnotyKc("100"));
        EXPECT_EQ(HodnotyD(h.Zakladni_cena_voda()), 33.33);
        EXPECT_EQ(HodnotyD(h.Merne_naklady_voda()), 33.3333);
        EXPECT_EQ(HodnotyD(h.Naklady()), 100.0);
    }
    {
        // Quantity 0: neither is derived from the other; the units' consumption 0 gives 0.
        cVyuctovaniItem h;
        NakladyMeridla(h, HodnotyKc("100"));
        CenaMeridla(h, HodnotyKc("7"));
        EXPECT_EQ(HodnotyD(h.Naklady_voda()), 100.0);
        EXPECT_EQ(HodnotyD(h.Zakladni_cena_voda()), 7.0);
        EXPECT_EQ(HodnotyD(h.Merne_naklady_voda()), 0.0);
    }
}
