// What the settlement windows compute and store, without a screen: period texts, the check of
// the total costs, the month weights, an item's cost from its units, the spread of its costs
// over the months, the save of a whole settlement and the delete from the list.
#include "KVRVystupy/settlement/VyuctovaniUpravy.h"
#include "KVRVystupy/settlement/cVyuctovani.h"
#include "KVRVystupy/settlement/cVyuctovaniItem.h"
#include "KVRVystupy/settlement/cVyuctovaniOsoby.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozky.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozkyObdobi.h"
#include "KVRVystupy/settlement/cVyuctovaniPomery.h"
#include "KVRVystupy/testsupport/SettlementFixture.h"
#include "platform/core/vberror/VbError.h"

#include <QDate>

namespace settlementtest {

namespace {

using namespace VyuctovaniUpravy;

// An item with the twelve months of 2026 and the settlement's twelve weights, all 1.
struct UpravyRok {
    // Spreading needs both halves to cover the same months: each month of the item takes its share
    // from the weight of that month.
    cVyuctovaniPolozkyItem item;
    cVyuctovaniPomery pomery;
    UpravyRok()
    {
        for (int m = 1; m <= 12; ++m) {
            auto month = std::make_shared<cVyuctovaniPolozkyObdobiItem>();
            // The month is padded to two digits, so January gives 202601 and December 202612, the
            // six-digit year and month form that ObdobiText splits.
            month->setObdobi(QStringLiteral("2026%1").arg(m, 2, 10, QLatin1Char('0')));
            item.Obdobi().Add(month, month->Key());
        }
        // Both ends count: naming the first day of December is enough for December to get its
        // weight, which makes twelve.
        pomery.VytvorPomery(QDate(2026, 1, 1), QDate(2026, 12, 1), 1);
        NastavRovnomerne(pomery);
    }
    // Reads the months' stored costs back in collection order, as doubles, so a whole year can be
    // compared with one list.
    QList<double> naklady() const
    {
        QList<double> out;
        for (const auto& held : item.Obdobi())
            out << cVyuctovaniPolozkyObdobi::Typed(held)->Naklady().toDouble();
        return out;
    }
};

} // namespace

TEST(VyuctovaniUpravy, PeriodsReadAsYearSlashMonth)
{
    EXPECT_EQ(ObdobiText(QStringLiteral("200301")), QStringLiteral("2003 / 01"));
    // Only text with a month part is split; a bare year comes back unchanged.
    EXPECT_EQ(ObdobiText(QStringLiteral("2003")), QStringLiteral("2003"));
    EXPECT_EQ(RozsahText(QStringLiteral("202601"), QStringLiteral("202612")), QStringLiteral("2026 / 01 -> 2026 / 12"));
}

TEST(VyuctovaniUpravy, OnlyATotalAboveZeroCanBeSettled)
{
    const struct {
        const char* text;
        // -1 can serve as the mark because no accepted total is negative.
        double value;   // -1: refused
    } cases[] = {{"12500", 12500}, {"12 500,50", 12500.5}, {"0", -1}, {"", -1}, {"  ", -1},
                 {"abc", -1},     {"-100", -1},           {"-", -1}, {"0,00", -1}};
    for (const auto& c : cases) {
        // The result may be empty, so it is tested before it is dereferenced. A space may group
        // thousands and a comma starts the decimals: "12 500,50" gives 12500.5. Zero is refused
        // like unreadable text.
        const auto value = CelkoveNaklady(QString::fromUtf8(c.text));
        if (c.value < 0)
            EXPECT_FALSE(value) << c.text;
        else
            EXPECT_TRUE(value && value->toDouble() == c.value) << c.text;
    }
}

TEST(VyuctovaniUpravy, TheDecreeWeighsEachMonthByItsCalendarMonth)
{
    cVyuctovaniPomery pomery;
    // A period from July: each month still takes its own calendar month's weight.
    pomery.VytvorPomery(QDate(2025, 7, 1), QDate(2026, 6, 1), 1);
    NastavDleVyhlasky(pomery);
    QList<float> weights;
    for (const auto& held : pomery)
        weights << cVyuctovaniPomery::Typed(held)->Koeficient();
    // The list starts in July, so the two leading zeros are July and August, and January's 19
    // stands seventh. Exact comparison of floats works here because small whole numbers have an
    // exact float form.
    EXPECT_EQ(weights, (QList<float>{0, 0, 1, 8, 14, 17, 19, 16, 14, 9, 2, 0}));
    EXPECT_EQ(pomery.Soucet(), 100.0f);
    // The same collection is weighted again: the even weights replace the decree's, so the sum
    // falls from 100 to 12 times 1.
    NastavRovnomerne(pomery);
    EXPECT_EQ(pomery.Soucet(), 12.0f);
}

TEST(VyuctovaniUpravy, AnItemsCostIsThePriceTimesItsUnitsUnrounded)
{
    EXPECT_EQ(NakladyZJednotek(Kc("12.3456"), 12.5f), Kc("154.32"));
    // Units that were never filled in count as zero and give a zero cost, not an error.
    EXPECT_EQ(NakladyZJednotek(Kc("10"), QVariant()), Kc("0"));
    // Rounding to two decimals would turn 3.9999 into 4.00, so this case shows that all four
    // decimals survive.
    EXPECT_EQ(NakladyZJednotek(Kc("1.3333"), 3.0f), Kc("3.9999"));
}

TEST(VyuctovaniUpravy, SpreadingOverTwelveEqualMonthsLeavesTheRoundingDifference)
{
    UpravyRok rok;
    int told = 0;
    // The fourth argument is the number of decimals kept. Each month gets 1000 * 1 / 12 = 83.33,
    // stored as 83, and the callback runs once per month.
    RozdelDlePomeru(rok.item, rok.pomery, Kc("1000"), 0, [&](int) { ++told; });
    EXPECT_EQ(told, 12);
    EXPECT_EQ(rok.naklady(), QList<double>(12, 83.0));
    // 12 * 83 = 996: the remaining 4 is not added to any month, so the months' sum may differ from
    // the total that was spread.
    EXPECT_EQ(rok.item.Obdobi().NakladyObdobi(), Kc("996"));
    // A negative total spreads negative amounts, halves away from zero.
    RozdelDlePomeru(rok.item, rok.pomery, Kc("-1000"), 1, nullptr);
    // The second spread overwrites the first; adding to it would have left -0.3 in each month. It
    // also shows that the callback may be null.
    EXPECT_EQ(rok.naklady(), QList<double>(12, -83.3));
}

TEST(VyuctovaniUpravy, WeightsOfZeroSpreadNothingAndAMissingWeightStopsTheSpread)
{
    UpravyRok rok;
    // With every weight at 0 the sum is 0 too, so a share cannot be computed by dividing by it;
    // the expected outcome is zero costs without an exception.
    for (const auto& held : rok.pomery)
        cVyuctovaniPomery::Typed(held)->setKoeficient(0);
    RozdelDlePomeru(rok.item, rok.pomery, Kc("1000"), 0, nullptr);
    EXPECT_EQ(rok.naklady(), QList<double>(12, 0.0));

    cVyuctovaniPomery pulrok;
    pulrok.VytvorPomery(QDate(2026, 1, 1), QDate(2026, 6, 1), 1);
    NastavRovnomerne(pulrok);
    // Six weights of 1 give 600 * 1 / 6 = 100 a month from January to June. July has no weight,
    // and there the spread throws.
    EXPECT_THROW(RozdelDlePomeru(rok.item, pulrok, Kc("600"), 0, nullptr), vb::VbError);
    // The months done keep their share.
    EXPECT_EQ(rok.naklady().mid(0, 7), (QList<double>{100, 100, 100, 100, 100, 100, 0}));
}

TEST(VyuctovaniUpravy, TheReportsOfEachMethod)
{
    const struct {
        int metoda;
        Sestava celkem;
        Sestava spotr;
    } cases[] = {{0, Sestava::VyuctovaniNeurcenoCelkem, Sestava::VyuctovaniNeurcenoSpotrebitele},
                 {1, Sestava::VyuctovaniOsobyCelkem, Sestava::VyuctovaniOsobySpotrebitele},
                 {8, Sestava::VyuctovaniPlochaCelkem, Sestava::VyuctovaniPlochaSpotrebitele},
                 {64, Sestava::VyuctovaniFixniCastkaCelkem, Sestava::VyuctovaniFixniCastkaSpotrebitele},
                 {128, Sestava::VyuctovaniRovnomerneCelkem, Sestava::VyuctovaniRovnomerneSpotrebitele}};
    for (const auto& c : cases) {
        const auto sestavy = SestavyMetody(c.metoda);
        // A fatal check, because the at() calls below need both entries. The order is fixed too:
        // the overall report first, the consumers' report second.
        ASSERT_EQ(sestavy.size(), 2) << c.metoda;
        EXPECT_EQ(sestavy.at(0).Druh, c.celkem);
        EXPECT_EQ(sestavy.at(1).Druh, c.spotr);
        // These keys identify a report without the method, and the lookup ignores case.
        EXPECT_EQ(SestavaKlice(QString::fromLatin1(sestavy.at(1).Key).toLower()), c.spotr);
    }
    // A method without reports gives an empty list, not an error.
    EXPECT_TRUE(SestavyMetody(32).isEmpty());
    // Hot water and meters share the keys of their three reports.
    const struct {
        int metoda;
        Sestava sestavy[3];
    } trojice[] = {
        {16, {Sestava::VyuctovaniTUVCelkem, Sestava::VyuctovaniTUVSpotrebitele, Sestava::VyuctovaniTUV}},
        {2, {Sestava::VyuctovaniMeridlaCelkem, Sestava::VyuctovaniMeridlaSpotrebitele, Sestava::VyuctovaniMeridla}},
        {4, {Sestava::VyuctovaniMeridlaCelkem, Sestava::VyuctovaniMeridlaSpotrebitele, Sestava::VyuctovaniMeridla}}};
    for (const auto& t : trojice) {
        const auto sestavy = SestavyMetody(t.metoda);
        ASSERT_EQ(sestavy.size(), 3) << t.metoda;
        const char* const keys[] = {"CELKOVYPREHLED", "SPOTREBITELE", "VYUCTOVANI"};
        for (int i = 0; i < 3; ++i) {
            EXPECT_STREQ(sestavy.at(i).Key, keys[i]);
            // The key alone is ambiguous here, so the method is passed too: "vyuctovani" means
            // VyuctovaniTUV for 16 but VyuctovaniMeridla for 2 and 4.
            EXPECT_EQ(SestavaKlice(t.metoda, QString::fromLatin1(keys[i]).toLower()), t.sestavy[i]);
        }
    }
    // The method limits the lookup: a key valid for 16, 2 and 4 finds nothing for 8.
    EXPECT_FALSE(SestavaKlice(8, QStringLiteral("VYUCTOVANI")));
    EXPECT_FALSE(SestavaKlice(QStringLiteral("ZEROFIELD")));
}

class VyuctovaniUlozeni : public SettlementTest {
protected:
    // The settlement of the fixture read as the list opens it.
    std::shared_ptr<cVyuctovaniItem> nacti(int id)
    {
        cVyuctovani hlavicky;
        hlavicky.setConnection(connection);
        // EXPECT, not ASSERT: a fatal check returns without a value, which a function with a
        // return type cannot do.
        EXPECT_TRUE(hlavicky.LoadData(0, 0, QString(), QString(), id, true));
        // Items count from 1. The shared pointer keeps the header alive after the local collection
        // is gone.
        auto header = hlavicky.Item(1);
        header->Polozky()->LoadData(0, true);
        header->Pomery()->LoadData(0);
        return header;
    }
};

TEST_F(VyuctovaniUlozeni, TheWholeSettlementIsStoredAndItsPerTenantRowsGo)
{
    Fill(vyuctovani);
    const auto header = nacti(vyuctovani);
    header->setNaklady(Kc("1500"));
    const auto item = header->Polozky()->Item(1);
    item->setNaklady(Kc("1500"));
    // One value is changed on each level, header, item, month and weight, before the single call
    // of Uloz that has to store them all.
    cVyuctovaniPolozkyObdobi::Typed(item->Obdobi().Item(1))->setNaklady(Kc("1500"));
    cVyuctovaniPomery::Typed(header->Pomery()->Item(1))->setKoeficient(7);
    ASSERT_TRUE(Uloz(*header, connection));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Naklady FROM Vyuctovani WHERE ID=%1").arg(vyuctovani)).toDouble(), 1500.0);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Naklady FROM VyuctovaniPolozky")).toDouble(), 1500.0);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Naklady FROM VyuctovaniPolozkyObdobi")).toDouble(), 1500.0);
    // Max finds the changed weight without naming its row, provided no other weight is above 7.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Max(Koeficient) FROM VyuctovaniPomery")).toDouble(), 7.0);
    EXPECT_EQ(Count(QStringLiteral("VyuctovaniOsoby")), 0);
}

TEST_F(VyuctovaniUlozeni, AFailedSaveLeavesTheFileAsItWas)
{
    Fill(vyuctovani);
    // The load has to come before the table is dropped, since it reads the weights as well.
    const auto header = nacti(vyuctovani);
    header->setNaklady(Kc("1500"));
    header->Polozky()->Item(1)->setNaklady(Kc("1500"));
    // The month weights cannot be written: the save goes back whole.
    Execute(QStringLiteral("DROP TABLE VyuctovaniPomery;"));
    // The failure is reported as false; no exception reaches the caller.
    EXPECT_FALSE(Uloz(*header, connection));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Naklady FROM Vyuctovani WHERE ID=%1").arg(vyuctovani)).toDouble(), 0.0);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Naklady FROM VyuctovaniPolozky")).toDouble(), 0.0);
    // The per-tenant row that a successful save removes is back as well, so its removal belongs to
    // the same transaction as the writes.
    EXPECT_EQ(Count(QStringLiteral("VyuctovaniOsoby")), 1);
}

TEST_F(VyuctovaniUlozeni, TheListDeletesAnUnlockedSettlementWithItsRecordsAndKeepsALockedOne)
{
    Fill(vyuctovani);
    const int zamcene = InsertVyuctovani();
    Fill(zamcene);
    Execute(QStringLiteral("UPDATE Vyuctovani SET [Lock] = True WHERE ID=%1").arg(zamcene));
    // Counted once both settlements are filled, as the base for the two checks below.
    const int pred = Rows();
    EXPECT_EQ(Odstran(connection, zamcene), Odstraneni::Zamceno);
    EXPECT_EQ(Rows(), pred);
    EXPECT_EQ(Odstran(connection, vyuctovani), Odstraneni::Odstraneno);
    EXPECT_EQ(Count(QStringLiteral("Vyuctovani")), 1);
    // Both settlements were filled alike, so removing one with all its records leaves exactly half
    // of the rows.
    EXPECT_EQ(Rows(), pred / 2);
    // Deleting the same ID again is an error, kept apart from the refusal of a locked settlement.
    EXPECT_EQ(Odstran(connection, vyuctovani), Odstraneni::Chyba);
}

} // namespace settlementtest
