// The prescription of a month made from a unit's rent: the record valid on the period's last
// day, the base-rent line, one line per component (per person, equipment), the variable
// symbol, the tenant. Each case stores its rent through the collections, then prescribes
// from freshly loaded ones, as the passport does.
#include "KVRZaklad/persons/tests/PersonsFixture.h"

#include "KVRZaklad/units/cVybaveniBytu.h"
#include "KVRZaklad/persons/cNajemce.h"
#include "KVRZaklad/persons/cNajemnici.h"
#include "KVRZaklad/persons/cPocetObyvatel.h"
#include "KVRZaklad/prescriptions/cPredpisyItem.h"
#include "KVRZaklad/prescriptions/cPredpisyPolozky.h"
#include "KVRZaklad/rent/cNajemZakladni.h"
#include "KVRZaklad/rent/cNajemne.h"
#include "KVRZaklad/rent/cNajemnePolozkaItem.h"
#include "KVRZaklad/rent/cNajemneSlevy.h"
#include "KVRZaklad/rent/cNajemneSlozky.h"
#include "KVRZaklad/rent/cPredpisyPreload.h"
#include "platform/testsupport/TestHome.h"

#include <gtest/gtest.h>
#include <optional>

using namespace personstest;
using passporttest::PrescriptionLines;

namespace {

// One component of a stored rent. The amount is kept as text and parsed with Currency::fromText,
// so that a value such as 120.25 reaches the row without passing through a float.
struct Slozka {
    QString nazev;
    QString castka;
    bool jednotkove = false;
    bool vybaveni = false;
    bool smazana = false;   // marked deleted in the rent window, not yet saved
};

// Designated initializers must follow the order of declaration, so a field moved here breaks the
// cases that name it. The defaults describe a rent with a base line, counted per person, for three
// residents and one tenant; a case names only what it changes.
struct Case {
    const char* name;
    QString obdobi = {};
    QDate od = {};
    QDate do_ = {};
    bool zakladni = true;
    bool jednotkove = true;
    float osoby = 3;        // 0: no residents record
    bool najemce = true;
    QString vs = {};        // the unit's own symbol
    QList<Slozka> slozky = {};
    bool none = false;      // no prescription expected
    QStringList lines = {}; // "Popis Castka SIPO"
    QString celkem = {};
    // The count expected on the prescription, not the one stored. It stays 1 when the rent is not
    // per person or when the unit has no residents record.
    double pocetObyvatel = 1;
    QString expectedVS = {};
};

class RentPrescriptionTest : public PersonsTest {
protected:
    // The base fixture must run first, because ids.novak is needed for the update. The symbol has
    // eleven digits on purpose: a prescription is expected to carry the first ten, 5551234567.
    void SetUp() override
    {
        PersonsTest::SetUp();
        Execute(*connection, QStringLiteral("UPDATE Najemnici SET VariabilniSymbol = '55512345678' WHERE ID = %1;")
                                 .arg(ids.novak));
    }

    // The cases of one test share a database and a unit, so what the previous case stored would
    // otherwise still be valid in the next. Najemnici is left out, which keeps the symbol written
    // in SetUp.
    void Reset()
    {
        for (const char* table : {"Najemne", "NajemneSlozky", "NajemZakladni", "NajemneSlevy", "PocetObyvatel",
                                  "Najemce", "VybaveniBytu"})
            Execute(*connection, QStringLiteral("DELETE * FROM %1;").arg(QLatin1String(table)));
    }

    // The rent stored as the rent window stores it: the record, then its components in a batch.
    void StoreRent(const Case& c)
    {
        auto najemne = Loaded<cNajemne>(ids.byt1);
        auto record = najemne->CreateItem();
        record->setPlatiOd(c.od);
        // Without an end date the record stays open, which is how most cases want it.
        if (c.do_.isValid())
            record->setPlatiDo(c.do_);
        record->setZakladni(c.zakladni);
        // The code 101 ends the text expected for the base line; the account 604 and the 7 below
        // are read back in the test of the base line's codes.
        record->setZakladniSIPO(QStringLiteral("101"));
        record->setZakladniUcet(QStringLiteral("604"));
        record->setOsvobozeni(7);
        // This is the switch of the whole record. A component is multiplied by the residents only
        // if its own flag is set as well: with this one off, Vodné stays at 120.2 for three
        // residents.
        record->setJednotkove(c.jednotkove);
        // The record is saved before its components are created, since they belong to it by its
        // ID. A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(najemne->SaveData(QString(), record));
        int poradi = 0;
        for (const Slozka& s : c.slozky) {
            // The codes come out as 21, 22, 23 in the order of the list, and the expected lines
            // end with them. The increment happens here, so the position set below is already the
            // new one.
            auto row = record->Slozky()->CreateItem(QStringLiteral("2%1").arg(++poradi), s.jednotkove);
            row->setNazev(s.nazev);
            row->setPoradi(poradi);
            row->setCastka(*vb::Currency::fromText(s.castka));
            row->setVybaveniBytu(s.vybaveni);
            row->setMena(QStringLiteral("CZK"));
            record->Slozky()->Add(row, row->Key(), true);
        }
        // An empty key with no item stores the rows added above together.
        ASSERT_TRUE(record->Slozky()->SaveData(QString(), nullptr, true));
    }

    // These rows go straight into the tables, not through the collections, and are valid from
    // January 2024 with no end, so that every month prescribed here falls within them.
    void StoreRest(const Case& c)
    {
        InsertDated(QStringLiteral("NajemZakladni"), ids.byt1, QDate(2024, 1, 1), QDate(),
                    {{QStringLiteral("Najem"), 3000}});
        // The base line is expected at the full 3000 although this discount of -10 is stored; it
        // adds no line of its own either.
        InsertDated(QStringLiteral("NajemneSlevy"), ids.byt1, QDate(2024, 1, 1), QDate(),
                    {{QStringLiteral("Procento"), -10}, {QStringLiteral("Popis"), QStringLiteral("Kvalita")}});
        // An equipment component takes this 150 in place of its own amount, so the 999 in kSlozky
        // must never turn up in a line.
        InsertDated(QStringLiteral("VybaveniBytu"), ids.byt1, QDate(2024, 1, 1), QDate(),
                    {{QStringLiteral("Najemne"), 150}});
        if (c.osoby > 0)
            InsertDated(QStringLiteral("PocetObyvatel"), ids.byt1, QDate(2024, 1, 1), QDate(),
                        {{QStringLiteral("PocetObyvatel"), c.osoby}});
        if (c.najemce)
            InsertDated(QStringLiteral("Najemce"), ids.byt1, QDate(2024, 1, 1), QDate(),
                        {{QStringLiteral("Najemnik"), ids.novak}});
    }

    // Builds the rent collection with the collections it draws on, loads it, applies the deletions
    // a case asks for and lets it make the prescription. Nothing is kept from StoreRent, so the
    // values must have reached the database.
    std::shared_ptr<cPredpisyItem> Prescribe(const Case& c)
    {
        auto najemne = std::make_shared<cNajemne>();
        najemne->setConnection(connection);
        najemne->setPasport(ids.byt1);
        auto zakladni = Loaded<cNajemZakladni>(ids.byt1);
        // The base rent gets its discounts and equipment before it is handed over, because the
        // local pointer is empty after the move.
        zakladni->setNajemneSlevy(std::shared_ptr<cNajemneSlevy>(Loaded<cNajemneSlevy>(ids.byt1)));
        zakladni->setVybaveniBytu(std::shared_ptr<cVybaveniBytu>(Loaded<cVybaveniBytu>(ids.byt1)));
        najemne->setNajemZakladni(std::move(zakladni));
        najemne->setPocetObyvatel(std::shared_ptr<cPocetObyvatel>(Loaded<cPocetObyvatel>(ids.byt1)));
        najemne->setNajemce(std::shared_ptr<cNajemce>(Loaded<cNajemce>(ids.byt1)));
        // The rent window has marked components deleted and not saved yet.
        EXPECT_TRUE(najemne->LoadData(0));
        // The components have to be loaded here, or there would be no rows to mark.
        for (const auto& held : *najemne) {
            const auto record = cNajemne::Typed(held);
            record->Slozky()->LoadData(0);
            // Marking a row renumbers those after it, while Poradi serves below as the index into
            // the case's list. Going from the end keeps the numbers of the rows still to come:
            // were row 1 marked first, row 2 would become 1 and be marked by the wrong entry.
            for (int i = record->Slozky()->Count(); i >= 1; --i) {
                const auto row = record->Slozky()->Item(i);
                // QList::value gives a default entry for an index outside the list, whose smazana
                // is false, so such a row would be left alone.
                if (c.slozky.value(row->Poradi() - 1).smazana)
                    record->Slozky()->MarkDeleted(i);
            }
        }
        cNajemnici najemnici;
        najemnici.setConnection(connection);
        najemnici.AddMember(QStringLiteral("frmPredpisy"));
        return najemne->VytvorPredpis(c.obdobi, c.vs, &najemnici);
    }
};

// 120.25 is chosen for its rounding to tenths, where a half goes to the even digit: for three
// residents 360.75 gives 360.8, for one 120.25 gives 120.2.
const QList<Slozka> kSlozky{{QStringLiteral("Vodné"), QStringLiteral("120.25"), true},
                            {QStringLiteral("Správa"), QStringLiteral("100"), false},
                            {QStringLiteral("Vybavení"), QStringLiteral("999"), false, true}};

} // namespace

// Each case runs from an emptied unit through storing, loading and prescribing, and compares the
// whole result: lines, total, residents, payer, symbol and period.
TEST_F(RentPrescriptionTest, MonthlyPrescriptionFromTheRent)
{
    const QString base = QStringLiteral("Základní nájemné 3000 101");
    // The totals add the rounded lines: 3000 + 360.8 + 100 + 150 = 3610.8 in the first case, 3000
    // + 250 + 83.3 = 3333.3 in the second. Validity is judged on the last day alone: 29 February
    // 2024 as a start still gives a prescription for 202402, 1 March gives none, and an end on 30
    // December gives none for 202412.
    const Case cases[] = {
        {.name = "per person, base rent, equipment", .obdobi = QStringLiteral("202412"), .od = QDate(2024, 1, 1),
         .slozky = kSlozky,
         .lines = {base, QStringLiteral("Vodné 360.8 21"), QStringLiteral("Správa 100 22"),
                   QStringLiteral("Vybavení 150 23")},
         .celkem = QStringLiteral("3610.8"), .pocetObyvatel = 3, .expectedVS = QStringLiteral("5551234567")},
        {.name = "fractional residents", .obdobi = QStringLiteral("202412"), .od = QDate(2024, 1, 1), .osoby = 2.5f,
         .slozky = {{QStringLiteral("Výtah"), QStringLiteral("100"), true}, {QStringLiteral("Odpad"), QStringLiteral("33.33"), true}},
         .lines = {base, QStringLiteral("Výtah 250 21"), QStringLiteral("Odpad 83.3 22")},
         .celkem = QStringLiteral("3333.3"), .pocetObyvatel = 2.5, .expectedVS = QStringLiteral("5551234567")},
        {.name = "not per person: counts as one", .obdobi = QStringLiteral("202412"), .od = QDate(2024, 1, 1),
         .jednotkove = false, .slozky = kSlozky,
         .lines = {base, QStringLiteral("Vodné 120.2 21"), QStringLiteral("Správa 100 22"),
                   QStringLiteral("Vybavení 150 23")},
         .celkem = QStringLiteral("3370.2"), .expectedVS = QStringLiteral("5551234567")},
        {.name = "per person without residents", .obdobi = QStringLiteral("202412"), .od = QDate(2024, 1, 1),
         .osoby = 0, .slozky = {kSlozky.first()}, .lines = {base, QStringLiteral("Vodné 120.2 21")},
         .celkem = QStringLiteral("3120.2"), .expectedVS = QStringLiteral("5551234567")},
        {.name = "no base rent asked", .obdobi = QStringLiteral("202412"), .od = QDate(2024, 1, 1),
         .zakladni = false, .slozky = {kSlozky.at(1)}, .lines = {QStringLiteral("Správa 100 21")},
         .celkem = QStringLiteral("100"), .pocetObyvatel = 3, .expectedVS = QStringLiteral("5551234567")},
        {.name = "a deleted component is not prescribed", .obdobi = QStringLiteral("202412"), .od = QDate(2024, 1, 1),
         .slozky = {kSlozky.at(0), {QStringLiteral("Správa"), QStringLiteral("100"), false, false, true}},
         .lines = {base, QStringLiteral("Vodné 360.8 21")},
         .celkem = QStringLiteral("3360.8"), .pocetObyvatel = 3, .expectedVS = QStringLiteral("5551234567")},
        {.name = "own symbol cut to ten", .obdobi = QStringLiteral("202412"), .od = QDate(2024, 1, 1),
         .vs = QStringLiteral("123456789012"), .lines = {base}, .celkem = QStringLiteral("3000"),
         .pocetObyvatel = 3, .expectedVS = QStringLiteral("1234567890")},
        {.name = "blanks are a symbol", .obdobi = QStringLiteral("202412"), .od = QDate(2024, 1, 1),
         .vs = QStringLiteral("  "), .lines = {base}, .celkem = QStringLiteral("3000"),
         .pocetObyvatel = 3, .expectedVS = QStringLiteral("  ")},
        {.name = "ends the day before the last day", .obdobi = QStringLiteral("202412"), .od = QDate(2024, 1, 1),
         .do_ = QDate(2024, 12, 30), .none = true},
        {.name = "ends on the last day", .obdobi = QStringLiteral("202412"), .od = QDate(2024, 1, 1),
         .do_ = QDate(2024, 12, 31), .lines = {base}, .celkem = QStringLiteral("3000"), .pocetObyvatel = 3,
         .expectedVS = QStringLiteral("5551234567")},
        {.name = "starts on the last day", .obdobi = QStringLiteral("202402"), .od = QDate(2024, 2, 29),
         .lines = {base}, .celkem = QStringLiteral("3000"), .pocetObyvatel = 3,
         .expectedVS = QStringLiteral("5551234567")},
        {.name = "starts after the month", .obdobi = QStringLiteral("202402"), .od = QDate(2024, 3, 1), .none = true},
        {.name = "no tenant", .obdobi = QStringLiteral("202412"), .od = QDate(2024, 1, 1), .najemce = false,
         .lines = {base}, .celkem = QStringLiteral("3000"), .pocetObyvatel = 3, .expectedVS = QString()},
        {.name = "no lines at all", .obdobi = QStringLiteral("202412"), .od = QDate(2024, 1, 1), .zakladni = false,
         .celkem = QStringLiteral("0"), .pocetObyvatel = 3, .expectedVS = QStringLiteral("5551234567")},
    };
    // The same with the monthly run's preload, which must read what the unit's own loads read.
    for (const bool preloaded : {false, true})
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (preloaded ? " (preloaded)" : ""));
        Reset();
        StoreRent(c);
        StoreRest(c);
        // Declared outside the condition so that the preload lives through Prescribe, which is not
        // handed it. It is created after the rows are stored and is gone before the next case
        // empties the tables.
        std::optional<cPredpisyPreload> preload;
        if (preloaded)
            preload.emplace(connection);
        const auto predpis = Prescribe(c);
        if (c.none) {
            // A month without a valid record yields null and no message, which the check after the
            // loops confirms.
            EXPECT_EQ(predpis, nullptr);
            continue;
        }
        ASSERT_NE(predpis, nullptr);
        // The order of the lines counts too: the base rent first, then the components by position.
        EXPECT_EQ(PrescriptionLines(*predpis), c.lines);
        EXPECT_EQ(predpis->Celkem(), *vb::Currency::fromText(c.celkem));
        EXPECT_EQ(predpis->KUhrade(), predpis->Celkem());
        // The count is set even where no line uses it: with only the flat Správa prescribed it is
        // still 3.
        EXPECT_DOUBLE_EQ(predpis->PocetObyvatel(), c.pocetObyvatel);
        EXPECT_EQ(predpis->Najemnik(), c.najemce ? ids.novak : 0);
        // The unit's own symbol comes before the tenant's and is cut to ten characters too. Two
        // blanks count as a symbol; only an empty one falls back to the tenant, and with no tenant
        // it stays empty.
        EXPECT_EQ(predpis->VS(), c.expectedVS);
        EXPECT_EQ(predpis->Pasport(), ids.byt1);
        EXPECT_EQ(predpis->Obdobi(), c.obdobi);
        EXPECT_EQ(predpis->TypPredpisu(), 1);
        EXPECT_EQ(predpis->Mena(), QStringLiteral("CZK"));
        // The prescription is only built here; it has no ID because nothing has stored it.
        EXPECT_EQ(predpis->ID(), 0);
    }
    EXPECT_TRUE(kvrtest::prompt().shown().empty()) << kvrtest::prompt().texts().join(u'\n').toStdString();
}

// The payer of a month is the tenant of its last day; a tenancy that ends within the month with
// nobody after it leaves the month to the leaver, who lived there on its first day, so that no
// month is prescribed to nobody.
TEST_F(RentPrescriptionTest, AMonthWhoseTenancyEndsWithinItWithNoSuccessorGoesToTheLeaver)
{
    // The number is a choice within this test, 1 for Novák and anything else for Dvořák, not an ID
    // from the database.
    struct Tenancy {
        int najemnik;
        QDate od;
        QDate do_;
    };
    // The last day decides first: a successor who comes on 31 December pays for the whole month.
    // Only if nobody holds that day does the first day count, so a stay from 5 to 20 December,
    // which covers neither, leaves the payer at 0.
    const struct {
        const char* name;
        QList<Tenancy> tenancies;
        bool novak;   // else Dvořák; nobody when neither tenancy holds the month
        bool nobody = false;
    } cases[] = {
        {"ends on the 15th, nobody after", {{1, QDate(2024, 1, 1), QDate(2024, 12, 15)}}, true},
        {"ends on the first day", {{1, QDate(2024, 1, 1), QDate(2024, 12, 1)}}, true},
        {"a successor from the 16th", {{1, QDate(2024, 1, 1), QDate(2024, 12, 15)}, {2, QDate(2024, 12, 16), QDate()}}, false},
        {"a successor from the last day", {{1, QDate(2024, 1, 1), QDate(2024, 12, 30)}, {2, QDate(2024, 12, 31), QDate()}},
         false},
        {"ended the month before", {{1, QDate(2024, 1, 1), QDate(2024, 11, 30)}}, false, true},
        {"begins after the first day and ends before the last", {{1, QDate(2024, 12, 5), QDate(2024, 12, 20)}}, false, true},
        {"a month's replacement inside a longer tenancy",
         {{1, QDate(2024, 1, 1), QDate(2025, 12, 31)}, {2, QDate(2024, 11, 1), QDate(2024, 11, 30)}}, true},
    };
    // With najemce off StoreRest writes no tenancy, and the ones inserted in the loop are the only
    // ones the unit has.
    const Case rent{.name = "rent", .obdobi = QStringLiteral("202412"), .od = QDate(2024, 1, 1), .najemce = false};
    for (const bool preloaded : {false, true})
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (preloaded ? " (preloaded)" : ""));
        Reset();
        StoreRent(rent);
        StoreRest(rent);
        for (const Tenancy& t : c.tenancies)
            InsertDated(QStringLiteral("Najemce"), ids.byt1, t.od, t.do_,
                        {{QStringLiteral("Najemnik"), t.najemnik == 1 ? ids.novak : ids.dvorak}});
        std::optional<cPredpisyPreload> preload;
        if (preloaded)
            preload.emplace(connection);
        const auto predpis = Prescribe(rent);
        // A month without a payer still gets its prescription; only Najemnik is 0.
        ASSERT_NE(predpis, nullptr);
        EXPECT_EQ(predpis->Najemnik(), c.nobody ? 0 : c.novak ? ids.novak : ids.dvorak);
        // The symbol is compared for Novák alone, as SetUp gives one to him only.
        if (c.novak) {
            EXPECT_EQ(predpis->VS(), QStringLiteral("5551234567"));
        }
    }
}

// A closed residents record inside an open one counts only its own months; after it the open
// record's count holds again.
TEST_F(RentPrescriptionTest, AClosedResidentsRecordInsideAnOpenOneGivesWayAfterItEnds)
{
    // The base rent is off and one per-person component is left, so the single line shows directly
    // which count was used.
    const Case rent{.name = "rent", .obdobi = QStringLiteral("202412"), .od = QDate(2024, 1, 1), .zakladni = false,
                    .osoby = 3, .slozky = {kSlozky.first()}};
    StoreRent(rent);
    StoreRest(rent);
    InsertDated(QStringLiteral("PocetObyvatel"), ids.byt1, QDate(2024, 11, 1), QDate(2024, 11, 30),
                {{QStringLiteral("PocetObyvatel"), 5}});
    // For five residents 5 x 120.25 = 601.25, which goes to the even tenth, 601.2; October and
    // December return to three and 360.8.
    const struct {
        const char* obdobi;
        double osoby;
        const char* vodne;
    } cases[] = {{"202410", 3, "Vodné 360.8 21"}, {"202411", 5, "Vodné 601.2 21"}, {"202412", 3, "Vodné 360.8 21"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.obdobi);
        // Only the period changes. The stored rows stay the same for all three months, so the
        // order of the months plays no part.
        Case month = rent;
        month.obdobi = QString::fromLatin1(c.obdobi);
        const auto predpis = Prescribe(month);
        ASSERT_NE(predpis, nullptr);
        EXPECT_DOUBLE_EQ(predpis->PocetObyvatel(), c.osoby);
        EXPECT_EQ(PrescriptionLines(*predpis), QStringList{QString::fromUtf8(c.vodne)});
    }
}

// Needs no database: the component makes its line from its own amount and the count passed in. The
// product is rounded a single time, and a half goes to the even tenth, so 3.75 becomes 3.8 while
// 4000.05 becomes 4000.
TEST(RentPerPersonLine, AmountTimesResidentsRoundsOnceToTenths)
{
    const struct {
        const char* castka;
        float osoby;
        const char* expected;
    } cases[] = {
        {"20.83", 1.5f, "31.2"},        // 31.245
        {"33.33", 2.5f, "83.3"},        // 83.325
        {"100", 2.5f, "250"},
        {"40000.5", 0.1f, "4000"},      // 4000.05 to even; 0.1 as a double gave 4000.1
        {"12.5", 0.3f, "3.8"},          // 3.75
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.castka);
        cNajemnePolozkaItem slozka;
        slozka.setJednotkove(true);
        slozka.setCastka(*vb::Currency::fromText(QString::fromLatin1(c.castka)));
        const auto line = slozka.VytvorPredpis(c.osoby);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->Castka(), *vb::Currency::fromText(QString::fromLatin1(c.expected)));
        // The line also keeps the amount for one person unrounded: 20.83 stands beside the 31.2
        // charged.
        EXPECT_EQ(line->CastkaJednotka(), slozka.Castka());
    }
}

TEST_F(RentPrescriptionTest, TheBaseLineCarriesTheRecordsCodes)
{
    const Case c{.name = "codes", .obdobi = QStringLiteral("202412"), .od = QDate(2024, 1, 1)};
    StoreRent(c);
    StoreRest(c);
    const auto predpis = Prescribe(c);
    ASSERT_NE(predpis, nullptr);
    // The case has no components, so the base line is the only one; positions in the collection
    // start at 1.
    ASSERT_EQ(predpis->Polozky()->Count(), 1);
    const auto line = cPredpisyPolozky::Typed(predpis->Polozky()->ItemAt(1));
    EXPECT_EQ(line->UcetZelor(), QStringLiteral("604"));
    EXPECT_EQ(line->Osvobozeni(), 7);
    EXPECT_EQ(line->Pouziti(), 1);
    // The record itself is per person by the case's default, yet the base rent is a fixed amount
    // and its line is not.
    EXPECT_FALSE(line->Jednotkove());
}

// The record asks for a base rent, but no base-rent collection is attached to this unit's rent,
// and so no line comes of it. The equipment component falls to 0 for the same want of a source;
// its own 500 is not used instead.
TEST_F(RentPrescriptionTest, ASpaceHasNoBaseLineAndItsEquipmentStaysZero)
{
    InsertDated(QStringLiteral("Najemne"), ids.obchod, QDate(2024, 1, 1), QDate(), {{QStringLiteral("Zakladni"), true}});
    // The component needs the ID of the record just inserted, which is the highest one in the
    // table.
    const int record = Scalar(*connection, QStringLiteral("SELECT Max(ID) FROM Najemne;")).toInt();
    InsertRow(*connection, QStringLiteral("NajemneSlozky"),
              {{QStringLiteral("Najemne"), record}, {QStringLiteral("Nazev"), QStringLiteral("Vybavení")},
               {QStringLiteral("Poradi"), 1}, {QStringLiteral("Castka"), 500}, {QStringLiteral("VybaveniBytu"), true}});
    auto najemne = Loaded<cNajemne>(ids.obchod);
    najemne->setNajemce(std::shared_ptr<cNajemce>(Loaded<cNajemce>(ids.obchod)));
    const auto predpis = najemne->VytvorPredpis(QStringLiteral("202406"), QStringLiteral("9"), nullptr);
    ASSERT_NE(predpis, nullptr);
    // The text ends in a blank because the component was inserted without a code.
    EXPECT_EQ(PrescriptionLines(*predpis), QStringList{QStringLiteral("Vybavení 0 ")});

    // Without its tenants the unit cannot be prescribed: the failure is shown, nothing returned.
    najemne->setNajemce(nullptr);
    EXPECT_EQ(najemne->VytvorPredpis(QStringLiteral("202406"), QStringLiteral("9"), nullptr), nullptr);
    // One message in all: the prescription made before it was silent, and the failed one reported
    // itself once.
    EXPECT_EQ(kvrtest::prompt().shown().size(), 1u);
}
