// Reminders: penalties, grouping of unpaid prescriptions into reminders, and a stored run with
// its lines, read back and deleted.
#include "KVRZaklad/payments/cNeprirazenePlatby.h"
#include "KVRZaklad/payments/cPrijatePlatbyItem.h"
#include "KVRZaklad/payments/cUpominky.h"
#include "KVRZaklad/payments/cUpominkyBehy.h"
#include "KVRZaklad/payments/cUpominkyPredpisy.h"
#include "KVRZaklad/payments/cUpominkyZadani.h"
#include "KVRZaklad/prescriptions/cPredpisy.h"
#include "KVRZaklad/prescriptions/cPredpisyItem.h"
#include "KVRZaklad/payments/tests/PaymentsFixture.h"
#include "KVRdata/access/AdoConnection.h"
#include "platform/core/guid/modGUID.h"
#include "platform/core/jet/Database.h"
#include "platform/core/vb/VbDate.h"
#include "platform/testsupport/OtherStation.h"
#include "platform/testsupport/TestHome.h"

#include <QDate>
#include <functional>

using paymentstest::Kc;

namespace {

// A line derives its figures from the prescription: paid is total less what is owed, 1500 - 400 =
// 1100, and the ordinal is one more than the reminders already counted on it, 2 + 1 = 3.
TEST(RemindersLine, TakesItsValuesFromThePrescriptionItWasMadeFrom)
{
    auto predpis = std::make_shared<cPredpisyItem>();
    predpis->NewID(41);
    predpis->setCelkem(Kc(1500));
    predpis->setKUhrade(Kc(400));
    predpis->setUpominka(2);
    cUpominkyPredpisyItem line;
    ASSERT_TRUE(line.setPredpisItem(predpis));
    EXPECT_EQ(line.PredpisItem(), predpis);
    EXPECT_EQ(line.Predpis(), 41);
    EXPECT_EQ(line.Uhrazeno(), Kc(1100));
    EXPECT_EQ(line.KUhrade(), Kc(400));
    EXPECT_EQ(line.Poradi(), 3);
    // A null prescription is refused with false and leaves the line as it was, so a caller has to
    // look at the result and cannot use null to clear the line.
    EXPECT_FALSE(line.setPredpisItem(nullptr));
    EXPECT_EQ(line.PredpisItem(), predpis);

    // A payment hands out its own empty set of candidate prescriptions.
    cPrijatePlatbyItem platba;
    // The set has to exist from construction on, so that callers can ask for its count without
    // testing for null first.
    ASSERT_TRUE(platba.Predpisy());
    EXPECT_EQ(platba.Predpisy()->Count(), 0);
}

TEST(RemindersPenalty, TableOfCases)
{
    const struct {
        const char* name;
        int method;
        double kUhrade;
        int days;
        double expected;
    } cases[] = {
        {"per mille, 10 days: 25.0 equals the minimum", kvrUpominkyPenale_Promile, 1000, 10, 25},
        {"per mille, 40 days: 100 above the minimum of 50", kvrUpominkyPenale_Promile, 1000, 40, 100},
        {"per mille, 3 days: 7.5 raised to 25", kvrUpominkyPenale_Promile, 1000, 3, 25},
        {"per mille, 30 days of 100: minimum of two months", kvrUpominkyPenale_Promile, 100, 30, 50},
        {"per mille, due on the day: still in time", kvrUpominkyPenale_Promile, 1000, 0, 0},
        {"per mille, the first day late: the minimum", kvrUpominkyPenale_Promile, 1000, 1, 25},
        {"per mille, 29 days: one begun month", kvrUpominkyPenale_Promile, 100, 29, 25},
        {"fixed, due on the day", kvrUpominkyPenale_PevnaCast, 1000, 0, 0},
        {"per mille, not due yet", kvrUpominkyPenale_Promile, 1000, -10, 0},
        {"per mille, rounded to one decimal", kvrUpominkyPenale_Promile, 1234.56, 100, 308.6},
        // 25.15 and 75.45 are halves, to even; doubles gave 25.1 and 75.5.
        {"per mille, 25.15 to even", kvrUpominkyPenale_Promile, 1006, 10, 25.2},
        {"per mille, 75.45 to even", kvrUpominkyPenale_Promile, 1006, 30, 75.4},
        {"per mille, 76.35 to even", kvrUpominkyPenale_Promile, 1018, 30, 76.4},
        {"fixed, 12 days of 10", kvrUpominkyPenale_PevnaCast, 1000, 12, 120},
        {"fixed, not due yet", kvrUpominkyPenale_PevnaCast, 1000, -3, 0},
        {"none", kvrUpominkyPenale_Nevypocitavat, 1000, 40, 0},
        {"unknown method", 0, 1000, 40, 0},
    };
    // The arguments after the method are the rate in per mille, the least amount for a begun
    // month, the fixed daily amount, the sum owed and the days late. Rate and amounts stay the
    // same for each case, so the 2.5, 25 and 10 behind the expected values are found here.
    for (const auto& c : cases)
        EXPECT_EQ(cUpominky::VypoctiPenale(c.method, 2.5f, Kc(25), Kc(10), Kc(c.kUhrade), c.days), Kc(c.expected)) << c.name;
}

// The least per mille penalty for each begun month is the office's: 500,00 owed 790 days at
// 1 per mille is 395,00, raised to 27 begun months of the minimum where that is more.
TEST(RemindersPenalty, TheLeastForEachBegunMonthIsTheOnesGiven)
{
    // With 790 days, 790 / 30 + 1 gives 27 begun months. A minimum of 10 makes 270 and loses to
    // 395, a minimum of 20 makes 540 and wins, and a minimum of zero leaves the per mille amount
    // alone.
    const struct {
        double minimum;
        double expected;
    } cases[] = {{25, 675}, {0, 395}, {10, 395}, {20, 540}};
    // Any fixed day would do for the second form, which takes the due and the processing day
    // instead of a count of days. With an empty list of payments both forms have to give the same
    // result.
    const QDate zpracovani(2027, 2, 28);
    for (const auto& c : cases) {
        EXPECT_EQ(cUpominky::VypoctiPenale(kvrUpominkyPenale_Promile, 1.0f, Kc(c.minimum), Kc(0), Kc(500), 790), Kc(c.expected))
            << c.minimum;
        EXPECT_EQ(cUpominky::VypoctiPenale(kvrUpominkyPenale_Promile, 1.0f, Kc(c.minimum), Kc(0), Kc(500), zpracovani.addDays(-790),
                                           zpracovani, {}),
                  Kc(c.expected))
            << c.minimum;
    }
}

// A partly paid prescription owes each span between the payments what was left in it.
TEST(RemindersPenalty, EachSpanOnWhatWasOwedInIt)
{
    using U = cUpominky::Uhrada;
    // From the due date to the processing day there are 849 days, and the payment of 20.1.2025
    // falls on day 142, which leaves 707 days after it.
    const QDate splatnost(2024, 8, 31);
    const QDate zpracovani(2026, 12, 28);
    const struct {
        const char* name;
        // This is what is still owed now, after the payments in the list. The calculation adds
        // them back to find what was owed earlier: 2700 + 1500 = 4200 up to the payment's day.
        double kUhrade;
        QList<U> uhrady;
        double expected;
    } cases[] = {
        // 4 200 for 142 days, then 2 700 for 707 days, at 1 per mille.
        {"paid 1 500 on 20.1.2025", 2700, {{QDate(2025, 1, 20), Kc(1500)}}, 2505.3},
        {"nothing paid", 4200, {}, 3565.8},
        {"paid by the due date: in time", 2700, {{QDate(2024, 8, 31), Kc(1500)}}, 2292.3},
        {"two payments, the later first in the list", 1200,
         {{QDate(2025, 1, 20), Kc(1500)}, {QDate(2024, 9, 30), Kc(1500)}}, 4200 * 0.030 + 2700 * 0.112 + 1200 * 0.707},
        {"paid after the processing day: owed all along", 2700, {{QDate(2027, 1, 5), Kc(1500)}}, 3565.8},
    };
    // The first case gives 4200 × 0.142 + 2700 × 0.707 = 596.40 + 1908.90 = 2505.30. A payment
    // made by the due date leaves 2700 for the whole span, 2292.30, and one dated after the
    // processing day leaves 4200, 3565.80. The two payments stand in the list in reverse, so the
    // calculation cannot rely on the caller's order. The least amount, 29 × 25 = 725, stays below
    // each of these.
    for (const auto& c : cases) {
        EXPECT_EQ(cUpominky::VypoctiPenale(kvrUpominkyPenale_Promile, 1.0f, Kc(25), Kc(0), Kc(c.kUhrade), splatnost, zpracovani,
                                           c.uhrady),
                  Kc(c.expected))
            << c.name;
    }
    // The minimum and the fixed penalty count the days alone.
    EXPECT_EQ(cUpominky::VypoctiPenale(kvrUpominkyPenale_Promile, 1.0f, Kc(25), Kc(0), Kc(10), zpracovani.addDays(-40), zpracovani,
                                       {{zpracovani.addDays(-10), Kc(990)}}),
              Kc(50));
    // The payment five days before the processing day changes nothing here: 12 days at 10 a day
    // make 120 whatever was owed in them.
    EXPECT_EQ(cUpominky::VypoctiPenale(kvrUpominkyPenale_PevnaCast, 1.0f, Kc(25), Kc(10), Kc(2700), zpracovani.addDays(-12), zpracovani,
                                       {{zpracovani.addDays(-5), Kc(1500)}}),
              Kc(120));
}

// Shared ground for the tests that need a database. The base class provides the connection, the
// sample ids and the insert helpers; this class adds one reminder run with plain settings, which a
// test changes as it needs before it builds the reminders.
class RemindersTest : public paymentstest::PaymentsTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the next line hands its connection to the
        // run.
        PaymentsTest::SetUp();
        upominky.setConnection(connection);
        upominky.setVyber(kvrUpominkyVyber_VsechnyPredpisy);
        upominky.setPodminka(kvrUpominkyPodminka_VsechnyNedoplatky);
        // A fixed 10 a day keeps the expected penalties easy to check: they are the days late
        // times ten, with no least amount and no rounding. Tests of the per mille method switch it
        // over themselves.
        upominky.setPenale(kvrUpominkyPenale_PevnaCast);
        upominky.setPenaleCastka(Kc(10));
    }

    // A prescription of Novák due `daysAgo` days before today.
    int Due(double celkem, double kUhrade, int daysAgo, int upominka = 0, bool potvrzeno = false)
    {
        // The due date is counted back from the real current day, so the days late stay the same
        // whenever the tests run. Unit is left to the helper's default and the period is fixed,
        // which puts prescriptions made here into one reminder. Negative amounts make a credit.
        return InsertPredpis(ids.novak, QStringLiteral("202611"), celkem, kUhrade, QString(),
                             {{QStringLiteral("Splatno"), QDate::currentDate().addDays(-daysAgo)},
                              {QStringLiteral("Upominka"), upominka},
                              {QStringLiteral("Potvrzeno"), potvrzeno}});
    }

    int Upominka(int predpis)
    {
        // Read from the table and not from an object, so that the tests see the count that was
        // stored or rolled back.
        return Scalar(QStringLiteral("SELECT Upominka FROM Predpisy WHERE ID=%1;").arg(predpis)).toInt();
    }

    cUpominky upominky;
};

// Prescriptions with the same unit and payer are gathered into one reminder whose figures are sums
// over its lines. The paid and the confirmed prescription must leave no trace in the totals.
TEST_F(RemindersTest, TwoPrescriptionsOfOneUnitAndPayerMakeOneReminderWithTotals)
{
    Due(1000, 600, 12, 1);
    Due(1000, 1000, 3);
    Due(500, 0, 40);                 // paid
    Due(700, 700, 40, 0, true);      // confirmed
    int rows = -1;
    int bars = 0;
    upominky.InitProgressBar.Connect([&](float value) { rows = int(value); });
    upominky.UpdateBar.Connect([&] { ++bars; });

    upominky.VytvorUpominky();

    // Both signals count the prescriptions taken into the run, not the reminders made: two here,
    // although one reminder comes out. The first announces the number, the second comes once for
    // each.
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(bars, 2);
    ASSERT_EQ(upominky.Count(), 1);
    auto upominka = upominky.Item(1);
    EXPECT_EQ(upominka->Polozek(), 2);
    // The reminder takes the highest ordinal among its lines: the first prescription was reminded
    // once before and is now at 2, the second is at 1.
    EXPECT_EQ(upominka->Poradi(), 2);
    EXPECT_EQ(upominka->Celkem(), Kc(2000));
    EXPECT_EQ(upominka->KUhrade(), Kc(1600));
    EXPECT_EQ(upominka->Uhrazeno(), Kc(400));
    // Each line bears its own days, 12 × 10 + 3 × 10 = 150.
    EXPECT_EQ(upominka->Penale(), Kc(150));
    EXPECT_EQ(upominka->Najemce(), ids.novak);
    EXPECT_EQ(upominka->Pasport(), ids.byt1);
    EXPECT_TRUE(upominka->NewRecord());
    // Building a reminder does not tick it. Saving goes by the tick, so the tests that store a run
    // set it first.
    EXPECT_FALSE(upominka->ItemCheck());
}

// February 2027 the flat stood empty: its rent prescription is stored without a payer. A run
// over all prescriptions reminds the tenants who owe and addresses nobody for the empty month.
TEST_F(RemindersTest, AMonthTheUnitStoodEmptyIsRemindedToNobody)
{
    InsertPredpis(0, QStringLiteral("202702"), 9548, 9548, QString(),
                  {{QStringLiteral("Splatno"), QDate::currentDate().addDays(-40)}});
    Due(1000, 600, 12);
    InsertPredpis(0, QStringLiteral("202703"), 9548, 9548, QString(),
                  {{QStringLiteral("Pasport"), ids.byt3}, {QStringLiteral("Splatno"), QDate::currentDate().addDays(-10)}});

    // Two rows without a payer are in the table, one in a unit of its own and one beside Novák's
    // debt. Neither may form a reminder, and the amount may not slip into his: he is asked for
    // 600, not 600 + 9548 = 10148.
    upominky.VytvorUpominky();

    ASSERT_EQ(upominky.Count(), 1);
    for (const auto& item : upominky.Items()) {
        // The collection holds items of a general type; Typed gives back the reminder behind one.
        const auto upominka = cUpominky::Typed(item);
        EXPECT_NE(upominka->Najemce(), 0);
        EXPECT_EQ(upominka->KUhrade(), Kc(600));
    }
}

TEST_F(RemindersTest, ALineDueOnTheProcessingDayIsNotLateYet)
{
    upominky.setPenale(kvrUpominkyPenale_Promile);
    upominky.setPenalePromile(2.5f);
    const int dnes = Due(1000, 1000, 0);
    const int vcera = Due(1000, 1000, 1);
    upominky.VytvorUpominky();
    ASSERT_EQ(upominky.Count(), 1);
    const auto lines = upominky.Item(1)->Polozky();
    ASSERT_EQ(lines->Count(), 2);
    // The lines are looked up by the id of their prescription, so the test does not depend on the
    // order in which they were put into the reminder.
    QHash<int, vb::Currency> penale;
    for (int i = 1; i <= lines->Count(); ++i)
        penale.insert(lines->Item(i)->Predpis(), lines->Item(i)->Penale());
    // No minimum has been set on the run, so its own default of 10 applies. One day late at 2,5
    // per mille is only 2,50 and is raised to it, while the line due today stays at zero and gets
    // no minimum at all.
    EXPECT_EQ(penale.value(dnes), Kc(0));
    // The least fee of the regulation in force.
    EXPECT_EQ(penale.value(vcera), Kc(10));
    EXPECT_EQ(upominky.Item(1)->Penale(), Kc(10));
}

TEST_F(RemindersTest, APrescriptionThatIsItselfALatePaymentPenaltyBearsNoPenalty)
{
    // Králová: a fine and a penalty of 312,00, both 819 days late; at 1 ‰ the fine bears 409,50, more
    // than the least of 28 × 10 Kč.
    upominky.setPenale(kvrUpominkyPenale_Promile);
    upominky.setPenalePromile(1.0f);
    // The two prescriptions differ in amount and type only. Type 5 is the one that has to stay
    // without a penalty, type 6 bears it as usual.
    const auto due = [&](double castka, int typ) {
        return InsertPredpis(ids.novak, QStringLiteral("202409"), castka, castka, QString(),
                             {{QStringLiteral("Splatno"), QDate::currentDate().addDays(-819)}, {QStringLiteral("TypPredpisu"), typ}});
    };
    const int pokuta = due(500, 6);
    const int penale = due(312, 5);
    upominky.VytvorUpominky();
    ASSERT_EQ(upominky.Count(), 1);
    const auto lines = upominky.Item(1)->Polozky();
    ASSERT_EQ(lines->Count(), 2);
    QHash<int, vb::Currency> penalty;
    for (int i = 1; i <= lines->Count(); ++i)
        penalty.insert(lines->Item(i)->Predpis(), lines->Item(i)->Penale());
    EXPECT_EQ(penalty.value(pokuta), Kc(409.5));
    // Without the exception this line would bear the least amount, 28 × 10 = 280, because 312 at 1
    // per mille for 819 days is only about 255,53.
    EXPECT_EQ(penalty.value(penale), Kc(0)) << "no penalty on a penalty";
    // The penalty prescription is still demanded: 500 + 312 = 812. Only the new penalty leaves it
    // out.
    EXPECT_EQ(upominky.Item(1)->KUhrade(), Kc(812));
    EXPECT_EQ(upominky.Item(1)->Penale(), Kc(409.5));
}

// The limits are inclusive. Exactly 5 days passes a limit of 5 days, exactly 500 passes a limit of
// 500 for one prescription, and the sum 500 + 499.99 = 999.99 passes a limit of 999.99 but not one
// of 1000.
TEST_F(RemindersTest, SelectionAndAmountConditions)
{
    Due(1000, 500, 5);
    Due(1000, 499.99, 4);
    const struct {
        const char* name;
        int vyber, dny, podminka;
        double castka;
        int reminders, lines;
    } cases[] = {
        {"older than 5 days takes the one due exactly 5 days ago", kvrUpominkyVyber_StarsiNez, 5, 1, 0, 1, 1},
        {"no selection", 0, 0, 1, 0, 0, 0},
        {"each prescription at least 500", kvrUpominkyVyber_VsechnyPredpisy, 0, kvrUpominkyPodminka_NedoplatkyJednotlive, 500,
         1, 1},
        {"reminder at least 999.99", kvrUpominkyVyber_VsechnyPredpisy, 0, kvrUpominkyPodminka_NedoplatkyZaObjekt, 999.99, 1, 2},
        {"reminder at least 1000", kvrUpominkyVyber_VsechnyPredpisy, 0, kvrUpominkyPodminka_NedoplatkyZaObjekt, 1000, 0, 0},
        {"by building", kvrUpominkyVyber_DleObjektu, 0, 1, 0, 1, 2},
    };
    for (const auto& c : cases) {
        upominky.setVyber(c.vyber);
        upominky.setDny(c.dny);
        upominky.setPodminka(c.podminka);
        upominky.setPodminkaCastka(Kc(c.castka));
        upominky.setPasport(ids.dum1);
        // The same object is used for each case, so a new build has to replace the reminders of
        // the one before. If it added to them, the counts would grow from case to case.
        upominky.VytvorUpominky();
        ASSERT_EQ(upominky.Count(), c.reminders) << c.name;
        // The cases that expect no reminder have no first item to ask for its lines.
        if (c.reminders > 0) {
            EXPECT_EQ(upominky.Item(1)->Polozek(), c.lines) << c.name;
        }
    }
    // This relies on the last case of the table, which leaves the selection by building and no
    // amount limit behind. A case added after it has to keep these settings, or the empty result
    // would prove something else.
    upominky.setPasport(ids.dum2);
    upominky.VytvorUpominky();
    EXPECT_EQ(upominky.Count(), 0);
}

// Follows a run through its life: refused while nothing is ticked, stored, read by a second
// object, listed and deleted. The stored counts on the prescriptions go up with the saving and
// down again with the deletion.
TEST_F(RemindersTest, StoredRunIsReadBackListedAndDeleted)
{
    const int first = Due(1000, 1000, 12, 1);
    const int second = Due(800, 800, 3);
    upominky.VytvorUpominky();
    ASSERT_EQ(upominky.Count(), 1);
    // Nothing is ticked yet, so the save returns false and writes no row.
    EXPECT_FALSE(upominky.SaveData(QStringLiteral("0123456789ABCDEF0123456789ABCDEF"), QString(), QString()));
    EXPECT_EQ(Count(QStringLiteral("Upominky")), 0);

    upominky.Item(1)->setItemCheck(true);
    const QString run = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
    ASSERT_TRUE(upominky.SaveData(run, QStringLiteral("Upomínka"), QString()));
    EXPECT_EQ(Count(QStringLiteral("Upominky")), 1);
    // The lines point to the stored reminder by its id, which the object in memory has to carry
    // after the save.
    EXPECT_EQ(Count(QStringLiteral("UpominkyPredpisy"), QStringLiteral("Upominka=%1").arg(upominky.Item(1)->ID())), 2);
    // The save raises the count of each reminded prescription by one, from 1 to 2 here and from 0
    // to 1 for the second. The next run takes its ordinals from these counts.
    EXPECT_EQ(Upominka(first), 2);
    EXPECT_EQ(Upominka(second), 1);
    // An empty letter text keeps only the penalty's terms.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT TextUpominka FROM Upominky;")).toString(),
              QStringLiteral("Poplatek z prodlení: 10,00 Kč za každý den prodlení, za dny po splatnosti (sloupec Dní)."));

    // A fresh object makes sure that the values come from the database and not from what the
    // saving object still remembers.
    cUpominky stored;
    stored.setConnection(connection);
    ASSERT_TRUE(stored.LoadData(run));
    ASSERT_EQ(stored.Count(), 1);
    EXPECT_EQ(stored.Item(1)->Penale(), Kc(150));
    EXPECT_EQ(stored.Item(1)->Nadpis(), QStringLiteral("Upomínka"));
    // The run's key takes part in a selection, so text with quotes in it must not widen that
    // selection to other runs: it has to find nothing.
    EXPECT_FALSE(stored.LoadData(QStringLiteral("x' OR '1'='1")));
    // The load that found nothing must leave the earlier content in place, because the first item
    // is used again here.
    auto lines = stored.Item(1)->Polozky();
    ASSERT_TRUE(lines->LoadReminder(stored.Item(1)->ID()));
    EXPECT_EQ(lines->Count(), 2);

    QList<QVariantList> runs;
    ASSERT_TRUE(stored.SeznamUpominek(runs));
    ASSERT_EQ(runs.size(), 1);
    // Column 1 of a listed run is its key, the value that loading takes.
    EXPECT_EQ(runs[0][1].toString(), run);

    // Deleting the reminder gives its prescriptions back their earlier count.
    ASSERT_TRUE(stored.DeleteRecord(stored.Item(1)->Key()));
    EXPECT_EQ(Count(QStringLiteral("Upominky")), 0);
    EXPECT_EQ(Count(QStringLiteral("UpominkyPredpisy")), 0);
    // Back from 1 to 0, so a later run would count this prescription as reminded for the first
    // time.
    EXPECT_EQ(Upominka(second), 0);
    // A key that is not in the collection gives false.
    EXPECT_FALSE(stored.DeleteRecord(QStringLiteral("Gnothing")));
    runs.clear();
    // With no run left, the list reports false and not success with an empty list. A caller has to
    // take false as possibly meaning that there is nothing to show.
    EXPECT_FALSE(stored.SeznamUpominek(runs));
}

// The lines are made to fail after the reminder itself could be written, to show that one
// transaction covers the reminder, its lines and the counts on the prescriptions.
TEST_F(RemindersTest, ReminderAndItsLinesAreStoredTogether)
{
    const int predpis = Due(1000, 1000, 12);
    upominky.VytvorUpominky();
    ASSERT_EQ(upominky.Count(), 1);
    upominky.Item(1)->setItemCheck(true);
    // The trigger is created through the very database the run writes to. RAISE(ABORT) undoes the
    // failing statement only and leaves the transaction open, so the rollback has to come from the
    // saving code.
    auto database = connection->Connection()->database();
    ASSERT_TRUE(database->executeNative(
        QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON UpominkyPredpisy BEGIN SELECT RAISE(ABORT, 'x'); END;")));

    EXPECT_FALSE(upominky.SaveData(QStringLiteral("0123456789ABCDEF0123456789ABCDEF"), QString(), QString()));

    EXPECT_EQ(Count(QStringLiteral("Upominky")), 0);
    EXPECT_EQ(Upominka(predpis), 0);
    // The object has to count as new again as well. If it kept the state of a stored reminder, a
    // second attempt would take it for a row that exists.
    EXPECT_TRUE(upominky.Item(1)->NewRecord());
    // A transaction left open would take later writes into itself, so the depth has to be back at
    // zero after the failure.
    EXPECT_EQ(database->transactionDepth(), 0);
    // The failure is not only returned, the user is also told of it in a message.
    EXPECT_FALSE(kvrtest::prompt().texts().isEmpty());
}

} // namespace

namespace {

TEST_F(RemindersTest, RunIsStoredWholeOrNotAtAllAndCanBeStoredAgain)
{
    Due(1000, 1000, 12);
    // Same payer but another unit, so it forms a reminder of its own. The run then has two
    // reminders, and only one of them is made to fail.
    const int second = InsertPredpis(ids.novak, QStringLiteral("202611"), 800, 800, QString(),
                                     {{QStringLiteral("Pasport"), ids.byt2},
                                      {QStringLiteral("Splatno"), QDate::currentDate().addDays(-12)}});
    upominky.VytvorUpominky();
    ASSERT_EQ(upominky.Count(), 2);
    for (int i = 1; i <= 2; ++i)
        upominky.Item(i)->setItemCheck(true);
    auto database = connection->Connection()->database();
    // The trigger refuses the line of the second prescription alone, so the first reminder gets
    // through before the fault strikes and has something to be rolled back.
    ASSERT_TRUE(database->executeNative(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON UpominkyPredpisy "
                                                       "WHEN NEW.Predpis = %1 BEGIN SELECT RAISE(ABORT, 'x'); END;")
                                            .arg(second)));
    const QString run = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");

    // The second reminder fails: the first one is not kept either.
    EXPECT_FALSE(upominky.SaveData(run, QStringLiteral("Upomínka"), QString()));
    EXPECT_EQ(Count(QStringLiteral("Upominky")), 0);
    EXPECT_EQ(Count(QStringLiteral("UpominkyPredpisy")), 0);
    // The counts raised for the first reminder have to go back too, otherwise its prescription
    // would look reminded without a reminder.
    EXPECT_EQ(Count(QStringLiteral("Predpisy"), QStringLiteral("Upominka <> 0")), 0);
    // Both objects return to the unsaved state, including the one whose rows had already been
    // written. The second save below needs this in order to insert it again.
    EXPECT_TRUE(upominky.Item(1)->NewRecord());
    EXPECT_TRUE(upominky.Item(2)->NewRecord());
    EXPECT_EQ(database->transactionDepth(), 0);

    // Stored again once the fault is gone: each reminder and line once.
    ASSERT_TRUE(database->executeNative(QStringLiteral("DROP TRIGGER refuse;")));
    // The same objects, ticks and run key are used again without building the reminders anew, as
    // when the user simply repeats the save.
    ASSERT_TRUE(upominky.SaveData(run, QStringLiteral("Upomínka"), QString()));
    EXPECT_EQ(Count(QStringLiteral("Upominky")), 2);
    EXPECT_EQ(Count(QStringLiteral("UpominkyPredpisy")), 2);
    EXPECT_EQ(Upominka(second), 1);
}

} // namespace

namespace {

// The check of the days returns a warning or an empty text, while the other boxes return the text
// to show. A usable number comes back as typed, 2,5 staying 2,5; anything else becomes a zero in
// the format of its box.
TEST(RemindersInput, BoxesAreCheckedAndCorrectedAsTheClerkLeavesThem)
{
    const struct {
        const char* text;
        const char* dny;       // the warning of the days box
        const char* promile;   // what the per-mille box shows afterwards
        const char* penale;
        // Zero is a valid limit here, so "0" stays as typed, whereas the rate and the penalty
        // replace it by a formatted zero. Negative numbers are replaced in each of the three.
        const char* podminka;
    } cases[] = {
        {"30", "", "30", "30", "30"},
        {"5", "", "5", "5", "5"},
        {"4", "Upomínku lze vystavit na předpisy neuhrazené 5 dní a více!", "4", "4", "4"},
        {"", "Musí být uveden počet dní !", "0,0", "0,00", "0,00"},
        {"x", "Musí být uveden počet dní !", "0,0", "0,00", "0,00"},
        {"0", "Upomínku lze vystavit na předpisy neuhrazené 5 dní a více!", "0,0", "0,00", "0"},
        {"-3", "Upomínku lze vystavit na předpisy neuhrazené 5 dní a více!", "0,0", "0,00", "0,00"},
        {"2,5", "Upomínku lze vystavit na předpisy neuhrazené 5 dní a více!", "2,5", "2,5", "2,5"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(cUpominkyZadani::KontrolaDnu(text), QString::fromUtf8(c.dny)) << c.text;
        EXPECT_EQ(cUpominkyZadani::OpravPromile(text), QString::fromUtf8(c.promile)) << c.text;
        EXPECT_EQ(cUpominkyZadani::OpravPenale(text), QString::fromUtf8(c.penale)) << c.text;
        EXPECT_EQ(cUpominkyZadani::OpravPodminku(text), QString::fromUtf8(c.podminka)) << c.text;
    }
}

// Carries what was typed through to a computed penalty for one debt of 1000 that is 40 days late.
// Changed fields take effect only after they are handed over and the reminders are built again, so
// each step repeats both calls.
TEST_F(RemindersTest, TypedValuesReachTheReminders)
{
    Due(1000, 1000, 40);
    cUpominkyZadani zadani;
    zadani.Vyber = kvrUpominkyVyber_VsechnyPredpisy;
    zadani.Penale = kvrUpominkyPenale_Promile;
    zadani.Promile = QStringLiteral("2,5");
    zadani.Nastav(upominky);
    upominky.VytvorUpominky();
    ASSERT_EQ(upominky.Count(), 1);
    // 1000 × 2,5 per mille × 40 days = 100, which is above the minimum for two begun months.
    EXPECT_EQ(upominky.Item(1)->Penale(), Kc(100));

    // Not a number: no penalty rather than a guess.
    zadani.Promile = QStringLiteral("abc");
    // An unreadable rate counts as zero, yet the method stays per mille, so the least amount still
    // applies: 2 × 10 = 20.
    zadani.Nastav(upominky);
    upominky.VytvorUpominky();
    EXPECT_EQ(upominky.Item(1)->Penale(), Kc(20));   // the minimum of two begun months
    zadani.PenaleMinimum = Kc(12.5);
    zadani.Nastav(upominky);
    upominky.VytvorUpominky();
    EXPECT_EQ(upominky.Item(1)->Penale(), Kc(25));   // the office's minimum
    zadani.Penale = kvrUpominkyPenale_PevnaCast;
    zadani.PenaleCastka = QStringLiteral("1,50");
    zadani.Nastav(upominky);
    upominky.VytvorUpominky();
    // The fixed amount for each of the 40 days is 1,50, hence 60. The minimum of 12,50 set above
    // plays no part in this method.
    EXPECT_EQ(upominky.Item(1)->Penale(), Kc(60));
    zadani.PenaleCastka = QStringLiteral("?");
    zadani.Nastav(upominky);
    upominky.VytvorUpominky();
    // The fixed method has no least amount to fall back on, so an unreadable amount gives zero.
    EXPECT_EQ(upominky.Item(1)->Penale(), Kc(0));

    // A condition amount over the reminder's total leaves it out.
    zadani.Podminka = kvrUpominkyPodminka_NedoplatkyZaObjekt;
    // One haléř above the debt of 1000. The amount is typed with a space between the thousands,
    // which the conversion has to accept; read as zero, it would let the reminder through.
    zadani.PodminkaObjekt = QStringLiteral("1 000,01");
    zadani.Nastav(upominky);
    upominky.VytvorUpominky();
    EXPECT_EQ(upominky.Count(), 0);
}

// A tenant who deducted his closing's credit from the rent leaves the rent partly unpaid and
// the credit open: the credit is set against what is due (oldest due first) before reminding,
// and a payer whose balance is not positive gets no reminder.
TEST_F(RemindersTest, OpenCreditsAreSetAgainstWhatIsDue)
{
    upominky.setPenale(kvrUpominkyPenale_Promile);
    upominky.setPenalePromile(2.5f);
    const struct {
        const char* name;
        // The prescriptions are inserted by a function that runs inside the loop, after the table
        // has been cleared. Inserted directly while the cases are being listed, they would all be
        // there at once.
        std::function<void()> predpisy;
        QStringList lines;   // "owed penalty" of each line
    } cases[] = {
        {"in credit: balance -300",
         [&] {
             Due(9342, 879.4, 40);
             Due(-1179.4, -1179.4, 30);
         },
         {}},
        {"a credit smaller than the debt: 1 000 for 20 days, then 700 for 20",
         [&] {
             Due(1000, 1000, 40);
             Due(-300, -300, 20);
         },
         {"700 85"}},
        {"oldest due first",
         [&] {
             Due(500, 500, 60);
             Due(500, 500, 10);
             Due(-600, -600, 70);
         },
         {"400 10"}},   // the least fee: 2,5 ‰ of 400 for 10 days is 10 too
        {"a credit of another payer of the unit does not count",
         [&] {
             Due(1000, 1000, 40);
             InsertPredpis(ids.dvorak, QStringLiteral("202611"), -1000, -1000, QString(),
                           {{QStringLiteral("Splatno"), QDate::currentDate().addDays(-30)}});
         },
         {"1000 100"}},
        {"a credit balancing the debt exactly", [&] {
             Due(1000, 1000, 40);
             Due(-1000, -1000, 40);
         },
         {}},
    };
    // Worked through: 879,40 - 1179,40 = -300, so no reminder. A credit of 300 from day 20 on
    // gives 1000 × 20 × 2,5 ‰ = 50 and 700 × 20 × 2,5 ‰ = 35, together 85. A credit of 600 covers
    // the older 500 whole, which then has no line, and 100 of the younger, leaving 400.
    for (const auto& c : cases) {
        // The rows of the case before would otherwise enter the balance of this one.
        passporttest::Execute(*connection, QStringLiteral("DELETE FROM Predpisy;"));
        c.predpisy();
        upominky.VytvorUpominky();
        QStringList lines;
        for (int r = 1; r <= upominky.Count(); ++r) {
            const auto upominka = upominky.Item(r);
            // The balance is summed directly from the table for the reminder's unit and payer,
            // credits included, as a check independent of the code that sets the credits off.
            const vb::Currency saldo = vb::CCur(Scalar(QStringLiteral("SELECT Sum(KUhrade) FROM Predpisy WHERE "
                                                                      "Pasport=%1 AND Najemnik=%2;")
                                                           .arg(upominka->Pasport())
                                                           .arg(upominka->Najemce())));
            EXPECT_GT(saldo, vb::Currency()) << c.name;
            // A reminder may not ask for more than this balance, however the credit was spread
            // over its lines.
            EXPECT_LE(upominka->KUhrade(), saldo) << c.name;
            for (int i = 1; i <= upominka->Polozky()->Count(); ++i)
                lines << QStringLiteral("%1 %2").arg(upominka->Polozky()->Item(i)->KUhrade().toString(),
                                                    upominka->Polozky()->Item(i)->Penale().toString());
        }
        // Compared outside the loop over the reminders, so that a case expecting none fails when
        // one appears. The order of lines counts too.
        EXPECT_EQ(lines, c.lines) << c.name;
    }
}

// The penalty of a partly paid prescription through its stored payment: 4 200,00 due 31.8.2024,
// 1 500,00 paid 20.1.2025, reminded on 28.12.2026 at 1 per mille.
TEST_F(RemindersTest, APaymentsDateSplitsThePenaltysSpan)
{
    // The processing day comes from this clock, so fixing it makes the number of days, and with it
    // the penalty, independent of the day the test runs.
    vb::setFixedNow(QDateTime(QDate(2026, 12, 28), QTime(9, 0)));
    const int predpis = InsertPredpis(ids.novak, QStringLiteral("202408"), 4200, 2700, QString(),
                                      {{QStringLiteral("Splatno"), QDate(2024, 8, 31)}});
    const int platba = InsertPlatba(ids.novak, QStringLiteral("202408"), 1500);
    // The date stands in the month/day/year order of the # literal and means 20 January. The
    // insert helper takes no date, so it is set afterwards.
    passporttest::Execute(*connection, QStringLiteral("UPDATE PrijatePlatby SET Datum=#01/20/2025# WHERE ID=%1;").arg(platba));
    // The link is what ties the payment and its date to the prescription. The stored 2700 already
    // has the 1500 taken off.
    InsertLink(predpis, platba, 1500);
    upominky.setPenale(kvrUpominkyPenale_Promile);
    upominky.setPenalePromile(1.0f);
    upominky.VytvorUpominky();
    // The clock is shared by the whole test program. It is released before the first assertion
    // that could end the test, so that a failure here does not leave later tests in 2026.
    vb::setFixedNow(QDateTime());
    ASSERT_EQ(upominky.Count(), 1);
    EXPECT_EQ(upominky.Item(1)->KUhrade(), Kc(2700));
    // The same sum as the direct calculation gives for this payment, now with the dates read from
    // the database.
    EXPECT_EQ(upominky.Item(1)->Penale(), Kc(2505.3));
}

// A prescription stored without a due date is due on the day the month's run gives its period
// (the agenda's day of payment, else the period's last day), never before it was prescribed: a
// February paid in part in January bears penalty from 15 February as if it carried the date.
TEST_F(RemindersTest, APrescriptionWithoutADueDateIsNotLateBeforeItsPeriod)
{
    const struct {
        QVariant splatno;
        // The day of the month on which payment falls due, handed to the run. Zero means that none
        // is given, and the last day of the period is used instead.
        int den;
        // From 15 February to 20 April are 13 + 31 + 20 = 64 days, and 6050 × 0.064 = 387,20. From
        // 28 February there are 51 days, which make 308,55; the half goes to the even tenth,
        // 308,60.
        double penale;
    } cases[] = {
        {QDate(2027, 2, 15), 15, 387.2},   // 6 050 × 64 days × 1 ‰
        {QVariant(), 15, 387.2},
        {QVariant(), 0, 308.6},            // from 28.2.2027: 51 days, to ten haléř
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.den);
        // The links go first, before the payments and prescriptions they refer to.
        passporttest::Execute(*connection, QStringLiteral("DELETE FROM PredpisyPlatby;"));
        passporttest::Execute(*connection, QStringLiteral("DELETE FROM PrijatePlatby;"));
        passporttest::Execute(*connection, QStringLiteral("DELETE FROM Predpisy;"));
        QVariantMap more;
        // For a case without a date the column is left out of the insert, so the row is stored as
        // one that was given no due date.
        if (!c.splatno.isNull())
            more.insert(QStringLiteral("Splatno"), c.splatno);
        const int predpis = InsertPredpis(ids.novak, QStringLiteral("202702"), 11050, 6050, QString(), more);
        const int platba = InsertPlatba(ids.novak, QStringLiteral("202702"), 5000);
        // The payment comes before the due date in each case, so it splits no span: the penalty is
        // counted on 6050 throughout.
        passporttest::Execute(*connection, QStringLiteral("UPDATE PrijatePlatby SET Datum=#01/20/2027# WHERE ID=%1;").arg(platba));
        InsertLink(predpis, platba, 5000);
        vb::setFixedNow(QDateTime(QDate(2027, 4, 20), QTime(9, 0)));
        upominky.setPenale(kvrUpominkyPenale_Promile);
        upominky.setPenalePromile(1.0f);
        // Set in each round, because the object is the same and would keep the day of the case
        // before. In the first case it equals the stored date.
        upominky.setSplatnostDen(c.den);
        upominky.VytvorUpominky();
        vb::setFixedNow(QDateTime());
        ASSERT_EQ(upominky.Count(), 1);
        EXPECT_EQ(upominky.Item(1)->Penale(), Kc(c.penale));
    }
}

// A payer's payment linked to no prescription (with no unit yet, or with its unit) is not set
// against the reminders (they go prescription by prescription); the reminders name the payers
// who have one, so that the clerk can leave them out.
TEST_F(RemindersTest, PayersWithPaymentsWithoutAUnitAreNamed)
{
    Due(1000, 1000, 40);
    // Another payer of the same amount of delay gets a reminder of his own, so there are two
    // although the debts lie in the default unit.
    InsertPredpis(ids.dvorak, QStringLiteral("202611"), 500, 500, QString(),
                  {{QStringLiteral("Splatno"), QDate::currentDate().addDays(-40)}});
    InsertPlatba(ids.novak, QString(), 8623);
    InsertPlatba(ids.novak, QString(), 377);
    const int spojena = InsertPlatba(ids.dvorak, QString(), 500);
    // The link goes to a prescription of Novák that is already paid. Being linked at all takes
    // this payment out of the list, whoever the prescription belongs to, and with nothing owed it
    // adds no line.
    InsertLink(Due(500, 0, 50), spojena, 500);
    const int sJednotkou = InsertPlatba(ids.dvorak, QString(), 200);
    // Giving the payment a unit is not enough to count it as assigned: without a link it still has
    // to be listed for Dvořák, with 1 payment of 200.
    passporttest::Execute(*connection, QStringLiteral("UPDATE PrijatePlatby SET PasportID=%1 WHERE ID=%2;").arg(ids.byt1).arg(sJednotkou));
    upominky.VytvorUpominky();
    ASSERT_EQ(upominky.Count(), 2);
    // One entry for each payer, not for each payment: Novák's two are joined into a count of 2 and
    // a sum of 8623 + 377 = 9000. The linked payment of 500 appears nowhere.
    ASSERT_EQ(upominky.NeprirazenePlatby().size(), 2);
    EXPECT_EQ(upominky.NeprirazenePlatby().front().Najemnik, ids.dvorak);
    EXPECT_EQ(upominky.NeprirazenePlatby().front().Pocet, 1);
    EXPECT_EQ(upominky.NeprirazenePlatby().front().Castka, Kc(200));
    EXPECT_EQ(upominky.NeprirazenePlatby().back().Najemnik, ids.novak);
    EXPECT_EQ(upominky.NeprirazenePlatby().back().Pocet, 2);
    EXPECT_EQ(upominky.NeprirazenePlatby().back().Castka, Kc(9000));
    // The reminder itself still asks for the unit's debt.
    EXPECT_EQ(upominky.Item(2)->KUhrade() + upominky.Item(1)->KUhrade(), Kc(1500));
}

// The noun follows the Czech rule for numbers: 1 platba, 2 to 4 platby, from 5 on plateb. 22 is in
// the table because it takes the form of 5, although it ends in 2.
TEST(RemindersUnassigned, CountsInCzech)
{
    const struct {
        int pocet;
        const char* text;
    } cases[] = {{1, "1 platba"}, {2, "2 platby"}, {4, "4 platby"}, {5, "5 plateb"}, {12, "12 plateb"}, {22, "22 plateb"}};
    for (const auto& c : cases)
        EXPECT_EQ(cNeprirazenePlatby::PocetPlateb(c.pocet), QString::fromUtf8(c.text));
    // A payer without a name is shown by his number so that the entry can still be traced. Amounts
    // have two decimals and a no-break space between thousands, and entries are joined by
    // semicolons.
    EXPECT_EQ(cNeprirazenePlatby::Seznam({{3, QString(), 1, Kc(10)}, {4, QStringLiteral("Dvořák Petr"), 5, Kc(1234.5)}}),
              QStringLiteral("plátce č. 3: 1 platba 10,00 Kč; Dvořák Petr: 5 plateb 1\u00A0234,50 Kč"));
    EXPECT_EQ(cNeprirazenePlatby::Seznam({}), QString());
    EXPECT_EQ(cNeprirazenePlatby::Upozorneni({{3, QStringLiteral("Novák Jan"), 2, Kc(9000)}}, QStringLiteral("v upomínkách")),
              QStringLiteral("Platby nepřiřazené k předpisům nejsou v upomínkách započteny (přiřaďte je v seznamu plateb): "
                             "Novák Jan: 2 platby 9\u00A0000,00 Kč."));
    // With nothing to report the warning is empty, without the introductory sentence, so a caller
    // can test the text itself to decide whether to show it.
    EXPECT_EQ(cNeprirazenePlatby::Upozorneni({}, QStringLiteral("v přehledu")), QString());
}

// The letter's text as stored: the greeting is taken off (the letter puts it after the table)
// and the penalty's terms close it, once; the rate is read back from them.
TEST(RemindersRunTexts, TheLetterCarriesThePenaltysTerms)
{
    // The rate and the least amount are written into the terms as the letter will show them. The
    // last argument, the fixed daily amount as text, is not used by this method.
    const QString promile = cUpominkyBehy::PodminkyPenale(kvrUpominkyPenale_Promile, 2.5f, Kc(25), QString());
    EXPECT_EQ(promile, QStringLiteral("Poplatek z prodlení: 2,5 ‰ dlužné částky za každý den prodlení, nejméně 25 Kč × (celá "
                                      "30denní období prodlení\u00A0+\u00A01). Počítá se z částky dlužné v jednotlivých dnech po splatnosti "
                                      "(sloupec Dní) a zaokrouhluje na desetiny koruny."));
    // For the fixed method it is the other way round: the amount arrives already formatted and the
    // least amount does not appear.
    const QString denne = cUpominkyBehy::PodminkyPenale(kvrUpominkyPenale_PevnaCast, 0, Kc(25), QStringLiteral("1\u00A0000,00"));
    EXPECT_EQ(cUpominkyBehy::PodminkyPenale(kvrUpominkyPenale_Nevypocitavat, 2.5f, Kc(25), QString()), QString());
    const struct {
        const char* name;
        QString text;
        QString podminky;
        QString stored;
        // What is read back from the stored text alone, with no other record of the rate. Text
        // without terms gives an empty rate.
        QString sazba;
    } cases[] = {
        {"the greeting goes", QStringLiteral("Žádáme o úhradu do 15 dnů.\n\nS pozdravem"), promile,
         QStringLiteral("Žádáme o úhradu do 15 dnů.\n\n") + promile, QStringLiteral("2,5 ‰")},
        {"a greeting with a comma, no penalty", QStringLiteral("Prosíme o úhradu.\ns pozdravem, "), QString(),
         QStringLiteral("Prosíme o úhradu."), QString()},
        {"a greeting inside the text stays", QStringLiteral("S pozdravem zdraví správa.\nProsíme o úhradu."), denne,
         QStringLiteral("S pozdravem zdraví správa.\nProsíme o úhradu.\n\n") + denne, QStringLiteral("1\u00A0000,00 Kč denně")},
        {"no text", QString(), promile, promile, QStringLiteral("2,5 ‰")},
        {"stored again: the terms once", QStringLiteral("Text.\n\n") + promile, promile, QStringLiteral("Text.\n\n") + promile,
         QStringLiteral("2,5 ‰")},
    };
    // The greeting is removed only as the closing line, in either case of its first letter and
    // with a comma or spaces after it, together with the blank lines before it. As the beginning
    // of a longer sentence it stays. Terms already at the end are not added a second time, so text
    // taken from an earlier run can be stored again.
    for (const auto& c : cases) {
        const QString stored = cUpominkyBehy::TextDopisu(c.text, c.podminky);
        EXPECT_EQ(stored, c.stored) << c.name;
        EXPECT_EQ(cUpominkyBehy::Sazba(stored), c.sazba) << c.name;
    }
    // A whole rate is written without decimals, 1 and not 1,0. The 24 characters reach just to the
    // per mille sign.
    EXPECT_EQ(cUpominkyBehy::PodminkyPenale(kvrUpominkyPenale_Promile, 1.0f, Kc(25), QString()).left(24),
              QStringLiteral("Poplatek z prodlení: 1 ‰"));
    // The least amount is the office's.
    EXPECT_TRUE(cUpominkyBehy::PodminkyPenale(kvrUpominkyPenale_Promile, 1.0f, Kc(12.5), QString())
                    .contains(QStringLiteral("nejméně 12,50 Kč × (celá 30denní období")));
}

// Runs listed newest first are numbered in the order they were made; a run of the old kind
// (no time, no terms) keeps its day alone.
TEST(RemindersRunTexts, EachRunIsNamedByNumberTimeAndRate)
{
    const QString promile = cUpominkyBehy::PodminkyPenale(kvrUpominkyPenale_Promile, 0.5f, Kc(10), QString());
    // A row holds the moment, the key, a number and the text of the letter. The third has a bare
    // date and a text without terms, so its description ends after the day.
    const QList<QVariantList> runs{
        {QDateTime(QDate(2026, 12, 28), QTime(10, 15, 7)), QStringLiteral("B"), 9, QStringLiteral("Text.\n\n") + promile},
        {QDateTime(QDate(2026, 12, 28), QTime(9, 5)), QStringLiteral("A"), 5,
         cUpominkyBehy::PodminkyPenale(kvrUpominkyPenale_Promile, 2.5f, Kc(25), QString())},
        {QDate(2026, 11, 30), QStringLiteral("C"), 1, QStringLiteral("Starý text.")},
    };
    // The number is counted from the end of the list: the first of three rows is no. 3. Seconds
    // are not shown and the hour has no leading zero, while the minutes keep theirs, 9:05.
    EXPECT_EQ(cUpominkyBehy::Popisy(runs), (QStringList{QStringLiteral("č. 3 · 28.12.2026 10:15 · 0,5 ‰"),
                                                        QStringLiteral("č. 2 · 28.12.2026 9:05 · 2,5 ‰"),
                                                        QStringLiteral("č. 1 · 30.11.2026")}));
}

// Two runs of one day are stored each under its own moment and listed apart, newest first.
TEST_F(RemindersTest, TwoRunsOfADayAreListedByNumberTimeAndRate)
{
    Due(1000, 1000, 40);
    upominky.setPenale(kvrUpominkyPenale_Promile);
    const struct {
        float promile;
        QTime cas;
    } behy[] = {{0.5f, QTime(9, 5, 0)}, {2.5f, QTime(10, 15, 30)}};
    // The runs are stored from the earlier to the later, so the list has to turn them round to put
    // the newest first.
    for (const auto& b : behy) {
        // The clock is set before the build and stays fixed through the save, so the run is stored
        // under this moment.
        vb::setFixedNow(QDateTime(QDate(2026, 12, 28), b.cas));
        upominky.setPenalePromile(b.promile);
        upominky.VytvorUpominky();
        ASSERT_EQ(upominky.Count(), 1);
        upominky.Item(1)->setItemCheck(true);
        // Each run gets a key of its own. With a shared key the two would be read back as one run.
        ASSERT_TRUE(upominky.SaveData(NewGuidString(), QStringLiteral("Upomínka"), QStringLiteral("Prosíme o úhradu.")));
    }
    vb::setFixedNow(QDateTime());
    QList<QVariantList> runs;
    // The list has to bring both the moment and the letter's text, since the descriptions take the
    // time from one and the rate from the other.
    ASSERT_TRUE(upominky.SeznamUpominek(runs));
    EXPECT_EQ(cUpominkyBehy::Popisy(runs), (QStringList{QStringLiteral("č. 2 · 28.12.2026 10:15 · 2,5 ‰"),
                                                        QStringLiteral("č. 1 · 28.12.2026 9:05 · 0,5 ‰")}));
}

} // namespace

namespace {

// Two stations run reminders at once: the other station's run stores its reminder while this
// one's wizard is open, a prescription is paid and another deleted meanwhile. Stored under the
// write lock, this run counts the ordinals the file holds then, leaves out what was paid or
// deleted and names it; no line demands what is no longer due, no line names a missing row.
TEST_F(RemindersTest, ARunStoredAfterTheOtherStationsRunAndPaymentsCountsWhatIsThereWhenItStores)
{
    const int dvakrat = Due(1000, 1000, 40, 1);
    const int zaplaceny = Due(4342.80, 4342.80, 30);
    const int smazany = Due(500, 500, 20);
    upominky.VytvorUpominky();
    ASSERT_EQ(upominky.Count(), 1);
    ASSERT_EQ(upominky.Item(1)->Polozek(), 3);
    // The reminder is built and ticked before the other station writes, so the object in memory
    // now holds figures that are about to be out of date.
    upominky.Item(1)->setItemCheck(true);
    kvrtest::OtherStation other(connection->FileName());
    // The other run reminded the first prescription ("2."), a payment settled the second, the
    // third was deleted.
    ASSERT_EQ(other.Hold({QStringLiteral("UPDATE Predpisy SET Upominka = 2 WHERE ID = %1").arg(dvakrat),
                          QStringLiteral("UPDATE Predpisy SET KUhrade = 0 WHERE ID = %1").arg(zaplaceny),
                          QStringLiteral("DELETE FROM Predpisy WHERE ID = %1").arg(smazany)}),
              QString());
    // The other station has to commit before the save below, which needs the write lock itself and
    // has to see the changed rows.
    ASSERT_EQ(other.Commit(), QString());

    // Lines left out are not an error: the save succeeds with what remains, and a caller learns of
    // the rest from the list of omissions.
    ASSERT_TRUE(upominky.SaveData(QStringLiteral("0123456789ABCDEF0123456789ABCDEF"), QString(), QString()));

    EXPECT_EQ(Count(QStringLiteral("UpominkyPredpisy")), 1);
    // The ordinal comes from the count found while storing, 2 + 1 = 3, and not from the 1 + 1 = 2
    // worked out when the reminder was built.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Poradi FROM UpominkyPredpisy WHERE Predpis = %1;").arg(dvakrat)).toInt(), 3);
    EXPECT_EQ(Upominka(dvakrat), 3);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Poradi FROM Upominky;")).toInt(), 3);
    // The head of the reminder is worked out again from the lines kept: one item and 1000, where
    // the build had three items and 5842,80.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Polozek FROM Upominky;")).toInt(), 1);
    EXPECT_EQ(vb::CCur(Scalar(QStringLiteral("SELECT KUhrade FROM Upominky;"))), Kc(1000));
    EXPECT_EQ(Count(QStringLiteral("UpominkyPredpisy"), QStringLiteral("Predpis NOT IN (SELECT ID FROM Predpisy)")), 0);
    // One entry for the paid and one for the deleted prescription. They are joined for the checks
    // below, so the order of the two does not matter.
    ASSERT_EQ(upominky.Vynechane().size(), 2);
    EXPECT_TRUE(upominky.Vynechane().join(u'|').contains(QStringLiteral("předpis za 11/2026 mezitím uhradil jiný uživatel, k úhradě "
                                                                       "zbývá 0,00 Kč")))
        << upominky.Vynechane().join(u'|').toStdString();
    EXPECT_TRUE(upominky.Vynechane().join(u'|').contains(QStringLiteral("předpis mezitím odstranil jiný uživatel")));
}

// A reminder all of whose prescriptions were paid meanwhile is not stored at all.
TEST_F(RemindersTest, AReminderWhosePrescriptionsWereAllPaidMeanwhileIsNotStored)
{
    const int predpis = Due(1000, 1000, 40);
    upominky.VytvorUpominky();
    ASSERT_EQ(upominky.Count(), 1);
    upominky.Item(1)->setItemCheck(true);
    kvrtest::OtherStation other(connection->FileName());
    ASSERT_EQ(other.Hold({QStringLiteral("UPDATE Predpisy SET KUhrade = 0 WHERE ID = %1").arg(predpis)}), QString());
    ASSERT_EQ(other.Commit(), QString());

    // Still true although no row is written, unlike a save with nothing ticked, which gives false.
    // Success therefore does not mean that a reminder exists.
    ASSERT_TRUE(upominky.SaveData(QStringLiteral("0123456789ABCDEF0123456789ABCDEF"), QString(), QString()));

    EXPECT_EQ(Count(QStringLiteral("Upominky")), 0);
    EXPECT_EQ(Count(QStringLiteral("UpominkyPredpisy")), 0);
    // The count must stay at zero, or the next reminder of this payer would skip an ordinal he was
    // never sent.
    EXPECT_EQ(Upominka(predpis), 0);
    EXPECT_EQ(upominky.Vynechane().size(), 1);
}

} // namespace
