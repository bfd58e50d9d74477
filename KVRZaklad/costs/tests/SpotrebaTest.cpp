// Consumption of a meter over a settlement period and over its months, from readings held in
// memory (the computation reads nothing while readings are held).
#include "KVRZaklad/costs/cMeridlaHodnoty.h"

#include <QDate>
#include <memory>
#include <gtest/gtest.h>

namespace {

struct Reading {
    QDate datum;          // the reading date; its accounting period follows from it
    float hodnota;
    bool prvni = false;
};

std::unique_ptr<cMeridlaHodnoty> Readings(const std::vector<Reading>& readings,
                                          int metoda = kvrMeridlaMetodaOdectu_Kumulovane)
{
    auto hodnoty = std::make_unique<cMeridlaHodnoty>();
    hodnoty->setMetodaOdectu(metoda);
    for (const Reading& r : readings) {
        auto item = hodnoty->CreateItem();
        item->setOdecet(r.datum);
        item->setHodnota(r.hodnota);
        item->setPrvniHodnota(r.prvni);
        hodnoty->Add(item, item->Key());
    }
    return hodnoty;
}

struct Case {
    const char* name;
    std::vector<Reading> readings;
    QString od, doo, mesic;
    float expected;
    bool bylOdecet;
    float start, end;
};

class SpotrebaTest : public ::testing::TestWithParam<Case> { };

TEST_P(SpotrebaTest, HodnotaObdobi)
{
    const Case& c = GetParam();
    auto hodnoty = Readings(c.readings);
    bool bylOdecet = !c.bylOdecet;
    EXPECT_FLOAT_EQ(hodnoty->HodnotaObdobi(c.od, c.doo, bylOdecet, c.mesic), c.expected);
    EXPECT_EQ(bylOdecet, c.bylOdecet);
    EXPECT_FLOAT_EQ(hodnoty->Obdobi_Pocatecni_stav(), c.start);
    EXPECT_FLOAT_EQ(hodnoty->Obdobi_Konecny_stav(), c.end);
}

const QString Y0 = QStringLiteral("202601");
const QString Y12 = QStringLiteral("202612");

// Initial 100 read on 20 Dec 2025, 150 on 20 Jun 2026, 180 on 20 Dec 2026.
const std::vector<Reading> Year{{QDate(2025, 12, 20), 100, true}, {QDate(2026, 6, 20), 150}, {QDate(2026, 12, 20), 180}};

// A meter fitted on 30 Sep 2026 at its initial state 1,0, read 5,1 on 31 Dec 2026.
const std::vector<Reading> Osazeny{{QDate(2026, 9, 30), 1, true}, {QDate(2026, 12, 31), 5.1f}};

INSTANTIATE_TEST_SUITE_P(
    Kumulovane, SpotrebaTest,
    ::testing::Values(
        Case{"WholeYear", Year, Y0, Y12, QString(), 80, true, 100, 180},
        // What runs between two readings is shared over the months between them.
        Case{"MonthWithReading", Year, Y0, Y12, QStringLiteral("202606"), 8.3333f, true, 141.6667f, 150},
        Case{"MonthWithoutReading", Year, Y0, Y12, QStringLiteral("202605"), 8.3334f, false, 133.3333f, 141.6667f},
        Case{"LastMonth", Year, Y0, Y12, QStringLiteral("202612"), 5, true, 175, 180},
        Case{"NextYear", Year, QStringLiteral("202701"), QStringLiteral("202712"), QString(), 0, false, 180, 180},
        // Read on 15 January: counts for December, so it opens the year.
        Case{"Day15OpensTheYear", {{QDate(2026, 1, 15), 100}, {QDate(2026, 12, 20), 180}}, Y0, Y12, QString(), 80, true,
             100, 180},
        // Read on 16 January: counts for January, inside the period, so the December reading
        // still opens it and the January one only splits it.
        Case{"Day16SplitsTheYear", {{QDate(2025, 12, 20), 90, true}, {QDate(2026, 1, 16), 100}, {QDate(2026, 12, 20), 180}},
             Y0, Y12, QString(), 90, true, 90, 180},
        Case{"Day16InItsMonth", {{QDate(2025, 12, 20), 90, true}, {QDate(2026, 1, 16), 100}, {QDate(2026, 12, 20), 180}},
             Y0, Y12, QStringLiteral("202601"), 10, true, 90, 100},
        // A register reset (or a meter put back) gives no negative consumption.
        Case{"RegisterReset", {{QDate(2025, 12, 20), 500, true}, {QDate(2026, 12, 20), 30}}, Y0, Y12, QString(), 0, true, 500, 30},
        Case{"Rounding", {{QDate(2025, 12, 20), 0.5f, true}, {QDate(2026, 12, 20), 12.84567f}}, Y0, Y12, QString(), 12.346f,
             true, 0.5f, 12.84567f},
        Case{"NoReadingInThePeriod", {{QDate(2025, 12, 20), 100, true}}, Y0, Y12, QString(), 0, false, 100, 100},
        // Neither a reading before the period nor an initial one: it counts from its first reading.
        Case{"NoReadingBefore", {{QDate(2026, 5, 20), 40}, {QDate(2026, 12, 20), 46}}, Y0, Y12, QString(), 6, true, 40, 46},
        // Fitted on 30 September at 1,0: it counts from its initial state, in the year and in
        // the month it was fitted, not from 0.
        Case{"FittedInThePeriod", Osazeny, Y0, Y12, QString(), 4.1f, true, 1, 5.1f},
        Case{"MonthItWasFitted", Osazeny, Y0, Y12, QStringLiteral("202609"), 0, true, 1, 1},
        Case{"MonthAfterItWasFitted", Osazeny, Y0, Y12, QStringLiteral("202612"), 1.3667f, true, 3.7333f, 5.1f},
        Case{"MonthBeforeItsReading", Osazeny, Y0, Y12, QStringLiteral("202610"), 1.3667f, false, 1, 2.3667f},
        Case{"NoReadings", {}, Y0, Y12, QString(), 0, false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The whole period and its months start at the last reading before its first month, so they
// hold the same: what ran between December's and January's reading too.
TEST(SpotrebaMesicu, TheWholePeriodStartsAtTheLastReadingBeforeItsFirstMonth)
{
    auto hodnoty = Readings({{QDate(2025, 12, 20), 10, true},
                                        {QDate(2026, 1, 20), 12},
                                        {QDate(2026, 4, 2), 17},
                                        {QDate(2026, 9, 30), 25.5f},
                                        {QDate(2026, 12, 20), 31}});
    bool byl = false;
    float months = 0;
    for (int m = 1; m <= 12; ++m)
        months += hodnoty->HodnotaObdobi(Y0, Y12, byl, QStringLiteral("2026%1").arg(m, 2, 10, QChar(u'0')));
    EXPECT_FLOAT_EQ(hodnoty->HodnotaObdobi(Y0, Y12, byl), 21);
    EXPECT_FLOAT_EQ(hodnoty->Obdobi_Pocatecni_stav(), 10);
    EXPECT_FLOAT_EQ(months, 21);
}

TEST(SpotrebaMesicu, AMeterChangedInMidPeriodCountsBothMeters)
{
    // The old meter read 100 at the start and 160 when removed in June; the new one started at 0.
    auto stary = Readings({{QDate(2025, 12, 20), 100, true}, {QDate(2026, 6, 20), 160}});
    auto novy = Readings({{QDate(2026, 6, 20), 0, true}, {QDate(2026, 12, 20), 45}});
    bool byl = false;
    EXPECT_FLOAT_EQ(stary->HodnotaObdobi(Y0, Y12, byl) + novy->HodnotaObdobi(Y0, Y12, byl), 105);
    // June holds a sixth of the old meter's 60 and nothing of the new one's, fitted at its end.
    EXPECT_FLOAT_EQ(stary->HodnotaObdobi(Y0, Y12, byl, QStringLiteral("202606"))
                        + novy->HodnotaObdobi(Y0, Y12, byl, QStringLiteral("202606")),
                    10);
    EXPECT_FLOAT_EQ(novy->HodnotaObdobi(Y0, Y12, byl, QStringLiteral("202607")), 7.5f);
}

void OdecetZaObdobi(cMeridlaHodnoty& hodnoty, const char* od, const char* doKdy, float hodnota)
{
    auto item = hodnoty.CreateItem();
    item->setOdecet(QDate(2027, 1, 10));
    item->setObdobiOd(QLatin1String(od));
    item->setObdobiDo(QLatin1String(doKdy));
    item->setHodnota(hodnota);
    hodnoty.Add(item, item->Key());
}

TEST(SpotrebaObdobi, AReadingCoveringTheWholePeriodIsItsConsumption)
{
    auto hodnoty = Readings({}, kvrMeridlaMetodaOdectu_Obdobi);
    OdecetZaObdobi(*hodnoty, "202601", "202612", 35);
    bool byl = true;
    EXPECT_FLOAT_EQ(hodnoty->HodnotaObdobi(Y0, Y12, byl), 35);
    EXPECT_FALSE(byl);
    EXPECT_TRUE(hodnoty->Presahujici(Y0, Y12).isEmpty());
    EXPECT_FLOAT_EQ(hodnoty->HodnotaObdobi(QStringLiteral("202512"), Y12, byl), 35) << "within a longer period";
    EXPECT_FLOAT_EQ(hodnoty->Obdobi_Pocatecni_stav(), 0);
    // A reading reaching past the period is not counted in it, but named.
    EXPECT_FLOAT_EQ(hodnoty->HodnotaObdobi(QStringLiteral("202603"), QStringLiteral("202606"), byl), 0);
    EXPECT_EQ(hodnoty->Presahujici(QStringLiteral("202603"), QStringLiteral("202606")),
              QStringList{QString::fromUtf8("2026/01 – 2026/12")});
    EXPECT_TRUE(hodnoty->Presahujici(QStringLiteral("202701"), QStringLiteral("202712")).isEmpty()) << "outside it";
}

// Read for each half year: both readings count, each over its own months.
TEST(SpotrebaObdobi, EveryReadingWithinThePeriodCountsOverItsMonths)
{
    auto hodnoty = Readings({}, kvrMeridlaMetodaOdectu_Obdobi);
    OdecetZaObdobi(*hodnoty, "202601", "202604", 100);
    OdecetZaObdobi(*hodnoty, "202605", "202612", 20);
    bool byl = false;
    EXPECT_FLOAT_EQ(hodnoty->HodnotaObdobi(Y0, Y12, byl), 120);
    const cMeridlaHodnoty::Mesice mesice = hodnoty->SpotrebaMesicu(Y0, Y12);
    ASSERT_EQ(mesice.size(), 12);
    EXPECT_FLOAT_EQ(mesice.value(QStringLiteral("202601")).Spotreba, 25);
    EXPECT_FLOAT_EQ(mesice.value(QStringLiteral("202605")).Spotreba, 2.5f);
    EXPECT_TRUE(mesice.value(QStringLiteral("202604")).Odecet);
    EXPECT_FALSE(mesice.value(QStringLiteral("202603")).Odecet);
    double soucet = 0;
    for (const auto& mesic : mesice)
        soucet += double(mesic.Spotreba);
    EXPECT_NEAR(soucet, 120, 1e-4);
}

TEST(SpotrebaObdobi, AMeterWithoutAMethodGivesNothing)
{
    auto hodnoty = Readings(Year, 0);
    bool byl = true;
    EXPECT_FLOAT_EQ(hodnoty->HodnotaObdobi(Y0, Y12, byl), 0);
    EXPECT_FALSE(byl);
}

TEST(ObdobiOdectu, DayFifteenBelongsToTheMonthBefore)
{
    struct { QDate datum; const char* obdobi; } cases[] = {
        {QDate(2026, 3, 15), "202602"}, {QDate(2026, 3, 16), "202603"}, {QDate(2026, 1, 5), "202512"}};
    for (const auto& c : cases) {
        cMeridlaHodnotyItem item;
        item.setOdecet(c.datum);
        EXPECT_EQ(item.OdecetObdobi(), QString::fromLatin1(c.obdobi)) << c.datum.toString().toStdString();
        item.setOdecet(QDate(2026, 8, 20));
        EXPECT_EQ(item.OdecetObdobi(), QString::fromLatin1(c.obdobi)) << "once filled it stays";
    }
    cMeridlaHodnotyItem item;
    item.setOdecet(QVariant());
    EXPECT_EQ(item.OdecetObdobi(), QString());
    item.setObdobiDo(QStringLiteral("202606"));
    EXPECT_EQ(item.OdecetObdobi(), QStringLiteral("202606"));
}

TEST(CreateInsertSQL, WritesEveryValueAsALiteral)
{
    cMeridlaHodnotyItem item;
    item.setMeridlo(5);
    item.setHodnota(12.5f);
    item.setOdecet(QDate(2026, 3, 16));
    item.setPoznamka(QStringLiteral("Nájemce O'Neil"));
    item.setProtokol(0);
    item.setPredchozi(123.5f);
    const QString sql = item.CreateInsertSQL();
    EXPECT_EQ(sql, QStringLiteral("INSERT INTO MeridlaHodnoty (RowGUID, Meridlo, Hodnota, Odecet, Poznamka, PrvniHodnota, "
                                  "Protokol, ObdobiOd, ObdobiDo, Predchozi, Nezjisteno, OdecetObdobi) VALUES ('%1', 5, 12.5, "
                                  "#2026/03/16#, 'Nájemce O''Neil', FALSE, 0, NULL, NULL, 123.5, FALSE, '202603');")
                       .arg(item.RowGUID()));
    EXPECT_FLOAT_EQ(item.Rozdil(), 12.5f - 123.5f);
}

} // namespace

// A tenancy ended on 20 February 2027 and February went to the successor: the reading of that
// day (February's by its date) counts for the leaver's January, and February starts from it. A
// reading of another day keeps its month. What runs from it to the March reading is shared by
// February and March.
TEST(SpotrebaMesicu, AReadingOnATenancysLastDayCountsForTheLeaversLastMonth)
{
    auto hodnoty = Readings({{QDate(2026, 12, 31), 158.5f, true}, {QDate(2027, 2, 20), 160}, {QDate(2027, 3, 31), 161.5f}});
    const cMeridlaHodnoty::KonceNajmu konce{{QDate(2027, 2, 20), QStringLiteral("202701")},
                                            {QDate(2027, 3, 30), QStringLiteral("202702")}};
    struct Mesic {
        const char* obdobi;
        float spotreba;
        bool odecet;
        float start, end;
    };
    for (const Mesic& m : {Mesic{"202701", 1.5f, true, 158.5f, 160}, Mesic{"202702", 0.75f, false, 160, 160.75f},
                           Mesic{"202703", 0.75f, true, 160.75f, 161.5f}}) {
        SCOPED_TRACE(m.obdobi);
        bool byl = !m.odecet;
        EXPECT_FLOAT_EQ(hodnoty->HodnotaObdobi(QStringLiteral("202701"), QStringLiteral("202712"), byl,
                                               QLatin1String(m.obdobi), konce),
                        m.spotreba);
        EXPECT_EQ(byl, m.odecet);
        EXPECT_FLOAT_EQ(hodnoty->Obdobi_Pocatecni_stav(), m.start);
        EXPECT_FLOAT_EQ(hodnoty->Obdobi_Konecny_stav(), m.end);
    }
    // Without the tenancy's end the reading stays in February: January and February share it.
    bool byl = false;
    EXPECT_FLOAT_EQ(hodnoty->HodnotaObdobi(QStringLiteral("202701"), QStringLiteral("202712"), byl, QStringLiteral("202701")),
                    0.75f);
    // A day listed for a later month than the reading's own leaves it where it is.
    const cMeridlaHodnoty::KonceNajmu pozdeji{{QDate(2027, 2, 20), QStringLiteral("202703")}};
    EXPECT_FLOAT_EQ(hodnoty->HodnotaObdobi(QStringLiteral("202701"), QStringLiteral("202712"), byl, QStringLiteral("202702"),
                                           pozdeji),
                    0.75f);
}

// A leaver whose last month (December) is before the period: the reading of her last day,
// 14 January, closed December by its date and opens the period, whether or not a tenancy ended
// that day, as the period before took it for December. Entered for January, it only splits the
// period's water, which starts at the December reading and goes whole to January's tenant.
TEST(SpotrebaMesicu, AReadingOfALeaverWithoutAMonthOfThePeriodOpensItByItsOwnMonth)
{
    auto hodnoty = Readings({{QDate(2026, 12, 31), 158.5f, true}, {QDate(2027, 1, 14), 160}, {QDate(2027, 3, 31), 161.5f}});
    const cMeridlaHodnoty::KonceNajmu konce{{QDate(2027, 1, 14), QStringLiteral("202612")}};
    bool byl = false;
    for (const cMeridlaHodnoty::KonceNajmu& dny : {konce, cMeridlaHodnoty::KonceNajmu{}}) {
        SCOPED_TRACE(dny.size());
        EXPECT_FLOAT_EQ(hodnoty->HodnotaObdobi(QStringLiteral("202701"), QStringLiteral("202703"), byl, QString(), dny), 1.5f);
        EXPECT_FLOAT_EQ(hodnoty->Obdobi_Pocatecni_stav(), 160.0f);
    }
    cMeridlaHodnoty::Typed(hodnoty->Items().at(1))->setOdecetObdobi(QStringLiteral("202701"));
    EXPECT_FLOAT_EQ(hodnoty->HodnotaObdobi(QStringLiteral("202701"), QStringLiteral("202703"), byl, QString(), konce), 3);
    EXPECT_FLOAT_EQ(hodnoty->Obdobi_Pocatecni_stav(), 158.5f);
    const cMeridlaHodnoty::Mesice mesice = hodnoty->SpotrebaMesicu(QStringLiteral("202701"), QStringLiteral("202703"), konce);
    EXPECT_FLOAT_EQ(mesice.value(QStringLiteral("202701")).Spotreba, 1.5f);
    EXPECT_FLOAT_EQ(mesice.value(QStringLiteral("202703")).Spotreba, 0.75f);
}
