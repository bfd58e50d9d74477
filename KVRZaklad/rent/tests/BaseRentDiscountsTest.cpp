// The base rent of a flat and its percentage adjustments: validity, the record prefilled
// from the latest, the base-rent line of a period, the totals of a kind in a period, the
// passport captions.
#include "KVRZaklad/persons/tests/PersonsFixture.h"

#include "KVRZaklad/prescriptions/cPredpisyPolozkyItem.h"
#include "KVRZaklad/rent/cNajemZakladni.h"
#include "KVRZaklad/rent/cNajemneSlevy.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/testsupport/TestHome.h"

#include <gtest/gtest.h>

using namespace personstest;

namespace {

// Rows go straight into the tables for the one flat byt1, and each test then reads them through a
// collection loaded afterwards. Inserts therefore have to come before the Loaded call whose result
// is checked.
class BaseRentDiscountsTest : public PersonsTest {
protected:
    // Returns the new row's ID, so a test can tell which record was picked. The fixed 40, 150 and
    // -5.5 are the values the prefill test expects to find carried into a new record.
    int Zakladni(const QDate& od, const QDate& do_, int najem)
    {
        return InsertDated(QStringLiteral("NajemZakladni"), ids.byt1, od, do_,
                           {{QStringLiteral("Najem"), najem}, {QStringLiteral("NajemM2"), 40},
                            {QStringLiteral("NajemVybaveni"), 150}, {QStringLiteral("SlevaKvalita"), -5.5}});
    }
    // Without do_ the adjustment has no end.
    void Sleva(int urceni, float procento, const QDate& od, const QDate& do_ = QDate())
    {
        InsertDated(QStringLiteral("NajemneSlevy"), ids.byt1, od, do_,
                    {{QStringLiteral("UrceniSlevy"), urceni}, {QStringLiteral("Procento"), procento}});
    }
};

} // namespace

TEST_F(BaseRentDiscountsTest, BaseRentValidOnADateAndItsLine)
{
    const int prvni = Zakladni(QDate(2020, 1, 1), QDate(), 3000);
    const int druhy = Zakladni(QDate(2021, 1, 1), QDate(2021, 6, 30), 3200);
    auto zakladni = Loaded<cNajemZakladni>(ids.byt1);
    // From 1.1.2021 to 30.6.2021 both records are valid and the one with the later start wins. The
    // last day still counts, and a date before the first start finds nothing, written here as 0.
    const struct {
        QDate datum;
        int expected;
    } cases[] = {{QDate(2020, 12, 31), prvni}, {QDate(2021, 1, 1), druhy}, {QDate(2019, 12, 31), 0},
                 {QDate(2021, 6, 30), druhy}, {QDate(2021, 7, 1), prvni}};   // the open record holds on after
    for (const auto& c : cases) {
        const auto valid = zakladni->GetValid(c.datum);
        EXPECT_EQ(valid ? valid->ID() : 0, c.expected) << c.datum.toString().toStdString();
    }

    // Periods are year and month, "202106" being June 2021. The record ending on 30.6. still
    // supplies that month, and July falls back to the open record's 3000.
    const struct {
        QString obdobi;
        QString castka;   // "" for no line
    } lines[] = {{QStringLiteral("202012"), QStringLiteral("3000")}, {QStringLiteral("202102"), QStringLiteral("3200")},
                 {QStringLiteral("202106"), QStringLiteral("3200")}, {QStringLiteral("202107"), QStringLiteral("3000")},
                 {QStringLiteral("201912"), QString()}};
    for (const auto& c : lines) {
        const auto line = zakladni->VytvorPredpis(c.obdobi);
        EXPECT_EQ(line ? line->Castka().toString() : QString(), c.castka) << c.obdobi.toStdString();
        if (line) {
            EXPECT_EQ(line->Popis(), QStringLiteral("Základní nájemné"));
            EXPECT_EQ(line->Pouziti(), 1);
            EXPECT_FALSE(line->Jednotkove());
        }
    }
    // A period without a valid base rent, 201912 above, gives no line and no message. Only the
    // malformed period below raises one.
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
    EXPECT_EQ(zakladni->VytvorPredpis(QStringLiteral("20xx01")), nullptr);
    EXPECT_EQ(kvrtest::prompt().shown().size(), 1u);
    // The rent in the locale's standard format, then the validity.
    const QString najem = vb::Format(QVariant::fromValue(vb::Currency::fromUnits(3200)), QStringLiteral("Standard"));
    // Only the two ends are compared, because the separator between 3 and 200 depends on the
    // locale.
    EXPECT_TRUE(najem.startsWith(u'3') && najem.endsWith(QStringLiteral("200,00"))) << najem.toStdString();
    // The caption shows the record with the latest start, even though it has an end and the older
    // one is still open.
    EXPECT_EQ(zakladni->CaptionForPasport(), najem + QStringLiteral(" Kč (1.1.2021 - 30.6.2021)"));
}

TEST_F(BaseRentDiscountsTest, ANewBaseRentStartsFromTheLatest)
{
    cNajemZakladni empty;
    empty.setPasport(ids.byt1);
    const auto first = empty.CreateItem();
    EXPECT_EQ(first->Pasport(), ids.byt1);
    EXPECT_EQ(first->Najem(), vb::Currency());
    EXPECT_FALSE(cTimeBoundedItem::IsDate(first->PlatiOd()));
    EXPECT_EQ(empty.CaptionForPasport(), QStringLiteral("není uvedeno"));

    Zakladni(QDate(2019, 4, 1), QDate(), 2800);
    Zakladni(QDate(2020, 2, 29), QDate(), 3000);
    auto zakladni = Loaded<cNajemZakladni>(ids.byt1);
    const auto nova = zakladni->CreateItem();
    // CreateItem only prepares a record; the collection still holds the two stored ones.
    EXPECT_EQ(zakladni->Count(), 2);
    // The proposed start is one year after the latest start. 29.2.2020 has no counterpart in 2021,
    // so it becomes 28.2.2021.
    EXPECT_EQ(nova->PlatiOd().toDate(), QDate(2021, 2, 28));
    EXPECT_EQ(nova->NajemM2Old(), vb::Currency::fromUnits(40));
    // The rate carries on at a growth of 1, so that the dialog does not compute a rent of 0.
    EXPECT_EQ(nova->NajemM2(), vb::Currency::fromUnits(40));
    EXPECT_FLOAT_EQ(nova->KoefRustu(), 1.0f);
    EXPECT_EQ(nova->Najem(), vb::Currency::fromUnits(3000));
    EXPECT_EQ(nova->NajemVybaveni(), vb::Currency::fromUnits(150));
    EXPECT_FLOAT_EQ(nova->SlevaKvalita(), -5.5f);

    // Stored, it ends both open records after one question titled as the tenants' one.
    nova->setNajemM2(*vb::Currency::fromText(QStringLiteral("42.5")));
    // The values agree with each other: the old rate 40 times 1.0625 is the 42.5 set above.
    nova->setKoefRustu(1.0625f);
    nova->setPodlahovaPlocha(61.5f);
    ASSERT_TRUE(zakladni->SaveData(QString(), nova));
    // The answer has to be queued before CommitOlder, which asks the question.
    kvrtest::prompt().answer(prompt::Answer::Yes);
    zakladni->CommitOlder(nova);
    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
    EXPECT_EQ(kvrtest::prompt().shown().front().title, QStringLiteral("Nájemce"));
    // Both earlier records end on 27.2.2021, the day before the new start of 28.2.2021. The date
    // literal puts the month first.
    EXPECT_EQ(Rows(QStringLiteral("NajemZakladni"), QStringLiteral("PlatiDo = #02/27/2021#")), 2);
    // A second collection is loaded so that the checks see what was stored, not the object just
    // edited.
    auto reread = Loaded<cNajemZakladni>(ids.byt1);
    const auto stored = reread->ActiveItem();
    EXPECT_EQ(stored->NajemM2(), *vb::Currency::fromText(QStringLiteral("42.5")));
    EXPECT_FLOAT_EQ(stored->KoefRustu(), 1.0625f);
    EXPECT_FLOAT_EQ(stored->PodlahovaPlocha(), 61.5f);
    EXPECT_EQ(stored->PlatiOdObdobi(), QStringLiteral("202102"));
}

TEST_F(BaseRentDiscountsTest, TotalPercentageOfAKindInAPeriod)
{
    Sleva(1, 3, QDate(2021, 4, 1), QDate(2021, 4, 30));
    Sleva(1, 2, QDate(2021, 3, 15));
    Sleva(3, 10, QDate(2021, 3, 15), QDate(2021, 5, 10));
    auto slevy = Loaded<cNajemneSlevy>(ids.byt1);
    // Percentages of one kind add up: April 2021 has 3 + 2 = 5. An adjustment counts for the whole
    // month it touches, so a start on 15 March gives 2 for March and an end on 10 May still gives
    // 10 for May.
    const struct {
        int urceni;
        QString obdobi;
        float total;
    } cases[] = {
        {1, QStringLiteral("202104"), 5}, {2, QStringLiteral("202104"), 0}, {1, QStringLiteral("202103"), 2},
        {1, QStringLiteral("202102"), 0}, {1, QStringLiteral("203001"), 2}, {3, QStringLiteral("202105"), 10},
        {3, QStringLiteral("202106"), 0},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(slevy->GetValid(c.urceni, c.obdobi), c.total) << c.urceni << " " << c.obdobi.toStdString();
    // Without a period the result depends on the clock; 2 holds for any month from May 2021 on,
    // when the 3% is over.
    EXPECT_FLOAT_EQ(slevy->GetValid(1), 2);   // the current month
    EXPECT_EQ(slevy->CaptionForPasport(), QStringLiteral("kvalita: 2%"));

    auto item = slevy->CreateItem();
    EXPECT_EQ(item->Pasport(), ids.byt1);
    EXPECT_EQ(item->UrceniSlevy(), 1);
    EXPECT_EQ(item->UrceniSlevyCaption(), QStringLiteral("sleva za kvalitu"));
    // 4 is outside the three defined kinds, so the caption is empty.
    item->setUrceniSlevy(4);
    EXPECT_EQ(item->UrceniSlevyCaption(), QString());
}

TEST_F(BaseRentDiscountsTest, CaptionOfTheAdjustmentsInForceToday)
{
    const QDate today = QDate::currentDate();
    // A kind whose percentages cancel out, 5 and -5, is left out as if it had none. The kinds
    // appear in the order 1, 2, 3 whatever the order of insertion, and fractions take a decimal
    // comma.
    const struct {
        QList<QPair<int, float>> slevy;   // kind, percent, all in force today
        QString caption;
    } cases[] = {
        {{}, QStringLiteral("není uvedeno")},
        {{{3, 10}}, QStringLiteral("obchodní: 10%")},
        {{{1, 5}, {1, -5}}, QStringLiteral("není uvedeno")},
        {{{3, 1.5f}, {1, 2}, {2, -4}}, QStringLiteral("kvalita: 2%; poloha: -4%; obchodní: 1,5%")},
    };
    for (const auto& c : cases) {
        // Rows of the previous case would add to the sums, so each case starts from an empty
        // table.
        Execute(*connection, QStringLiteral("DELETE * FROM NajemneSlevy;"));
        // This row and the next are of kind 2 and must not count: in the last case the caption has
        // to show -4%, not a sum with 7 or 9.
        Sleva(2, 7, today.addDays(1));                       // not yet
        Sleva(2, 9, today.addYears(-1), today.addDays(-1));  // over
        // These adjustments end today, which also checks that the last day is still in force.
        for (const auto& [urceni, procento] : c.slevy)
            Sleva(urceni, procento, today.addMonths(-1), today);
        auto slevy = Loaded<cNajemneSlevy>(ids.byt1);
        EXPECT_EQ(slevy->CaptionForPasport(), c.caption);
    }
}
