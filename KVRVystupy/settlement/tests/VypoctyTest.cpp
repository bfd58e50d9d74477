/*
 * Checks how a settlement's cost is spread over its units, from the exact decimal share up to each
 * way of dividing that the service offers. Build fills one header with monthly coefficients, units
 * and their months; a test then sets the amounts, runs one Vypocet method and reads the results
 * back from the same items, since the service writes into them. The amounts must be set before the
 * call, because a method returns only whether it could divide. Tests with a table of cases make a
 * new header for each case, so no cost or rounding carries over.
 */
#include "KVRVystupy/settlement/SettlementDecimal.h"
#include "KVRVystupy/settlement/cVyuctovaniItem.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozky.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozkyObdobi.h"
#include "KVRVystupy/settlement/cVyuctovaniPomery.h"
#include "KVRVystupy/settlement/cVyuctovaniService.h"
#include "KVRVystupy/testsupport/SettlementFixture.h"
#include "platform/testsupport/TestHome.h"

#include <gtest/gtest.h>

namespace {

using settlementtest::Kc;
using vb::Currency;

// One unit of a worked case: its key quantity, its months (persons or 0 each; a skipped month
// is marked by a negative number) and its own values.
struct Unit {
    // The default is a Single 0. Tests that count persons pass an empty QVariant instead, so a
    // quantity read back afterwards, such as 24, can only come from the calculation.
    QVariant mereno = QVariant(0.0f);
    // May be shorter than the settlement: Build gives each absent month 0 persons and does not
    // mark it skipped.
    std::vector<float> months = {};
    bool skipped = false;
    Currency naJednotku = Currency();
};

class VypoctyTest : public ::testing::Test {
protected:
    // A header of `units` over `months` months of 2026 with coefficients 1.
    void Build(const std::vector<Unit>& units, int months = 12)
    {
        header.setObdobiOd(QStringLiteral("202601"));
        // Padded to two digits, so months = 2 gives "202602". The count must stay within 1 to 12,
        // as it also becomes the month of a QDate below.
        header.setObdobiDo(QStringLiteral("2026%1").arg(months, 2, 10, QLatin1Char('0')));
        header.Pomery()->VytvorPomery(QDate(2026, 1, 1), QDate(2026, months, 1), 1);
        int poradi = 0;
        for (const Unit& unit : units) {
            auto item = std::make_shared<cVyuctovaniPolozkyItem>();
            // Counts from 1 in the order of the list, the same number by which Item(i) finds the
            // unit later.
            item->setPasport(++poradi);
            item->setPoradi(poradi);
            item->setMereno(unit.mereno);
            item->setVynechatVypocet(unit.skipped);
            for (int m = 0; m < months; ++m) {
                auto month = std::make_shared<cVyuctovaniPolozkyObdobiItem>();
                month->setObdobi(QStringLiteral("2026%1").arg(m + 1, 2, 10, QLatin1Char('0')));
                const float persons = m < int(unit.months.size()) ? unit.months.at(size_t(m)) : 0.0f;
                // A skipped unit marks all its months skipped but keeps their persons, so a test
                // can show that those persons are left out. A negative number marks just its own
                // month and is stored as 0.
                month->setVynechatVypocet(persons < 0 || unit.skipped);
                month->setMereno(persons < 0 ? 0.0f : persons);
                item->Obdobi().Add(month, month->Key());
            }
            item->setNaJednotku(unit.naJednotku);
            header.Polozky()->Add(item, item->Key());
        }
        // Connected last, so that filling the items is not counted, only what a calculation
        // announces. Call Build once per test: a second call would connect a second handler and
        // count each announcement twice.
        header.Service().ItemChange.Connect([this](const auto&) { ++announced; });
    }

    std::shared_ptr<cVyuctovaniPolozkyItem> Item(int i) const { return header.Polozky()->Item(i); }
    std::shared_ptr<cVyuctovaniPolozkyObdobiItem> Month(int i, int m) const { return Item(i)->Obdobi().Item(m); }
    // Adds up all units, the skipped ones too. Comparing it with the header's cost shows what
    // rounding or empty months left undistributed.
    Currency Sum() const
    {
        Currency sum;
        for (const auto& item : header.Polozky()->Items())
            sum += cVyuctovaniPolozky::Typed(item)->Naklady();
        return sum;
    }
    cVyuctovaniService& Service() { return header.Service(); }

    cVyuctovaniItem header;
    int announced = 0;
};

std::vector<float> Months(int count, float persons)
{
    return std::vector<float>(size_t(count), persons);
}

} // namespace

// Share divides two exact decimals and rounds only the quotient. A Single enters by its printed
// digits: 64.3 * 100 / 192.9 is 33.333... and gives 33.3.
TEST(SettlementDecimalTest, SharesAreExactDecimalsRoundedOnceHalvesToEven)
{
    using D = SettlementDecimal;
    struct Case {
        D numerator;
        D denominator;
        int digits;
        const char* expected;
    };
    // The first five are ties and go to the even digit: 12.25 lies midway between 12.2 and 12.3
    // and becomes 12.2, while 12.75 becomes 12.8. Rounding halves up would give 12.3 and 3 for the
    // first and third.
    const std::vector<Case> cases{
        {D::of(Kc("12.25")), D::of(qint64(1)), 1, "12.2"},
        {D::of(Kc("12.75")), D::of(qint64(1)), 1, "12.8"},
        {D::of(Kc("2.5")), D::of(qint64(1)), 0, "2"},
        {D::of(Kc("3.5")), D::of(qint64(1)), 0, "4"},
        {D::of(Kc("-2.5")), D::of(qint64(1)), 0, "-2"},
        // 64.3 m² is the decimal it prints as, not 64.30000305.
        {D::of(64.3f) * D::of(Kc("10")), D::of(qint64(1)), 2, "643"},
        {D::of(64.3f) * D::of(Kc("100")), D::of(192.9f), 1, "33.3"},
        {D::of(0.1f) * D::of(Kc("0.25")), D::of(qint64(1)), 3, "0.025"},
        {D::of(1.5e-5f) * D::of(Kc("100000")), D::of(qint64(1)), 1, "1.5"},
        {D::of(Kc("1000")), D::of(qint64(3)), 2, "333.33"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(D::Share(c.numerator, c.denominator, c.digits), Kc(c.expected)) << c.expected;
    // 2.0625 and 20.5 are exact in binary, so these are true ties in the Single itself and also go
    // to the even digit.
    EXPECT_EQ(SettlementDecimal::RoundSingle(2.0625f, 3), 2.062f);
    EXPECT_EQ(SettlementDecimal::RoundSingle(20.5f, 0), 20.0f);
    // A divisor of 0 throws instead of giving 0, so a caller has to test its sum first or expect
    // the error.
    EXPECT_THROW(D::Share(D::of(Kc("1")), D::of(0.0f), 1), vb::VbError);
}

// Each unit gets 100 * 50 / 150 = 33.333..., rounded to 33.3 on its own. The remaining 0.1 is not
// added to any unit, and each unit is announced once.
TEST_F(VypoctyTest, ByFloorAreaThreeEqualAreasLeaveATenthUndistributed)
{
    Build({{QVariant(50.0f)}, {QVariant(50.0f)}, {QVariant(50.0f)}});
    header.setNaklady(Kc("100"));
    EXPECT_TRUE(Service().VypocetVyuctovaniPodlaha());
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(Item(i)->Naklady(), Kc("33.3"));
    EXPECT_EQ(Sum(), Kc("99.9"));
    EXPECT_EQ(announced, 3);
}

TEST_F(VypoctyTest, ByFloorAreaCases)
{
    struct Case {
        const char* name;
        std::vector<Unit> units;
        int digits;
        const char* total;
        std::vector<const char*> expected;
    };
    // With unit prices the cost is area times price, 64.3 * 12.5 = 803.75, and the total of 5
    // plays no part. Without them the total is shared by area: the skipped 50 stays out of the
    // divisor, so 30 of 100 gives 300, where 30 of 150 would give 200. In the last case 99.99
    // falls wholly on one unit and rounds to 100.
    const std::vector<Case> cases{
        {"unit prices whatever the total", {{QVariant(64.3f), {}, false, Kc("12.5")}, {QVariant(20.0f), {}, false, Kc("3")}},
         2, "5", {"803.75", "60"}},
        {"12.25 to tenths is a tie", {{QVariant(1.0f), {}, false, Kc("12.25")}, {QVariant(1.0f), {}, false, Kc("12.75")}},
         1, "0", {"12.2", "12.8"}},
        {"whole crowns", {{QVariant(1.0f), {}, false, Kc("2.5")}, {QVariant(1.0f), {}, false, Kc("3.5")}}, 0, "0", {"2", "4"}},
        {"a skipped unit keeps its cost and is not in the sum",
         {{QVariant(30.0f)}, {QVariant(70.0f)}, {QVariant(50.0f), {}, true}}, 2, "1000", {"300", "700", "0"}},
        {"area 0 costs 0", {{QVariant(0.0f)}, {QVariant(40.0f)}}, 1, "99.99", {"0", "100"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cVyuctovaniItem h;
        int poradi = 0;
        for (const Unit& unit : c.units) {
            auto item = std::make_shared<cVyuctovaniPolozkyItem>();
            item->setPasport(++poradi);
            item->setMereno(unit.mereno);
            item->setNaJednotku(unit.naJednotku);
            item->setVynechatVypocet(unit.skipped);
            h.Polozky()->Add(item, item->Key());
        }
        h.setNaklady(Kc(c.total));
        // The number of decimals belongs to this header's service, so it has to be set before the
        // calculation runs.
        h.Service().setZaokrouhleni(c.digits);
        EXPECT_TRUE(h.Service().VypocetVyuctovaniPodlaha());
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(h.Polozky()->Item(int(i) + 1)->Naklady(), Kc(c.expected[i])) << i;
    }
}

TEST_F(VypoctyTest, ByFloorAreaWithoutAnyAreaSaysSoAndChangesNothing)
{
    Build({{QVariant(0.0f)}, {QVariant(0.0f)}});
    // A cost that no calculation here would give: if the refused run cleared or rewrote the units,
    // the 7 would be gone.
    Item(1)->setNaklady(Kc("7"));
    header.setNaklady(Kc("100"));
    EXPECT_FALSE(Service().VypocetVyuctovaniPodlaha());
    EXPECT_EQ(Item(1)->Naklady(), Kc("7"));
    EXPECT_EQ(announced, 0);
    // ASSERT, because at(0) below needs an existing message.
    ASSERT_EQ(kvrtest::prompt().texts().size(), 1);
    EXPECT_TRUE(kvrtest::prompt().texts().at(0).contains(QStringLiteral("Součet ploch")));
}

// The price is per person and month: 2 * 150 = 300 a month and 3600 a year for 24 person-months.
// The second unit has 1 + 1 + 3 = 5 person-months, hence 750. No total cost is set, as the price
// alone decides.
TEST_F(VypoctyTest, ByPersonsWithAUnitPrice)
{
    Build({{QVariant(), Months(12, 2.0f)}, {QVariant(), {1, 1, -1, 3}}, {QVariant(), Months(12, 2.0f), true}});
    header.setNaJednotku(Kc("150"));
    header.Polozky()->setNaJednotku(Kc("150"));
    EXPECT_TRUE(Service().VypocetVyuctovaniOsoby());
    EXPECT_EQ(Month(1, 1)->Naklady(), Kc("300"));
    EXPECT_EQ(Item(1)->Naklady(), Kc("3600"));
    EXPECT_EQ(Item(1)->Mereno(), QVariant(24.0f));
    // A skipped month is neither charged nor counted.
    EXPECT_EQ(Item(2)->Naklady(), Kc("750"));
    EXPECT_EQ(Item(2)->Mereno(), QVariant(5.0f));
    EXPECT_EQ(Month(2, 3)->Naklady(), Kc("0"));
    EXPECT_EQ(Item(3)->Naklady(), Kc("0"));
    EXPECT_EQ(Item(3)->Mereno(), QVariant(0.0f));
    EXPECT_EQ(Sum(), Kc("4350"));
}

TEST_F(VypoctyTest, ByPersonsByCoefficientsSharesEachMonthAmongItsPersons)
{
    // January: 2 + 2 persons; February only the first flat; March nobody.
    Build({{QVariant(), {2, 1}}, {QVariant(), {2}}, {QVariant(), {3, 3}, true}});
    // Twelve months with coefficient 1 give each month 100. January has 4 counted persons, so 2 of
    // them pay 50; with the skipped flat's 3 counted the divisor would be 7. February falls wholly
    // on the single person of the first flat.
    header.setNaklady(Kc("1200"));
    EXPECT_TRUE(Service().VypocetVyuctovaniOsoby());
    EXPECT_EQ(Month(1, 1)->Naklady(), Kc("50"));
    EXPECT_EQ(Month(2, 1)->Naklady(), Kc("50"));
    EXPECT_EQ(Month(1, 2)->Naklady(), Kc("100"));
    EXPECT_EQ(Item(1)->Naklady(), Kc("150"));
    EXPECT_EQ(Item(1)->Mereno(), QVariant(3.0f));
    // The skipped flat is counted in no month and costs nothing; its persons stay on it.
    EXPECT_EQ(Item(3)->Naklady(), Kc("0"));
    EXPECT_EQ(Item(3)->Mereno(), QVariant(0.0f));
    // Ten months without persons leave their shares undistributed.
    EXPECT_EQ(Sum(), Kc("200"));
}

TEST_F(VypoctyTest, ByPersonsByCoefficientsRoundsEachMonthOnce)
{
    // With a single month the whole 100 belongs to it, and three equal shares of 33.333... become
    // 33.33 each, leaving 0.01 undistributed.
    Build({{QVariant(), {1}}, {QVariant(), {1}}, {QVariant(), {1}}}, 1);
    header.setNaklady(Kc("100"));
    Service().setZaokrouhleni(2);
    EXPECT_TRUE(Service().VypocetVyuctovaniOsoby());
    EXPECT_EQ(Item(1)->Naklady(), Kc("33.33"));
    EXPECT_EQ(Sum(), Kc("99.99"));
}

// Two ways to have nothing to divide by: coefficients that are all 0, and no coefficients at all.
// Both return false with one message each, and the earlier cost of 9 survives both.
TEST_F(VypoctyTest, ByPersonsRefusesWhatCannotBeDivided)
{
    Build({{QVariant(), {2}}});
    Item(1)->setNaklady(Kc("9"));
    header.setNaklady(Kc("1200"));
    for (const auto& entry : header.Pomery()->Items())
        cVyuctovaniPomery::Typed(entry)->setKoeficient(0.0f);
    EXPECT_FALSE(Service().VypocetVyuctovaniOsoby());
    header.Pomery()->Clear();
    EXPECT_FALSE(Service().VypocetVyuctovaniOsoby());
    EXPECT_EQ(Item(1)->Naklady(), Kc("9"));
    EXPECT_EQ(kvrtest::prompt().texts().size(), 2);
}

TEST_F(VypoctyTest, ByMetersRatioChargesSkippedItemsToo)
{
    // The header's price applies to each reading: 12.5 * 30 = 375 and 2 * 30 = 60. The skip mark,
    // which frees a unit from cost by area or persons, has no effect here.
    Build({{QVariant(12.5f)}, {QVariant(2.0f), {}, true}});
    header.setMerne_naklady_voda(Kc("30"));
    EXPECT_TRUE(Service().VypocetVyuctovaniMeridlaPomer());
    EXPECT_EQ(Item(1)->Naklady(), Kc("375"));
    EXPECT_EQ(Item(1)->Naklady_voda(), Kc("375"));
    EXPECT_EQ(Item(2)->Naklady(), Kc("60"));
}

// A unit without advances pays what its meter measured, as with the ratio meters.
TEST_F(VypoctyTest, ByMetersDirectlyChargesSkippedItemsToo)
{
    // Here each unit brings its own price: 20 * 95.5 = 1910 replaces the 11 set beforehand,
    // although the unit is skipped. An empty reading counts as 0, and that unit is still
    // announced.
    Build({{QVariant(12.5f), {}, false, Kc("30")}, {QVariant(20.0f), {}, true, Kc("95.5")}, {QVariant(), {}, false, Kc("30")}});
    Item(2)->setNaklady(Kc("11"));
    EXPECT_TRUE(Service().VypocetVyuctovaniMeridlaPrimo());
    EXPECT_EQ(Item(1)->Naklady(), Kc("375"));
    EXPECT_EQ(Item(2)->Naklady(), Kc("1910"));
    EXPECT_EQ(Item(2)->Naklady_voda(), Kc("1910"));
    EXPECT_EQ(Item(3)->Naklady(), Kc("0"));
    EXPECT_EQ(announced, 3);
}

TEST_F(VypoctyTest, FixedAmountChargesEveryPrescribedMonth)
{
    std::vector<float> tenMonths = Months(10, 1.0f);
    tenMonths.push_back(-1);
    tenMonths.push_back(-1);
    // The second unit has persons in three months only, yet pays 12 * 250 = 3000: a month with 0
    // persons is charged, one marked skipped is not. So the first unit pays for 10 months. The
    // header's quantity ends at 12, not at the 22 months charged.
    Build({{QVariant(), tenMonths}, {QVariant(), {1, 1, 1}}, {QVariant(), Months(12, 1.0f), true}});
    header.Polozky()->setNaJednotku(Kc("250"));
    EXPECT_TRUE(Service().VypocetVyuctovaniFixniCastka());
    EXPECT_EQ(Item(1)->Naklady(), Kc("2500"));
    EXPECT_EQ(Item(1)->Mereno(), QVariant(10.0f));
    EXPECT_EQ(Month(1, 11)->NaJednotku(), Kc("0"));
    EXPECT_EQ(Item(2)->Naklady(), Kc("3000"));
    EXPECT_EQ(Item(3)->Naklady(), Kc("0"));
    EXPECT_EQ(header.Mereno(), QVariant(12.0f));
}

TEST_F(VypoctyTest, EvenSplitPricesMonthsInHundredthsAndRoundsItems)
{
    std::vector<float> one{1};
    // Filled up with -1, since Build would take absent months as 0 persons and not as skipped.
    one.resize(12, -1);
    std::vector<float> two{1, 1};
    two.resize(12, -1);
    // Charged are 1 + 2 = 3 months, so the price is 1000 / 3 = 333.33, in hundredths even though
    // rounding is set to whole crowns. Only the units' sums are rounded to crowns: 333.33 to 333
    // and 666.66 to 667. The skipped unit receives the price but no cost.
    Build({{QVariant(), one}, {QVariant(), two}, {QVariant(), Months(12, 1.0f), true}});
    header.setNaklady(Kc("1000"));
    Service().setZaokrouhleni(0);
    QStringList changed;
    header.PropertyChanged.Connect([&](const QString& name) { changed << name; });
    EXPECT_TRUE(Service().VypocetVyuctovaniRovnomerne());
    EXPECT_EQ(header.NaJednotku(), Kc("333.33"));
    EXPECT_EQ(header.Mereno(), QVariant(3.0f));
    EXPECT_EQ(Month(1, 1)->Naklady(), Kc("333.33"));
    EXPECT_EQ(Item(1)->Naklady(), Kc("333"));
    EXPECT_EQ(Item(2)->Naklady(), Kc("667"));
    EXPECT_EQ(Item(3)->Naklady(), Kc("0"));
    EXPECT_EQ(Item(3)->NaJednotku(), Kc("333.33"));
    // Two announcements for each of the three units, the skipped one included.
    EXPECT_EQ(announced, 6);
    EXPECT_EQ(changed, (QStringList{QStringLiteral("Mereno"), QStringLiteral("NaJednotku")}));
    // Change events are off on a new header, so the calculation has to turn them on for the two
    // names above and off again before it returns.
    EXPECT_FALSE(header.AllowChangeEvent());
}

// The number of charged months is 0, so the method returns false before it writes a price: the 5
// stays and no unit is announced.
TEST_F(VypoctyTest, EvenSplitWithoutAChargedMonthSaysSo)
{
    Build({{QVariant(), {-1, -1}}}, 2);
    header.setNaklady(Kc("1000"));
    header.setNaJednotku(Kc("5"));
    EXPECT_FALSE(Service().VypocetVyuctovaniRovnomerne());
    EXPECT_EQ(header.NaJednotku(), Kc("5"));
    EXPECT_EQ(announced, 0);
}

TEST_F(VypoctyTest, HotWaterMeasuredByPersonsOrNeither)
{
    struct Case {
        const char* name;
        float pomerove;
        float prumer;
        const char* zakladni;
        const char* spotrebni;
        const char* voda;
        const char* naklady;
    };
    // The basic part is 60 * 2 = 120 in all cases. A nonzero measured total takes precedence over
    // persons: 12.5 * 80 = 1000 and 12.5 * 30 = 375. Without it the persons decide: 1200 * 2.5 / 5
    // = 600 and 800 * 2.5 / 5 = 400. With both at 0 there is no division, and only the basic part
    // is left.
    const std::vector<Case> cases{
        {"measured", 40.0f, 5.0f, "120", "1000", "375", "1495"},
        {"by persons", 0.0f, 5.0f, "120", "600", "400", "1120"},
        {"neither", 0.0f, 0.0f, "120", "0", "0", "120"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cVyuctovaniItem h;
        auto item = std::make_shared<cVyuctovaniPolozkyItem>();
        item->setZapocitatelna_plocha(60.0f);
        item->setMnozstvi_vody(12.5f);
        item->setPrumerny_pocet_osob(2.5f);
        h.Polozky()->Add(item, item->Key());
        h.setZakladni_slozka_m2(Kc("2"));
        h.setSpotrebni_slozka_m3(Kc("80"));
        h.setMerne_naklady_voda(Kc("30"));
        h.setPomerove_namery(c.pomerove);
        h.setPrumerny_pocet_osob(c.prumer);
        h.setSpotrebni_slozka(Kc("1200"));
        h.setNaklady_voda(Kc("800"));
        EXPECT_TRUE(h.Service().VypocetVyuctovaniTeplaVoda());
        EXPECT_EQ(item->Zakladni_slozka(), Kc(c.zakladni));
        EXPECT_EQ(item->Spotrebni_slozka(), Kc(c.spotrebni));
        EXPECT_EQ(item->Naklady_voda(), Kc(c.voda));
        // Heat is the two components without water; the unit's cost then adds the water, as in 120
        // + 1000 + 375 = 1495.
        EXPECT_EQ(item->Naklady_teplo(), item->Zakladni_slozka() + item->Spotrebni_slozka());
        EXPECT_EQ(item->Naklady(), Kc(c.naklady));
    }
}
