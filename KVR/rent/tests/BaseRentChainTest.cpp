// The base-rent chain on the texts of the dialog's boxes, without a screen: the worked example
// to the haléř, negative percentages, typed amounts, boxes without a number skipped or counted
// as 0, the rent in whole crowns half away from zero, and the period of a start date.
#include "KVR/rent/cNajemZakladniVypocet.h"
#include "KVR/testsupport/TestTexts.h"

#include <gtest/gtest.h>

namespace {

using V = cNajemZakladniVypocet;

// The boxes of the worked example before any step ran.
V ChainExample()
{
    // Adjustments sit at 0 for quality, 1 for position and 2 for the surcharge, the order of the
    // crown amounts too. Traced: 20,00 × 1,05 = 21,00 a metre, × 50,50 m2 = 1 060,50.
    V v;
    v.KoefRustu = QStringLiteral("1,05");
    v.NajemM2Old = QStringLiteral("20,00");
    v.Plocha = QStringLiteral("50,50");
    v.Uprava[0] = QStringLiteral("10");
    v.Uprava[1] = QStringLiteral("4");
    v.Uprava[2] = QStringLiteral("0");
    return v;
}

QStringList ChainResults(const V& v)
{
    // The order matches the expected lists in the table below. UpravaKC[3] is the total of the
    // three adjustments, not a fourth one.
    return {v.NajemM2, v.NajemZaklad, v.UpravaKC[0], v.UpravaKC[1], v.UpravaKC[2], v.UpravaKC[3], v.Najemne};
}

QString Grouped(const char* text)
{
    // Digit grouping as the regional number format writes it.
    return QString::fromUtf8(text).replace(u' ', V::DveDesetiny(1000.0).at(1));
}

} // namespace

// Each row prepares the boxes, runs one step of the chain and compares seven boxes at once, so a
// box that the step should have left alone is checked together with those it fills.
TEST(BaseRentChain, StepsFromTheirTriggersAsATable)
{
    struct Case {
        const char* what;
        std::function<void(V&)> prepare;
        std::function<void(V&)> run;
        QStringList expected;   // rate, base, three amounts, total, rent
    };
    const auto example = [](V& v) { v = ChainExample(); };
    // Starts from a finished calculation, so that a row can alter one box and show which results a
    // later step replaces and which it keeps.
    const auto after = [](V& v) {
        v = ChainExample();
        v.VypoctiNajemM2();
    };
    // In the first row quality is deducted and position added: -106,05 + 42,42 + 0,00 = -63,63,
    // and 1 060,50 - 63,63 = 996,87 gives 997,00. In the second, -5 % of 1 060,50 is -53,025,
    // rounded to -53,03, and the total falls to -159,08.
    const std::vector<Case> cases{
        {"the worked example", example, [](V& v) { v.VypoctiNajemM2(); },
         {"21,00", "1 060,50", "106,05", "42,42", "0,00", "-63,63", "997,00"}},
        {"a negative position", [](V& v) { v = ChainExample(); v.Uprava[1] = QStringLiteral("-5"); },
         [](V& v) { v.VypoctiNajemM2(); }, {"21,00", "1 060,50", "106,05", "-53,03", "0,00", "-159,08", "901,00"}},
        {"a typed position amount keeps its percentage out",
         [&](V& v) { after(v); v.UpravaKC[1] = QStringLiteral("100"); }, [](V& v) { v.VypoctiUpravyCelkem(); },
         {"21,00", "1 060,50", "106,05", "100", "0,00", "-6,05", "1 054,00"}},
        {"a percentage changed recomputes its row alone",
         [&](V& v) { after(v); v.UpravaKC[1] = QStringLiteral("100"); v.Uprava[0] = QStringLiteral("20"); },
         [](V& v) { v.VypoctiUpravyKC(V::Kvalita); }, {"21,00", "1 060,50", "212,10", "100", "0,00", "-112,10", "948,00"}},
        {"no coefficient keeps the rate and goes on", [](V& v) { v = ChainExample(); v.KoefRustu.clear(); v.NajemM2 = "25"; },
         [](V& v) { v.VypoctiNajemM2(); }, {"25", "1 262,50", "126,25", "50,50", "0,00", "-75,75", "1 187,00"}},
        {"no floor area stops the chain at the base",
         [&](V& v) { after(v); v.Plocha.clear(); v.NajemM2 = "30"; }, [](V& v) { v.VypoctiNajemZaklad(); },
         {"30", "1 060,50", "106,05", "42,42", "0,00", "-63,63", "997,00"}},
        {"a percentage without a number keeps its amount",
         [&](V& v) { after(v); v.Uprava[1] = QStringLiteral("x"); v.NajemM2 = "22"; }, [](V& v) { v.VypoctiNajemZaklad(); },
         {"22", "1 111,00", "111,10", "42,42", "0,00", "-68,68", "1 042,00"}},
        {"an amount without a number is left out of the total",
         [&](V& v) { after(v); v.UpravaKC[0].clear(); }, [](V& v) { v.VypoctiUpravyCelkem(); },
         {"21,00", "1 060,50", "", "42,42", "0,00", "42,42", "1 103,00"}},
        {"a base without a number counts 0 in the rent", [](V& v) { v.UpravaKC[3] = QStringLiteral("12,50"); },
         [](V& v) { v.VypoctiZakladniNajemne(); }, {"", "", "", "", "", "12,50", "13,00"}},
        {"the rent rounds halves away from zero", [](V& v) { v.NajemZaklad = "0"; v.UpravaKC[3] = QStringLiteral("-0,50"); },
         [](V& v) { v.VypoctiZakladniNajemne(); }, {"", "0", "", "", "", "-0,50", "-1,00"}},
        {"a surcharge is added", [](V& v) { v = ChainExample(); v.Uprava[2] = QStringLiteral("2,5"); },
         [](V& v) { v.VypoctiNajemM2(); }, {"21,00", "1 060,50", "106,05", "42,42", "26,51", "-37,12", "1 023,00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh object for each row means that boxes a row does not prepare are empty. The row
        // with a total of 12,50 and no base relies on this: 0 + 12,50 rounds to 13,00.
        V v;
        c.prepare(v);
        c.run(v);
        QStringList expected;
        for (const QString& text : c.expected)
            expected << Grouped(text.toUtf8().constData());
        EXPECT_EQ(ChainResults(v), expected);
    }
    // The percentages themselves never change.
    V v = ChainExample();
    v.VypoctiNajemM2();
    EXPECT_EQ(v.Uprava[1], QStringLiteral("4"));
}

TEST(BaseRentChain, ReadsNumbersAsTheBoxesShowThemAndPeriodsOfDates)
{
    EXPECT_TRUE(V::JeCislo(V::DveDesetiny(1234567.5)));
    // An amount written with grouping and a decimal comma must read back unchanged, since the
    // chain takes its input from texts it has written itself.
    EXPECT_EQ(V::Castka(V::DveDesetiny(1234567.5)), vb::Currency::fromDouble(1234567.5));
    EXPECT_FALSE(V::JeCislo(QString()));
    EXPECT_FALSE(V::JeCislo(QStringLiteral("  ")));
    EXPECT_FALSE(V::JeCislo(QStringLiteral("12a")));
    // A text that is no number reads as 0, so code that must tell an empty box from a zero one has
    // to ask JeCislo first.
    EXPECT_EQ(V::Single(QStringLiteral("abc")), 0.0f);
    EXPECT_EQ(V::Castka(QString()), vb::Currency());
    EXPECT_EQ(V::Cislo(1.05f), QStringLiteral("1,05"));
    EXPECT_EQ(V::Cislo(-5.0f), QStringLiteral("-5"));
    // The period is year and month, so the day is dropped. The second argument comes back when the
    // first is no date; 31.2.2025 counts as none because February has no such day.
    EXPECT_EQ(V::Obdobi(QStringLiteral("15.3.2025"), QStringLiteral("x")), QStringLiteral("202503"));
    EXPECT_EQ(V::Obdobi(QString(), QStringLiteral("x")), QStringLiteral("x"));
    EXPECT_EQ(V::Obdobi(QStringLiteral("31.2.2025"), QString()), QString());
}

// A percentage of the base to the haléř in decimal: 2 000,10 × 5 % is 100,005, half away 100,01.
TEST(BaseRentChain, APercentageAmountIsComputedInDecimal)
{
    V v;
    v.NajemZaklad = Grouped("2 000,10");
    v.Uprava[V::Poloha] = QStringLiteral("5");
    v.Uprava[V::Kvalita] = QStringLiteral("-5");
    // Just the position row is computed here, from a base given as text with grouping: the rest of
    // the chain need not have run.
    v.VypoctiUpravyKC(V::Poloha);
    EXPECT_EQ(v.UpravaKC[V::Poloha], QStringLiteral("100,01"));
    EXPECT_EQ(V::Procento(vb::Currency::fromDouble(2000.1), QStringLiteral("-5")), vb::Currency::fromDouble(-100.01));
    EXPECT_EQ(V::Procento(vb::Currency::fromDouble(1060.5), QStringLiteral("12,5")), vb::Currency::fromDouble(132.56));
}

// What a box may hold: the first box out of sense names itself; empty and 0 boxes pass.
TEST(BaseRentChain, BoxesOutOfSenseAreNamed)
{
    struct Case {
        const char* what;
        std::function<void(V&)> set;
        const char* refused;
    };
    // An empty text in the last column stands for boxes that pass. The row with a position of -5 %
    // also sets its crown amount to -53,03, because the 42,42 left from the calculation would have
    // the wrong sign for a negative percentage.
    const std::vector<Case> cases{
        {"the worked example", [](V&) {}, ""},
        {"empty and zero boxes", [](V& v) { v.KoefRustu.clear(); v.NajemM2 = "0"; v.Plocha = "0,00"; }, ""},
        {"a quality discount of 150 %", [](V& v) { v.Uprava[V::Kvalita] = "150"; }, "Sleva za kvalitu musí být v rozsahu 0 až 100 % !"},
        {"a negative quality discount", [](V& v) { v.Uprava[V::Kvalita] = "-5"; }, "Sleva za kvalitu musí být v rozsahu 0 až 100 % !"},
        {"a position of -5 %", [](V& v) { v.Uprava[V::Poloha] = "-5"; v.UpravaKC[V::Poloha] = "-53,03"; }, ""},
        {"a position of -101 %", [](V& v) { v.Uprava[V::Poloha] = "-101"; }, "Úprava za polohu musí být v rozsahu -100 až 100 % !"},
        {"a surcharge of 100,5 %", [](V& v) { v.Uprava[V::Prirazka] = "100,5"; }, "Obchodní přirážka musí být v rozsahu 0 až 100 % !"},
        {"a negative coefficient", [](V& v) { v.KoefRustu = "-1,05"; }, "Koeficient růstu nájemného nesmí být záporný !"},
        {"a negative rate", [](V& v) { v.NajemM2Old = "-20"; }, "Nájem za 1 m2 nesmí být záporný !"},
        {"a negative area", [](V& v) { v.Plocha = "-50,5"; }, "Podlahová plocha musí být v rozsahu 0 až 99 999,99 m2 !"},
        {"an area of 1 000 000 m2", [](V& v) { v.Plocha = Grouped("1 000 000"); }, "Podlahová plocha musí být v rozsahu 0 až 99 999,99 m2 !"},
        {"a negative rent", [](V& v) { v.Najemne = "-530"; }, "Základní nájemné nesmí být záporné !"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        V v = ChainExample();
        v.VypoctiNajemM2();
        // The change comes after the calculation and no step runs again, so the check sees the
        // altered box beside the amounts of the worked example.
        c.set(v);
        EXPECT_EQ(v.Kontrola().Zprava, QString::fromUtf8(c.refused));
    }
}

// The rate from the previous one and the growth, and the base from the rate and the area, in
// decimal to the haléř half away from zero: in single precision 20,10 × 1,05 gave 21,10 and a
// 50 m2 flat paid 1 055.
TEST(BaseRentChain, RateAndBaseAreDecimalRoundedHalfAwayFromZero)
{
    // The base is taken from the rounded rate: 20,10 × 1,05 = 21,105 gives 21,11, and 21,11 × 50 =
    // 1 055,50, where the unrounded rate would give 1 055,25. In the last row 10,01 × 0,5 = 5,005
    // gives 5,01, and the rent rounds that to 5,00.
    const struct {
        const char* stary;
        const char* koef;
        const char* plocha;
        const char* sazba;
        const char* zaklad;
        const char* najemne;
    } cases[] = {
        {"20,10", "1,05", "50", "21,11", "1 055,50", "1 056,00"},
        {"20,00", "1,05", "50,50", "21,00", "1 060,50", "1 061,00"},
        {"33,33", "1,015", "72,35", "33,83", "2 447,60", "2 448,00"},
        {"10,01", "1", "0,5", "10,01", "5,01", "5,00"},
    };
    for (const auto& c : cases) {
        // The percentage boxes stay empty, so nothing is added or deducted and the rent is the
        // base in whole crowns. That is why 1 060,50 gives 1 061,00 here and not the 997,00 of the
        // worked example.
        V v;
        v.NajemM2Old = QString::fromUtf8(c.stary);
        v.KoefRustu = QString::fromUtf8(c.koef);
        v.Plocha = QString::fromUtf8(c.plocha);
        v.VypoctiNajemM2();
        EXPECT_EQ(v.NajemM2, Grouped(c.sazba)) << c.stary << " x " << c.koef;
        EXPECT_EQ(v.NajemZaklad, Grouped(c.zaklad)) << c.stary << " x " << c.koef;
        EXPECT_EQ(v.Najemne, Grouped(c.najemne)) << c.stary << " x " << c.koef;
    }
    // The static functions must give the same figures as the chain does through the boxes.
    EXPECT_EQ(V::Sazba(vb::Currency::fromDouble(20.1), QStringLiteral("1,05")), vb::Currency::fromDouble(21.11));
    EXPECT_EQ(V::Zaklad(vb::Currency::fromDouble(21.11), QStringLiteral("50")), vb::Currency::fromDouble(1055.5));
}

// Amounts in Kč stop at the haléř; the crown amounts keep their percentage's sign and stay
// within what it gives of the base; a refusal names the box that is wrong.
TEST(BaseRentChain, AmountsBeyondTheHalerAndCrownAmountsOutOfTheirPercentageAreRefusedInTheirBox)
{
    using P = V::Pole;
    struct Case {
        const char* what;
        std::function<void(V&)> set;
        P box;
        int radek;
        const char* part;   // of the message
    };
    // The limits follow from the base of 1 060,50: quality at 10 % allows up to 106,05, so 106,06
    // is refused and 100 passes. The surcharge at 0 %, or with its percentage cleared, allows
    // 0,00. A position of 4 % gives a positive amount, so -10 has the wrong sign.
    const std::vector<Case> cases{
        {"the worked example", [](V&) {}, P::Zadne, 0, ""},
        {"a rent of three places", [](V& v) { v.Najemne = "997,005"; }, P::Najemne, 0, "dvě desetinná místa"},
        {"equipment of three places", [](V& v) { v.Vybaveni = "12,345"; }, P::Vybaveni, 0, "dvě desetinná místa"},
        {"a rate of three places", [](V& v) { v.NajemM2 = "21,105"; }, P::NajemM2, 0, "dvě desetinná místa"},
        {"trailing zeros are the haléř", [](V& v) { v.Najemne = "997,000"; }, P::Zadne, 0, ""},
        {"a quality discount of -500 Kč", [](V& v) { v.UpravaKC[V::Kvalita] = "-500"; }, P::UpravaKC, V::Kvalita, "Sleva za kvalitu"},
        {"a quality discount beyond its 10 %", [](V& v) { v.UpravaKC[V::Kvalita] = "106,06"; }, P::UpravaKC, V::Kvalita, "106,05 Kč"},
        {"a smaller quality discount", [](V& v) { v.UpravaKC[V::Kvalita] = "100"; }, P::Zadne, 0, ""},
        {"a surcharge of 99 999 Kč at 0 %", [](V& v) { v.UpravaKC[V::Prirazka] = "99999"; }, P::UpravaKC, V::Prirazka, "Obchodní přirážka"},
        {"a surcharge without a percentage", [](V& v) { v.Uprava[V::Prirazka].clear(); v.UpravaKC[V::Prirazka] = "5"; }, P::UpravaKC, V::Prirazka, "0,00 Kč"},
        {"a position of the other sign", [](V& v) { v.UpravaKC[V::Poloha] = "-10"; }, P::UpravaKC, V::Poloha, "Úprava za polohu"},
        {"a negative position within its -5 %", [](V& v) { v.Uprava[V::Poloha] = "-5"; v.UpravaKC[V::Poloha] = "-53,03"; }, P::Zadne, 0, ""},
        {"a percentage out of range comes first", [](V& v) { v.Uprava[V::Kvalita] = "150"; }, P::Uprava, V::Kvalita, "0 až 100 %"},
        {"a negative coefficient", [](V& v) { v.KoefRustu = "-1,05"; }, P::KoefRustu, 0, "záporný"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        V v = ChainExample();
        v.VypoctiNajemM2();
        c.set(v);
        const auto k = v.Kontrola();
        EXPECT_EQ(k.Box, c.box);
        // The row number is compared just for the two boxes that exist once per adjustment; for
        // the others the table's 0 is a filler.
        if (c.box == P::Uprava || c.box == P::UpravaKC) {
            EXPECT_EQ(k.Radek, c.radek);
        }
        EXPECT_TRUE(k.Zprava.contains(QString::fromUtf8(c.part))) << k.Zprava.toStdString();
        // The search for a part of the message passes with an empty part whatever the message
        // says, so this line is what proves that a passing row has no message and a refused one
        // has.
        EXPECT_EQ(k.Zprava.isEmpty(), c.box == P::Zadne);
    }
}
