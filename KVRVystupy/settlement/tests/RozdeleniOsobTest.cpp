/*
 * Splits the cost of one item among the tenants who held a flat in turn and compares each row with
 * amounts worked out beforehand. RozdeleniPolozka turns a list of runs into an item with its
 * months; the test then sets the item's costs and quantities, calls a split method and reads the
 * result through RozdeleniRadky, one row for each run, in order. Several tests repeat a split
 * under different enmPravidlaRozdeleni values, the older ones being those of settlements stored
 * earlier. Everything happens in memory, without a database.
 */
#include "KVRVystupy/settlement/cVyuctovaniOsoby.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozkyItem.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozkyObdobi.h"
#include "KVRVystupy/settlement/cVyuctovaniPomery.h"
#include "KVRVystupy/testsupport/SettlementFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using settlementtest::Kc;

// One run of months of one tenant, each month alike.
struct Beh {
    // Tenant 0 means that nobody held the flat. The tests fill these fields by designated
    // initialisers, which must follow the order of declaration, so moving a field breaks them.
    // Amounts are text for Kc to read. osoby, voda and odecet apply to each month, not to the run
    // as a whole: voda 5 over 4 months makes 20.
    int najemce = 0;
    int mesicu = 0;
    const char* naklady = "0";
    float osoby = 0.0f;
    float voda = 0.0f;
    bool odecet = false;
};

// An item of a 2026 settlement over the runs, each month's advance 10.
std::shared_ptr<cVyuctovaniPolozkyItem> RozdeleniPolozka(const std::vector<Beh>& behy)
{
    auto item = std::make_shared<cVyuctovaniPolozkyItem>();
    item->setPasport(22);
    item->setPoradi(3);
    item->setPodlahova_plocha(64.3f);
    // Counts on across the runs, so the months follow one another: runs of 2 and 3 months give
    // 202601 to 202605. The runs must not exceed 12 months together, or a period such as 202613
    // comes out.
    int mesic = 0;
    for (const Beh& beh : behy) {
        for (int i = 0; i < beh.mesicu; ++i) {
            auto month = std::make_shared<cVyuctovaniPolozkyObdobiItem>();
            month->setObdobi(QStringLiteral("2026%1").arg(++mesic, 2, 10, QLatin1Char('0')));
            month->setNajemce(beh.najemce);
            month->setNaklady(Kc(beh.naklady));
            month->setPredepsano(Kc("10"));
            month->setPocet_osob(beh.osoby);
            // With 1 a month, the sum over a run equals its number of months, which is what the
            // rows of the even split are expected to carry: 5 and 7.
            month->setMereno(1.0f);
            month->setMnozstvi_vody(beh.voda);
            month->setProvedenOdecet(beh.odecet);
            month->setVynechatVypocet(false);
            item->Obdobi().Add(month, month->Key());
        }
    }
    // Must come after the last month is added, since the change of tenant shows only from the
    // months. Zmena_najemce is then true for several tenants and false for one throughout.
    item->CheckZmenaNajemce();
    return item;
}

// The rules of a settlement stored before the present ones, or the present ones.
enmPravidlaRozdeleni RozdeleniPravidla(bool puvodni)
{
    // Only two of the rule sets can be chosen here; the tests that need
    // kvrPravidlaRozdeleni_Zbytek name it themselves.
    return puvodni ? kvrPravidlaRozdeleni_Puvodni : kvrPravidlaRozdeleni_Soucasne;
}

std::vector<std::shared_ptr<cVyuctovaniOsobyItem>> RozdeleniRadky(const cVyuctovaniOsoby& osoby)
{
    std::vector<std::shared_ptr<cVyuctovaniOsobyItem>> rows;
    // Keeps the order of the collection, on which the tests rely when they match row r with run r.
    for (const auto& row : osoby.Items())
        rows.push_back(cVyuctovaniOsoby::Typed(row));
    return rows;
}

} // namespace

TEST(RozdeleniOsobTest, RunsAreConsecutiveMonthsOfOneTenantAVacancyIncluded)
{
    // Tenant 5 comes twice with tenant 6 in between and must give two rows, of 2 months and of 1,
    // not a single row of 3. The vacancy gets a row of its own as well, with its advance of 3 × 10
    // = 30.
    const auto item = RozdeleniPolozka({{.najemce = 5, .mesicu = 2}, {.najemce = 6, .mesicu = 2}, {.najemce = 5, .mesicu = 1},
                                        {.najemce = 0, .mesicu = 3}, {.najemce = 7, .mesicu = 4}});
    EXPECT_TRUE(item->Zmena_najemce());
    const auto rows = RozdeleniRadky(*item->RozdelOsoby_Neurceno());
    const std::vector<std::tuple<int, const char*, const char*, int, const char*>> expected{
        {5, "202601", "202602", 2, "20"}, {6, "202603", "202604", 2, "20"}, {5, "202605", "202605", 1, "10"},
        {0, "202606", "202608", 3, "30"}, {7, "202609", "202612", 4, "40"}};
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
    // VytvorOsobu leaves the number of months at 0 although the item has 12, unlike the rows of a
    // split, which carry it.
    EXPECT_EQ(row->PocetMesicu(), 0);
    EXPECT_FLOAT_EQ(row->Mereno(), 2.5f);
    // A stored but never measured item cannot be one row.
    jeden->setMereno(QVariant());
    EXPECT_ANY_THROW(jeden->VytvorOsobu(false));
}

namespace {

// Says which split a case runs: by persons, evenly, by floor area, by meters or for hot water. The
// values steer only the branches of these tests.
enum class Clen { Osoby, Fixni, Plocha, Meridla, TeplaVoda };

// What one row must carry; NAN or nullptr: not checked.
struct Ocekavani {
    // The cost is checked in every case. The case tables fill the fields by position, so their
    // order matters: {"250", nullptr, 10} means a cost of 250, no check of the water cost, and
    // Mereno 10.
    const char* naklady;
    const char* voda = nullptr;
    float mereno = NAN;
    float mnozstvi = NAN;
    float osoby = NAN;
};

struct Pripad {
    const char* nazev;
    Clen clen;
    std::vector<Beh> behy;
    // Runs once the item and its months are built, so it can set the item's amounts and also
    // change single months, such as leaving out the first.
    std::function<void(cVyuctovaniPolozkyItem&)> polozka;
    std::vector<Ocekavani> radky;
    const char* soucet;   // the rows' costs added up
    bool puvodni = false;   // by the rules of a settlement stored before the present ones
};

// Each case that uses this shares the same 1200; the water quantity differs, and with it what each
// row's quantity must come to.
void RozdeleniVoda(cVyuctovaniPolozkyItem& item, float voda)
{
    item.setNaklady_voda(Kc("1200"));
    item.setMnozstvi_vody(voda);
    item.setPrumerny_pocet_osob(2.5f);
}

// The parts add up to 600 + 900 + 300 = 1800. The 600 goes by months in each hot water case of the
// table below, 250 for five months and 350 for seven, while the other 1200 follows water, persons
// or months.
void RozdeleniTeplaVoda(cVyuctovaniPolozkyItem& item)
{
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
    // Sets the tenant and the length of both runs whatever the case passed, so a case names only
    // what makes it different. The advances are therefore 5 × 10 = 50 and 7 × 10 = 70 throughout.
    const auto runs = [](Beh a, Beh b) {
        a.najemce = 1;
        a.mesicu = 5;
        b.najemce = 2;
        b.mesicu = 7;
        return std::vector<Beh>{a, b};
    };
    // Even split at 83.33 a month: 416.65 and 583.31 become 416.6 and 583.3 in tenths, so 999.9 of
    // 1000. At 83.35, 416.75 and 583.45 become 416.8 and 583.4, a half going to the even digit.
    // Meters by water: 5 × 4 = 20 and 7 × 6 = 42 of 62, so 1200 × 20 / 62 = 387.1. By persons: 10
    // and 21 of 31 person-months, so 60 × 10 / 31 = 19.3548. Hot water by water, first run: 250 +
    // 300 + 100 = 650.
    const std::vector<Pripad> pripady{
        {"persons: the months' costs, person-months", Clen::Osoby, runs({.naklady = "50", .osoby = 2}, {.naklady = "50", .osoby = 3}),
         [](auto& i) { i.setNaklady(Kc("600")); }, {{"250", nullptr, 10}, {"350", nullptr, 21}}, "600"},
        {"persons: a typed cost the months lack goes by months", Clen::Osoby, runs({.osoby = 2}, {.osoby = 3}),
         [](auto& i) { i.setNaklady(Kc("1000")); }, {{"416.6667", nullptr, 10}, {"583.3333", nullptr, 21}}, "1000"},
        {"even split: the months' two-place prices, then tenths", Clen::Fixni,
         runs({.naklady = "83.33"}, {.naklady = "83.33"}), [](auto& i) { i.setNaklady(Kc("1000")); },
         {{"416.6", nullptr, 5}, {"583.3", nullptr, 7}}, "999.9"},
        {"even split, stored before: two-place prices go by months, then tenths", Clen::Fixni,
         runs({.naklady = "83.33"}, {.naklady = "83.33"}), [](auto& i) { i.setNaklady(Kc("1000")); },
         {{"416.7", nullptr, 5}, {"583.3", nullptr, 7}}, "1000", true},
        {"fixed amount: the months' costs, halves to even", Clen::Fixni, runs({.naklady = "83.35"}, {.naklady = "83.35"}),
         [](auto& i) { i.setNaklady(Kc("1000.2")); }, {{"416.8", nullptr, 5}, {"583.4", nullptr, 7}}, "1000.2"},
        {"floor area: twelve equal coefficients", Clen::Plocha, runs({}, {}),
         [](auto& i) {
             // Equal coefficients give 1000 × 5 / 12 = 416.7 and 1000 × 7 / 12 = 583.3. The area
             // itself is not shared out: each row carries the full 64.3.
             i.setNaklady(Kc("1000"));
             i.setMereno(QVariant(64.3f));
         },
         {{"416.7", nullptr, 64.3f}, {"583.3", nullptr, 64.3f}}, "1000"},
        {"floor area: a month left out keeps its share on its run", Clen::Plocha, runs({}, {}),
         [](auto& i) {
             i.setNaklady(Kc("1000"));
             i.setMereno(QVariant(64.3f));
             // January still counts in its run and in the total, so the result is the same as
             // without the mark, 5 and 7 of 12.
             i.Obdobi().Item(1)->setVynechatVypocet(true);
         },
         {{"416.7"}, {"583.3"}}, "1000"},
        {"floor area, stored before: a month left out weighed nothing", Clen::Plocha, runs({}, {}),
         [](auto& i) {
             i.setNaklady(Kc("1000"));
             i.setMereno(QVariant(64.3f));
             // By these rules January drops out of both its run and the total: 1000 × 4 / 11 =
             // 363.6 and 1000 × 7 / 11 = 636.4.
             i.Obdobi().Item(1)->setVynechatVypocet(true);
         },
         {{"363.6"}, {"636.4"}}, "1000", true},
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
    // Method 1 gives twelve coefficients of 1, so the floor area split goes by the plain number of
    // months. The other splits do not take them.
    pomery.VytvorPomery(QDate(2026, 1, 1), QDate(2026, 12, 1), 1);
    for (const Pripad& pripad : pripady) {
        SCOPED_TRACE(pripad.nazev);
        const auto item = RozdeleniPolozka(pripad.behy);
        pripad.polozka(*item);
        std::unique_ptr<cVyuctovaniOsoby> osoby;
        switch (pripad.clen) {
        // This split takes neither a number of places nor a rule set, and its shares keep four
        // decimals, such as 416.6667.
        case Clen::Osoby: osoby = item->RozdelOsoby_Osoby(); break;
        case Clen::Fixni: osoby = item->RozdelOsoby_FixniRovnomerne(1, RozdeleniPravidla(pripad.puvodni)); break;
        case Clen::Plocha: osoby = item->RozdelOsoby_Plocha(pomery, 1, RozdeleniPravidla(pripad.puvodni)); break;
        case Clen::Meridla: osoby = item->RozdelOsoby_Meridla(1, RozdeleniPravidla(pripad.puvodni)); break;
        case Clen::TeplaVoda: osoby = item->RozdelOsobyTeplaVoda(1, RozdeleniPravidla(pripad.puvodni)); break;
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
            if (!std::isnan(o.mereno)) {
                // A share such as 60 × 10 / 31 has no exact float form, so the quantities are
                // compared within a few units in the last place, while money is compared exactly.
                EXPECT_FLOAT_EQ(rows[r]->Mereno(), o.mereno) << r;
            }
            if (!std::isnan(o.mnozstvi)) {
                EXPECT_FLOAT_EQ(rows[r]->Mnozstvi_vody(), o.mnozstvi) << r;
            }
            if (!std::isnan(o.osoby)) {
                EXPECT_FLOAT_EQ(rows[r]->Prumerny_pocet_osob(), o.osoby) << r;
            }
            EXPECT_EQ(rows[r]->Predepsano(), Kc(r == 0 ? "50" : "70")) << r;
            soucet += rows[r]->Naklady();
        }
        // Compared with the case's own total and not with the item's cost: rounding each run by
        // itself can lose a tenth, and in the case of a reading without water the rows come to 700
        // of the 1200.
        EXPECT_EQ(soucet, Kc(pripad.soucet));
    }
}

TEST(RozdeleniOsobTest, TheFloorAreaSplitNeedsOneCoefficientPerMonth)
{
    const auto item = RozdeleniPolozka({{.najemce = 1, .mesicu = 5}, {.najemce = 2, .mesicu = 7}});
    item->setMereno(QVariant(64.3f));
    cVyuctovaniPomery pomery;
    // January to November makes 11 coefficients against the item's 12 months, and the split throws
    // instead of leaving a month without a weight.
    pomery.VytvorPomery(QDate(2026, 1, 1), QDate(2026, 11, 1), 1);
    EXPECT_ANY_THROW(item->RozdelOsoby_Plocha(pomery, 1));
    // An item without months has no run to make a row of; this throws too and does not return an
    // empty list.
    EXPECT_ANY_THROW(RozdeleniPolozka({})->RozdelOsoby_Neurceno());
}

// Months without an advance prescribed: each run carries the share of its own months of the
// year's share by area, a run without a tenant the owner's.
TEST(RozdeleniOsobTest, TheFloorAreaShareOfMonthsWithoutAnAdvanceStaysOnTheirOwnRun)
{
    struct Case {
        const char* nazev;
        std::vector<Beh> behy;
        int metoda;   // of the month coefficients
        const char* naklady;
        std::vector<const char*> radky;
        std::vector<const char*> ulozene;   // stored before the present rules
    };
    // Second case, present rules: 25348.4 × 6 / 12 = 12674.2 and twice 25348.4 × 3 / 12 = 6337.1.
    // By the older rules the three empty months weigh nothing, so the two tenants take 6 / 9 =
    // 16898.9 and 3 / 9 = 8449.5.
    const std::vector<Case> cases{
        // The heating weights: 19 + 16 + 14 + 9 + 2 + 0 = 60 of 100 for the first half-year.
        {"let to June, empty after", {{.najemce = 45, .mesicu = 6}, {.najemce = 0, .mesicu = 6}}, 32, "12000",
         {"7200", "4800"}, {"12000", "0"}},
        {"empty July to September, let again in October",
         {{.najemce = 45, .mesicu = 6}, {.najemce = 0, .mesicu = 3}, {.najemce = 3, .mesicu = 3}}, 8, "25348.4",
         {"12674.2", "6337.1", "6337.1"}, {"16898.9", "0", "8449.5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazev);
        const auto item = RozdeleniPolozka(c.behy);
        int mesic = 0;
        for (const Beh& beh : c.behy) {
            for (int i = 0; i < beh.mesicu; ++i) {
                const auto month = item->Obdobi().Item(++mesic);
                if (beh.najemce == 0) {
                    // RozdeleniPolozka gives every month an advance of 10 and no mark, so the
                    // empty months are changed here. It has to happen before the splits, which
                    // read the months.
                    month->setVynechatVypocet(true);
                    month->setPredepsano(vb::Currency());
                }
            }
        }
        item->setNaklady(Kc(c.naklady));
        item->setMereno(QVariant(64.3f));
        cVyuctovaniPomery pomery;
        pomery.VytvorPomery(QDate(2026, 1, 1), QDate(2026, 12, 1), c.metoda);
        const auto rows = RozdeleniRadky(*item->RozdelOsoby_Plocha(pomery, 1));
        // Splits the same item a second time, so the comparison holds only if the first split
        // leaves the item and its months as they were.
        const auto stored = RozdeleniRadky(*item->RozdelOsoby_Plocha(pomery, 1, kvrPravidlaRozdeleni_Puvodni));
        ASSERT_EQ(rows.size(), c.radky.size());
        ASSERT_EQ(stored.size(), c.ulozene.size());
        vb::Currency soucet;
        for (size_t r = 0; r < rows.size(); ++r) {
            EXPECT_EQ(rows[r]->Najemce(), c.behy[r].najemce) << r;
            EXPECT_EQ(rows[r]->Naklady(), Kc(c.radky[r])) << r;
            EXPECT_EQ(rows[r]->Predepsano(), c.behy[r].najemce == 0 ? vb::Currency() : Kc("10") * c.behy[r].mesicu) << r;
            EXPECT_EQ(stored[r]->Naklady(), Kc(c.ulozene[r])) << r;
            soucet += rows[r]->Naklady();
        }
        EXPECT_EQ(soucet, item->Naklady());
    }
}

// Three tenancies of four months each, two persons every month; the first and the last were
// read (20 each), the middle one was not. Its use is charged by persons and the readings share
// what is left, so the unit's rows add up to its cost; with no reading at all, persons and
// months together do the same.
TEST(RozdeleniOsobTest, ReadTenanciesShareWhatTheUnreadOnesAreNotChargedSoTheRowsMakeTheCost)
{
    struct Radek {
        const char* naklady;
        const char* voda;
    };
    struct Case {
        const char* nazev;
        Clen clen;
        std::vector<Beh> behy;
        bool puvodni;
        std::vector<Radek> radky;
        const char* soucet;
    };
    const Beh prectena{.najemce = 1, .mesicu = 4, .osoby = 2, .voda = 5, .odecet = true};
    const Beh neprectena{.najemce = 2, .mesicu = 4, .osoby = 2};
    Beh posledni = prectena;
    posledni.najemce = 3;
    const std::vector<Beh> tri{prectena, neprectena, posledni};
    const std::vector<Beh> bezOsob{{.najemce = 1, .mesicu = 4, .osoby = 2}, {.najemce = 2, .mesicu = 8}};
    // Meters: the unread run has 8 of 24 person-months, 4800 × 8 / 24 = 1600, and the readings
    // share the other 3200 as 20 to 20. By the older rules they shared the full 4800, hence 6400
    // in all. Without readings, the months now decide, 4 and 8 of 12; before, the first run took
    // 4800 as the only one with persons and the second 3200 by months. Hot water, first run: 333.3
    // basic, (2600 - 866.7) / 2 = 866.65 rounded to 866.6, and 400 for water make 1599.9.
    const std::vector<Case> cases{
        {"meters", Clen::Meridla, tri, false, {{"1600", "1600"}, {"1600", "1600"}, {"1600", "1600"}}, "4800"},
        {"meters, stored before", Clen::Meridla, tri, true, {{"2400", "2400"}, {"1600", "1600"}, {"2400", "2400"}}, "6400"},
        {"meters: persons and months", Clen::Meridla, bezOsob, false, {{"1600", "1600"}, {"3200", "3200"}}, "4800"},
        {"meters: persons and months, stored before", Clen::Meridla, bezOsob, true, {{"4800", "4800"}, {"3200", "3200"}},
         "8000"},
        // Basic part 1000 by months; consumption 2600 and water 1200 as the meters' water.
        {"hot water", Clen::TeplaVoda, tri, false, {{"1599.9", "400"}, {"1600", "400"}, {"1599.9", "400"}}, "4799.8"},
        {"hot water, stored before", Clen::TeplaVoda, tri, true, {{"2233.3", "600"}, {"1600", "400"}, {"2233.3", "600"}},
         "6066.6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazev);
        const auto item = RozdeleniPolozka(c.behy);
        // The cases of three runs have two readings of 4 × 5 = 20 each; those of two runs have no
        // water at all. A case with another number of runs needs its own quantity here.
        item->setMnozstvi_vody(c.behy.size() == 3 ? 40.0f : 0.0f);
        item->setPrumerny_pocet_osob(2.0f);
        std::unique_ptr<cVyuctovaniOsoby> osoby;
        if (c.clen == Clen::Meridla) {
            item->setNaklady_voda(Kc("4800"));
            osoby = item->RozdelOsoby_Meridla(1, RozdeleniPravidla(c.puvodni));
        } else {
            item->setZakladni_slozka(Kc("1000"));
            item->setSpotrebni_slozka(Kc("2600"));
            item->setNaklady_voda(Kc("1200"));
            osoby = item->RozdelOsobyTeplaVoda(1, RozdeleniPravidla(c.puvodni));
        }
        const auto rows = RozdeleniRadky(*osoby);
        ASSERT_EQ(rows.size(), c.radky.size());
        vb::Currency soucet;
        for (size_t r = 0; r < rows.size(); ++r) {
            EXPECT_EQ(rows[r]->Naklady(), Kc(c.radky[r].naklady)) << r;
            EXPECT_EQ(rows[r]->Naklady_voda(), Kc(c.radky[r].voda)) << r;
            soucet += rows[r]->Naklady();
        }
        // For hot water 1599.9 + 1600 + 1599.9 = 4799.8, which is 0.2 short of the cost of 4800,
        // as the parts are rounded to tenths before they are added.
        EXPECT_EQ(soucet, Kc(c.soucet));
    }
}

// The flat: read 20 m³ January to June and 10 m³ October to December, empty (no tenant,
// no persons, no reading) July to September. The empty spell takes nothing of the measured water
// and consumption, only its months' share of the hot water's basic part; by the rules before,
// it took its months' share of everything.
TEST(RozdeleniOsobTest, AnEmptySpellBesideReadRunsTakesNothingMeasured)
{
    struct Case {
        const char* nazev;
        Clen clen;
        enmPravidlaRozdeleni pravidla;
        std::vector<const char*> naklady;
        std::vector<const char*> voda;
        std::vector<float> mnozstvi;
    };
    // Meters now: 1200 × 20 / 30 = 800 and 1200 × 10 / 30 = 400. Before, the empty spell took 3 of
    // 12 months, 300 and 7.5 m³, and the readings shared the other 900 as 20 to 10. Hot water now,
    // first run: 600 basic, 1600 consumption and 800 water make 3000, and the empty spell has only
    // 1200 × 3 / 12 = 300.
    const std::vector<Case> cases{
        {"meters", Clen::Meridla, kvrPravidlaRozdeleni_Soucasne, {"800", "0", "400"}, {"800", "0", "400"}, {20, 0, 10}},
        {"meters, stored before", Clen::Meridla, kvrPravidlaRozdeleni_Zbytek, {"600", "300", "300"}, {"600", "300", "300"},
         {20, 7.5f, 10}},
        {"hot water", Clen::TeplaVoda, kvrPravidlaRozdeleni_Soucasne, {"3000", "300", "1500"}, {"800", "0", "400"}, {20, 0, 10}},
        {"hot water, stored before", Clen::TeplaVoda, kvrPravidlaRozdeleni_Zbytek, {"2400", "1200", "1200"},
         {"600", "300", "300"}, {20, 7.5f, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazev);
        // A run's reading is spread evenly over its months, 20 / 6 and 10 / 3, which floats hold
        // only nearly. That is why the quantities below are compared within 1e-4.
        const auto item = RozdeleniPolozka({{.najemce = 1, .mesicu = 6, .osoby = 2, .voda = 20.0f / 6, .odecet = true},
                                            {.najemce = 0, .mesicu = 3},
                                            {.najemce = 2, .mesicu = 3, .osoby = 1, .voda = 10.0f / 3, .odecet = true}});
        item->setMnozstvi_vody(30.0f);
        // The average over the year: (6 × 2 + 3 × 0 + 3 × 1) / 12 = 1.25.
        item->setPrumerny_pocet_osob(1.25f);
        std::unique_ptr<cVyuctovaniOsoby> osoby;
        if (c.clen == Clen::Meridla) {
            item->setNaklady_voda(Kc("1200"));
            osoby = item->RozdelOsoby_Meridla(1, c.pravidla);
        } else {
            item->setZakladni_slozka(Kc("1200"));
            item->setSpotrebni_slozka(Kc("2400"));
            item->setNaklady_voda(Kc("1200"));
            osoby = item->RozdelOsobyTeplaVoda(1, c.pravidla);
        }
        const auto rows = RozdeleniRadky(*osoby);
        ASSERT_EQ(rows.size(), 3u);
        vb::Currency soucet;
        for (size_t r = 0; r < rows.size(); ++r) {
            EXPECT_EQ(rows[r]->Najemce(), r == 0 ? 1 : r == 1 ? 0 : 2) << r;
            EXPECT_EQ(rows[r]->Naklady(), Kc(c.naklady[r])) << r;
            EXPECT_EQ(rows[r]->Naklady_voda(), Kc(c.voda[r])) << r;
            EXPECT_NEAR(rows[r]->Mnozstvi_vody(), c.mnozstvi[r], 1e-4) << r;
            soucet += rows[r]->Naklady();
        }
        // The unit's rows make its cost.
        EXPECT_EQ(soucet, c.clen == Clen::Meridla ? item->Naklady_voda() : Kc("4800"));
    }
}

// Beside the read runs, a tenant without a reading is still estimated (by persons, else by his
// months), and the months of an empty spell count for nobody's estimate; with no reading at all
// the empty spell is estimated by its months as every run is.
// (By the rules of the settlements whose months got only what was read in them.)
TEST(RozdeleniOsobTest, OnlyARealTenantWithoutAReadingIsEstimated)
{
    struct Case {
        const char* nazev;
        std::vector<Beh> behy;
        std::vector<const char*> voda;
    };
    const Beh prectena{.najemce = 1, .mesicu = 6, .osoby = 2, .voda = 5, .odecet = true};
    const std::vector<Case> cases{
        // 3 of the 9 months that were lived in by months: 400; the reading the rest.
        {"a tenant without persons", {prectena, {.najemce = 0, .mesicu = 3}, {.najemce = 7, .mesicu = 3}}, {"800", "0", "400"}},
        // The only read run holds all the water: by persons, which only it has.
        {"one read run and the empty spell", {prectena, {.najemce = 0, .mesicu = 6}}, {"1200", "0"}},
        {"no reading at all", {{.najemce = 1, .mesicu = 6}, {.najemce = 0, .mesicu = 3}, {.najemce = 7, .mesicu = 3}},
         {"600", "300", "300"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazev);
        const auto item = RozdeleniPolozka(c.behy);
        // The first run's water is the whole of the unit's: 6 × 5 = 30 where it was read, 0 in the
        // last case. There the cost goes by 6, 3 and 3 of 12 months, the empty spell included.
        item->setMnozstvi_vody(c.behy.front().voda * 6);
        item->setPrumerny_pocet_osob(1.0f);
        item->setNaklady_voda(Kc("1200"));
        const auto rows = RozdeleniRadky(*item->RozdelOsoby_Meridla(1, kvrPravidlaRozdeleni_Soucasne));
        ASSERT_EQ(rows.size(), c.voda.size());
        vb::Currency soucet;
        for (size_t r = 0; r < rows.size(); ++r) {
            EXPECT_EQ(rows[r]->Naklady_voda(), Kc(c.voda[r])) << r;
            soucet += rows[r]->Naklady_voda();
        }
        EXPECT_EQ(soucet, item->Naklady_voda());
    }
}

// Flat 6: 600 for the nine charged months (66,67 each), empty July to September. The charged
// months carry the cost; by the rules before, the cost went by months over all twelve.
TEST(RozdeleniOsobTest, TheEvenSplitLeavesTheEmptyMonthsUncharged)
{
    const auto item = RozdeleniPolozka(
        {{.najemce = 1, .mesicu = 6, .naklady = "66.67"}, {.najemce = 0, .mesicu = 3},
         {.najemce = 2, .mesicu = 3, .naklady = "66.67"}});
    item->setNaklady(Kc("600"));
    // The months' prices make 6 × 66.67 = 400.02 and 3 × 66.67 = 200.01, in tenths 400 and 200,
    // and the empty months with their price of 0 add nothing. Both older rule sets share the 600
    // by 6, 3 and 3 of 12 months, so they must agree with each other here.
    const std::vector<std::pair<enmPravidlaRozdeleni, std::vector<const char*>>> cases{
        {kvrPravidlaRozdeleni_Soucasne, {"400", "0", "200"}},
        {kvrPravidlaRozdeleni_Zbytek, {"300", "150", "150"}},
        {kvrPravidlaRozdeleni_Puvodni, {"300", "150", "150"}},
    };
    for (const auto& [pravidla, naklady] : cases) {
        SCOPED_TRACE(int(pravidla));
        const auto rows = RozdeleniRadky(*item->RozdelOsoby_FixniRovnomerne(1, pravidla));
        ASSERT_EQ(rows.size(), naklady.size());
        for (size_t r = 0; r < rows.size(); ++r)
            EXPECT_EQ(rows[r]->Naklady(), Kc(naklady[r])) << r;
    }
}
