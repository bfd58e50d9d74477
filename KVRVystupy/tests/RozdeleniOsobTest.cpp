/*
 * Checks how a settlement item's costs, water and advances are shared among the tenants who
 * followed one another during 2026. RozdeleniPolozka turns a list of runs into an item with one
 * record per month, a split method of that item returns the tenant rows, and RozdeleniRadky makes
 * the rows typed for comparison. The table-driven test builds the item of a case, lets the case's
 * callback set the totals, picks the split by Clen and compares the rows with the expected ones.
 * The items are built in memory, with no data file opened.
 */
#include "KVRVystupy/settlement/cVyuctovaniOsoby.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozkyItem.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozkyObdobi.h"
#include "KVRVystupy/settlement/cVyuctovaniPomery.h"
#include "KVRVystupy/tests/SettlementFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using settlementtest::Kc;

// One run of months of one tenant, each month alike.
struct Beh {
    // 0 stands for a vacancy, which forms a run of its own.
    int najemce = 0;
    int mesicu = 0;
    // The cost of a single month, not of the run; text so that Kc gets an exact decimal such as
    // 83.35.
    const char* naklady = "0";
    float osoby = 0.0f;
    float voda = 0.0f;
    // Marks the months as having a reading, which matters when voda is 0: no consumption is then a
    // measured fact, not a missing value.
    bool odecet = false;
};

// An item of a 2026 settlement over the runs, each month's advance 10.
std::shared_ptr<cVyuctovaniPolozkyItem> RozdeleniPolozka(const std::vector<Beh>& behy)
{
    // The node, order and floor area are arbitrary but distinct values, so that a test can see
    // them copied into each row.
    auto item = std::make_shared<cVyuctovaniPolozkyItem>();
    item->setPasport(22);
    item->setPoradi(3);
    item->setPodlahova_plocha(64.3f);
    // Counts on across the runs, so runs of 2 and 2 months become 202601-202602 and 202603-202604.
    // The runs together must not exceed 12 months, or the period would be no month.
    int mesic = 0;
    for (const Beh& beh : behy) {
        for (int i = 0; i < beh.mesicu; ++i) {
            auto month = std::make_shared<cVyuctovaniPolozkyObdobiItem>();
            month->setObdobi(QStringLiteral("2026%1").arg(++mesic, 2, 10, QLatin1Char('0')));
            month->setNajemce(beh.najemce);
            month->setNaklady(Kc(beh.naklady));
            month->setPredepsano(Kc("10"));
            month->setPocet_osob(beh.osoby);
            month->setMereno(1.0f);
            month->setMnozstvi_vody(beh.voda);
            month->setProvedenOdecet(beh.odecet);
            month->setVynechatVypocet(false);
            item->Obdobi().Add(month, month->Key());
        }
    }
    // Has to come after the months are added, as the tenant change is judged from them.
    item->CheckZmenaNajemce();
    return item;
}

std::vector<std::shared_ptr<cVyuctovaniOsobyItem>> RozdeleniRadky(const cVyuctovaniOsoby& osoby)
{
    // Keeps the order of the collection, which the tests rely on when they compare row by row.
    std::vector<std::shared_ptr<cVyuctovaniOsobyItem>> rows;
    for (const auto& row : osoby.Items())
        rows.push_back(cVyuctovaniOsoby::Typed(row));
    return rows;
}

} // namespace

TEST(RozdeleniOsobTest, RunsAreConsecutiveMonthsOfOneTenantAVacancyIncluded)
{
    // Tenant 5 comes back after tenant 6, so a split that grouped by tenant instead of by run
    // would give four rows and not five.
    const auto item = RozdeleniPolozka({{.najemce = 5, .mesicu = 2}, {.najemce = 6, .mesicu = 2}, {.najemce = 5, .mesicu = 1},
                                        {.najemce = 0, .mesicu = 3}, {.najemce = 7, .mesicu = 4}});
    EXPECT_TRUE(item->Zmena_najemce());
    const auto rows = RozdeleniRadky(*item->RozdelOsoby_Neurceno());
    // Tenant, first and last period, months, and the advances at 10 a month: three vacant months
    // carry 30.
    const std::vector<std::tuple<int, const char*, const char*, int, const char*>> expected{
        {5, "202601", "202602", 2, "20"}, {6, "202603", "202604", 2, "20"}, {5, "202605", "202605", 1, "10"},
        {0, "202606", "202608", 3, "30"}, {7, "202609", "202612", 4, "40"}};
    // Fatal on purpose, because the loop indexes expected by the row number.
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& [najemce, od, doKdy, mesicu, predepsano] = expected[i];
        EXPECT_EQ(rows[i]->Najemce(), najemce) << i;
        EXPECT_EQ(rows[i]->ObdobiOd(), QLatin1String(od)) << i;
        EXPECT_EQ(rows[i]->ObdobiDo(), QLatin1String(doKdy)) << i;
        EXPECT_EQ(rows[i]->PocetMesicu(), mesicu) << i;
        EXPECT_EQ(rows[i]->Predepsano(), Kc(predepsano)) << i;
        EXPECT_EQ(rows[i]->Pasport(), 22);
        EXPECT_EQ(rows[i]->Poradi(), 3);
        EXPECT_FLOAT_EQ(rows[i]->Podlahova_plocha(), 64.3f);
        EXPECT_TRUE(rows[i]->NewRecord());
    }
    // One tenant throughout: no change, and the item as one row, unrounded.
    const auto jeden = RozdeleniPolozka({{.najemce = 5, .mesicu = 12}});
    EXPECT_FALSE(jeden->Zmena_najemce());
    jeden->setNaklady(Kc("123.4567"));
    jeden->setMereno(QVariant(2.5f));
    const auto row = jeden->VytvorOsobu(false);
    EXPECT_EQ(row->Naklady(), Kc("123.4567"));
    EXPECT_EQ(row->ObdobiOd(), QStringLiteral("202601"));
    EXPECT_EQ(row->ObdobiDo(), QStringLiteral("202612"));
    // Unlike the rows of RozdelOsoby_Neurceno, this single row leaves the month count at 0
    // although its periods span the whole year.
    EXPECT_EQ(row->PocetMesicu(), 0);
    EXPECT_FLOAT_EQ(row->Mereno(), 2.5f);
    // A stored but never measured item cannot be one row.
    jeden->setMereno(QVariant());
    EXPECT_ANY_THROW(jeden->VytvorOsobu(false));
}

namespace {

// The basis of a split; the switch in the test maps each value to one method of the item.
enum class Clen { Osoby, Fixni, Plocha, Meridla, TeplaVoda };

// What one row must carry; NAN or nullptr: not checked.
struct Ocekavani {
    // Always compared, unlike the fields below, whose defaults switch their check off.
    const char* naklady;
    const char* voda = nullptr;
    float mereno = NAN;
    float mnozstvi = NAN;
    float osoby = NAN;
};

// One line of the case table: the runs give the months, polozka then sets the item's own totals,
// and radky holds one expectation per run.
struct Pripad {
    const char* nazev;
    Clen clen;
    std::vector<Beh> behy;
    std::function<void(cVyuctovaniPolozkyItem&)> polozka;
    std::vector<Ocekavani> radky;
    // Written out and not taken from the item, since a split may hand out less than the item's
    // cost.
    const char* soucet;   // the rows' costs added up
};

void RozdeleniVoda(cVyuctovaniPolozkyItem& item, float voda)
{
    // Water cost to share; the quantity varies by case so that it can agree with the months' water
    // (5 x 4 + 7 x 6 = 62) or stand alone where the months have none.
    item.setNaklady_voda(Kc("1200"));
    item.setMnozstvi_vody(voda);
    item.setPrumerny_pocet_osob(2.5f);
}

void RozdeleniTeplaVoda(cVyuctovaniPolozkyItem& item)
{
    // The basic part goes by months, the consumption part and the water by the basis of the case.
    // By water, with 20 and 40 of 60, the first row gets 600 x 5/12 + 900/3 + 300/3 = 250 + 300 +
    // 100 = 650.
    item.setZakladni_slozka(Kc("600"));
    item.setSpotrebni_slozka(Kc("900"));
    item.setNaklady_voda(Kc("300"));
    item.setMnozstvi_vody(60.0f);
    item.setPrumerny_pocet_osob(2.0f);
}

} // namespace

// Five months of tenant 1, seven of tenant 2; shares to tenths.
TEST(RozdeleniOsobTest, EachSplitSharesTheItemByItsBasisAndRoundsEveryRunByItself)
{
    // Takes the runs by value and fills in tenant and length, so a case names only what sets it
    // apart.
    const auto runs = [](Beh a, Beh b) {
        a.najemce = 1;
        a.mesicu = 5;
        b.najemce = 2;
        b.mesicu = 7;
        return std::vector<Beh>{a, b};
    };
    // Twelve months at 83.33 make 999.96, not the item's 1000, so that case goes by months: 1000 x
    // 5/12 = 416.67, to tenths 416.7. At 83.35 they make exactly 1000.2, so the months' costs
    // hold: 416.75 becomes 416.8 and 583.45 becomes 583.4, both to the even digit.
    const std::vector<Pripad> pripady{
        {"persons: the months' costs, person-months", Clen::Osoby, runs({.naklady = "50", .osoby = 2}, {.naklady = "50", .osoby = 3}),
         [](auto& i) { i.setNaklady(Kc("600")); }, {{"250", nullptr, 10}, {"350", nullptr, 21}}, "600"},
        {"persons: a typed cost the months lack goes by months", Clen::Osoby, runs({.osoby = 2}, {.osoby = 3}),
         [](auto& i) { i.setNaklady(Kc("1000")); }, {{"416.6667", nullptr, 10}, {"583.3333", nullptr, 21}}, "1000"},
        {"even split: two-place prices go by months, then tenths", Clen::Fixni,
         runs({.naklady = "83.33"}, {.naklady = "83.33"}), [](auto& i) { i.setNaklady(Kc("1000")); },
         {{"416.7", nullptr, 5}, {"583.3", nullptr, 7}}, "1000"},
        {"fixed amount: the months' costs, halves to even", Clen::Fixni, runs({.naklady = "83.35"}, {.naklady = "83.35"}),
         [](auto& i) { i.setNaklady(Kc("1000.2")); }, {{"416.8", nullptr, 5}, {"583.4", nullptr, 7}}, "1000.2"},
        {"floor area: twelve equal coefficients", Clen::Plocha, runs({}, {}),
         [](auto& i) {
             // The item's floor area is expected unchanged in both rows; only the cost is divided.
             i.setNaklady(Kc("1000"));
             i.setMereno(QVariant(64.3f));
         },
         {{"416.7", nullptr, 64.3f}, {"583.3", nullptr, 64.3f}}, "1000"},
        {"floor area: a month left out weighs nothing", Clen::Plocha, runs({}, {}),
         [](auto& i) {
             // The month falls in tenant 1's run, which leaves 4 of 11 weights: 1000 x 4/11 =
             // 363.6 against 636.4.
             i.setNaklady(Kc("1000"));
             i.setMereno(QVariant(64.3f));
             i.Obdobi().Item(1)->setVynechatVypocet(true);
         },
         {{"363.6"}, {"636.4"}}, "1000"},
        {"meters: by water", Clen::Meridla, runs({.voda = 4}, {.voda = 6}), [](auto& i) { RozdeleniVoda(i, 62.0f); },
         {{"387.1", "387.1", 20, 20}, {"812.9", "812.9", 42, 42}}, "1200"},
        {"meters: by persons", Clen::Meridla, runs({.osoby = 2}, {.osoby = 3}), [](auto& i) { RozdeleniVoda(i, 60.0f); },
         {{"387.1", "387.1", 19.3548f, 19.3548f, 2}, {"812.9", "812.9", 40.6452f, 40.6452f, 3}}, "1200"},
        {"meters: by months", Clen::Meridla, runs({}, {}), [](auto& i) { RozdeleniVoda(i, 60.0f); },
         {{"500", "500", 25, 25}, {"700", "700", 35, 35}}, "1200"},
        {"meters: a reading without water takes nothing", Clen::Meridla, runs({.odecet = true}, {.voda = 6}),
         [](auto& i) { RozdeleniVoda(i, 42.0f); }, {{"0", "0", 0, 0}, {"700", "700", 24.5f, 24.5f}}, "700"},
        {"hot water: by water", Clen::TeplaVoda, runs({.voda = 4}, {.voda = 40.0f / 7}), RozdeleniTeplaVoda,
         {{"650", "100", 0}, {"1150", "200", 0}}, "1800"},
        {"hot water: by persons", Clen::TeplaVoda, runs({.osoby = 2}, {.osoby = 3}), RozdeleniTeplaVoda,
         {{"637.1", "96.8", 0, 19.3548f, 2}, {"1162.9", "203.2", 0, 40.6452f, 3}}, "1800"},
        {"hot water: by months", Clen::TeplaVoda, runs({}, {}), RozdeleniTeplaVoda,
         {{"750", "125", 0, 25}, {"1050", "175", 0, 35}}, "1800"},
    };
    cVyuctovaniPomery pomery;
    // One coefficient for each month from January to December; the floor area split needs as many
    // as the item has months.
    pomery.VytvorPomery(QDate(2026, 1, 1), QDate(2026, 12, 1), 1);
    for (const Pripad& pripad : pripady) {
        SCOPED_TRACE(pripad.nazev);
        const auto item = RozdeleniPolozka(pripad.behy);
        // Runs after the months exist, because a case may change one of them.
        pripad.polozka(*item);
        std::unique_ptr<cVyuctovaniOsoby> osoby;
        switch (pripad.clen) {
        // This split takes no rounding argument, so its shares keep four places, as in 416.6667;
        // the others get 1 and round to tenths.
        case Clen::Osoby: osoby = item->RozdelOsoby_Osoby(); break;
        case Clen::Fixni: osoby = item->RozdelOsoby_FixniRovnomerne(1); break;
        case Clen::Plocha: osoby = item->RozdelOsoby_Plocha(pomery, 1); break;
        case Clen::Meridla: osoby = item->RozdelOsoby_Meridla(1); break;
        case Clen::TeplaVoda: osoby = item->RozdelOsobyTeplaVoda(1); break;
        }
        const auto rows = RozdeleniRadky(*osoby);
        ASSERT_EQ(rows.size(), pripad.radky.size());
        vb::Currency soucet;
        for (size_t r = 0; r < rows.size(); ++r) {
            const Ocekavani& o = pripad.radky[r];
            EXPECT_EQ(rows[r]->Naklady(), Kc(o.naklady)) << r;
            if (o.voda) {
                EXPECT_EQ(rows[r]->Naklady_voda(), Kc(o.voda)) << r;
            }
            // NAN is unequal even to itself, so only isnan can tell that a value is not to be
            // checked.
            if (!std::isnan(o.mereno)) {
                EXPECT_FLOAT_EQ(rows[r]->Mereno(), o.mereno) << r;
            }
            if (!std::isnan(o.mnozstvi)) {
                EXPECT_FLOAT_EQ(rows[r]->Mnozstvi_vody(), o.mnozstvi) << r;
            }
            if (!std::isnan(o.osoby)) {
                EXPECT_FLOAT_EQ(rows[r]->Prumerny_pocet_osob(), o.osoby) << r;
            }
            // Advances follow the months whatever the basis: 5 x 10 and 7 x 10.
            EXPECT_EQ(rows[r]->Predepsano(), Kc(r == 0 ? "50" : "70")) << r;
            soucet += rows[r]->Naklady();
        }
        // Equals the item's cost except where a reading without water takes nothing: the other run
        // still gets only its 7/12 of 1200, which is 700.
        EXPECT_EQ(soucet, Kc(pripad.soucet));
    }
}

TEST(RozdeleniOsobTest, TheFloorAreaSplitNeedsOneCoefficientPerMonth)
{
    const auto item = RozdeleniPolozka({{.najemce = 1, .mesicu = 5}, {.najemce = 2, .mesicu = 7}});
    item->setMereno(QVariant(64.3f));
    cVyuctovaniPomery pomery;
    // Ends in November, giving 11 coefficients for 12 months.
    pomery.VytvorPomery(QDate(2026, 1, 1), QDate(2026, 11, 1), 1);
    EXPECT_ANY_THROW(item->RozdelOsoby_Plocha(pomery, 1));
    // An item without months has no run to make a row of, and the split throws instead of
    // returning an empty list.
    EXPECT_ANY_THROW(RozdeleniPolozka({})->RozdelOsoby_Neurceno());
}
