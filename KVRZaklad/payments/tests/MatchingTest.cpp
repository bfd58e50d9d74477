// Automatic matching of unlinked payments to the prescriptions still due: a table of cases,
// and the run is written all or nothing.
#include "KVRZaklad/payments/cPrijatePlatby.h"
#include "KVRZaklad/payments/tests/PaymentsFixture.h"
#include "KVRdata/access/AdoConnection.h"
#include "platform/core/jet/Database.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/testsupport/TestHome.h"

#include <vector>

using paymentstest::Kc;

namespace {

// Sets up prescriptions and unlinked payments, runs NactiNeprirazenePlatby once over all of them,
// and checks both the database and the payments the collection still holds. A matched payment gets
// a link row, a PredpisID and a unit, lowers the prescription's due and leaves the collection; an
// unmatched one stays held with a state that tells why. Payments of one run share the dues, so an
// earlier match changes what a later payment finds. Triggers that refuse a write show that a
// failed run leaves the tables as they were.
struct DueRow {
    QString obdobi;
    double due;
};

struct PaymentRow {
    bool payer;   // false: no payer
    // An empty period lets the payment match prescriptions of any period.
    QString obdobi;
    double castka;
    int expectPredpis;   // index into the prescriptions, -1: stays unlinked
    // Compared only when the payment stays unlinked; in rows that expect a link the value is not
    // read.
    enmPredpisJoinStates expectState;
};

struct MatchCase {
    const char* name;
    std::vector<DueRow> prescriptions;
    std::vector<PaymentRow> payments;
    // One amount for each prescription, in the same order, as it stands after all payments of the
    // case.
    std::vector<double> expectDue;
};

using paymentstest::M;

// The cases pin down these rules. Candidates are the payer's prescriptions with a due above 0, in
// the payment's period if it has one. A single candidate takes any amount up to its due, so 400
// against 500 leaves 100, while 500.0001 is refused as too high. Among several, one whose due
// equals the amount is needed, the oldest first; 400 against 300 and 500 therefore stays unlinked.
// No candidate at all gives the Nobody state.
const MatchCase kCases[] = {
    {"exact payment", {{M, 500}}, {{true, M, 500, 0, kvrPrijatePlatbyJoin_Unknow}}, {0}},
    {"smaller payment", {{M, 500}}, {{true, M, 400, 0, kvrPrijatePlatbyJoin_Unknow}}, {100}},
    {"overpayment", {{M, 500}}, {{true, M, 500.0001, -1, kvrPrijatePlatbyJoin_VyssiPlatba}}, {500}},
    {"several candidates, none equal", {{M, 300}, {M, 500}},
     {{true, M, 400, -1, kvrPrijatePlatbyJoin_More}}, {300, 500}},
    {"several candidates, one equal", {{M, 300}, {M, 500}},
     {{true, M, 500, 1, kvrPrijatePlatbyJoin_Unknow}}, {300, 0}},
    {"two equal candidates: the first", {{M, 500}, {M, 500}},
     {{true, M, 500, 0, kvrPrijatePlatbyJoin_Unknow}}, {0, 500}},
    {"payment covering several prescriptions is never split", {{QStringLiteral("202602"), 300}, {M, 300}},
     {{true, QString(), 600, -1, kvrPrijatePlatbyJoin_More}}, {300, 300}},
    {"two payments fill one prescription, a third finds none", {{M, 600}},
     {{true, M, 300, 0, kvrPrijatePlatbyJoin_Unknow},
      {true, M, 300, 0, kvrPrijatePlatbyJoin_Unknow},
      {true, M, 100, -1, kvrPrijatePlatbyJoin_Nobody}},
     {0}},
    {"payment of 0", {{M, 500}}, {{true, M, 0, 0, kvrPrijatePlatbyJoin_Unknow}}, {500}},
    {"no payer", {{M, 500}}, {{false, M, 500, -1, kvrPrijatePlatbyJoin_NeniNajemce}}, {500}},
    {"other period only", {{QStringLiteral("202602"), 500}},
     {{true, M, 500, -1, kvrPrijatePlatbyJoin_Nobody}}, {500}},
    {"no period: oldest first", {{M, 500}, {QStringLiteral("202602"), 500}},
     {{true, QString(), 500, 1, kvrPrijatePlatbyJoin_Unknow}}, {500, 0}},
    {"an overpaid prescription takes no payment", {{M, -100}},
     {{true, M, -100, -1, kvrPrijatePlatbyJoin_Nobody}, {true, M, 50, -1, kvrPrijatePlatbyJoin_Nobody}}, {-100}},
    {"a credit alone takes no payment", {{M, -1092.40}}, {{true, M, 100, -1, kvrPrijatePlatbyJoin_Nobody}}, {-1092.40}},
    {"a credit beside a debt is no candidate", {{M, 500}, {QStringLiteral("202601"), -300}},
     {{true, QString(), 200, 0, kvrPrijatePlatbyJoin_Unknow}}, {300, -300}},
    {"a paid prescription beside a debt is no candidate", {{M, 0}, {M, 500}},
     {{true, M, 200, 1, kvrPrijatePlatbyJoin_Unknow}}, {0, 300}},
};

class MatchingTest : public paymentstest::PaymentsTest {
protected:
    // The base SetUp runs first, so that the collection receives the connection the fixture has
    // prepared.
    void SetUp() override
    {
        PaymentsTest::SetUp();
        platby.setConnection(connection);
    }

    cPrijatePlatby platby;
};

TEST_F(MatchingTest, TableOfCases)
{
    for (const MatchCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // All cases share one database, so rows of the previous case must go or they would become
        // candidates here. Links are deleted before the payments and prescriptions they refer to.
        for (const char* table : {"PredpisyPlatby", "PrijatePlatby", "Predpisy"})
            passporttest::Execute(*connection, QStringLiteral("DELETE FROM %1;").arg(QLatin1String(table)));
        // Maps the indexes used in the table to the IDs of the rows just inserted.
        std::vector<int> predpisy;
        // The total is 1000 whatever the due is. The exact payment must bring the due from 500 to
        // 0; a due rebuilt from the total would come out as 500 and fail the case.
        for (const DueRow& row : c.prescriptions)
            predpisy.push_back(InsertPredpis(ids.novak, row.obdobi, 1000, row.due));
        std::vector<int> payments;
        for (const PaymentRow& row : c.payments)
            payments.push_back(InsertPlatba(row.payer ? ids.novak : 0, row.obdobi, row.castka));

        // One run handles all payments of the case, so in the case of 300, 300 and 100 against 600
        // the third payment already finds a due of 0.
        ASSERT_TRUE(platby.NactiNeprirazenePlatby());

        for (size_t i = 0; i < c.payments.size(); ++i) {
            SCOPED_TRACE(i);
            const PaymentRow& row = c.payments[i];
            const QString links = QStringLiteral("Platba=%1").arg(payments[i]);
            // The collection keeps just the payments that stayed unlinked, so finding the item or
            // not is itself part of the result.
            auto held = platby.FindItem(payments[i]);
            if (row.expectPredpis < 0) {
                EXPECT_EQ(Count(QStringLiteral("PredpisyPlatby"), links), 0);
                ASSERT_TRUE(held);
                EXPECT_EQ(held->PredpisJoinState(), row.expectState);
                // An unlinked payment must keep NULL here, not 0.
                EXPECT_TRUE(Scalar(QStringLiteral("SELECT PredpisID FROM PrijatePlatby WHERE ID=%1;").arg(payments[i]))
                                .isNull());
            } else {
                EXPECT_FALSE(held);
                const int predpis = predpisy[size_t(row.expectPredpis)];
                EXPECT_EQ(Count(QStringLiteral("PredpisyPlatby"), links + QStringLiteral(" AND Predpis=%1").arg(predpis)), 1);
                EXPECT_EQ(vb::CCur(Scalar(QStringLiteral("SELECT Uhrada FROM PredpisyPlatby WHERE %1;").arg(links))),
                          Kc(row.castka));
                // The match is recorded twice, as a link row and as PredpisID on the payment, and
                // both must name the same prescription.
                EXPECT_EQ(Scalar(QStringLiteral("SELECT PredpisID FROM PrijatePlatby WHERE ID=%1;").arg(payments[i])).toInt(),
                          predpis);
                // The payment was inserted without a unit and takes it over from the prescription
                // it was matched to.
                EXPECT_EQ(Scalar(QStringLiteral("SELECT PasportID FROM PrijatePlatby WHERE ID=%1;").arg(payments[i])).toInt(),
                          ids.byt1);
            }
        }
        for (size_t i = 0; i < c.expectDue.size(); ++i)
            EXPECT_EQ(KUhrade(predpisy[i]), Kc(c.expectDue[i])) << "prescription " << i;
        // The collection is a member shared by all cases, so it is emptied before the next one is
        // set up.
        platby.Clear();
    }
}

// A tenant of two flats: a payment of one of them, by its unit or by the symbol the unit carries,
// pays only that flat's prescriptions and keeps its unit; one with neither goes by payer and period.
TEST_F(MatchingTest, APaymentOfAUnitPaysOnlyThatUnitsPrescriptionsAndKeepsItsUnit)
{
    // The units carry the symbols by which a payment without a unit of its own can still be traced
    // to a flat.
    passporttest::InsertDetail(*connection, QStringLiteral("PasportyByty"), ids.byt1, {{QStringLiteral("VariabilniSymbol"), QStringLiteral("001014")}});
    passporttest::InsertDetail(*connection, QStringLiteral("PasportyByty"), ids.byt2, {{QStringLiteral("VariabilniSymbol"), QStringLiteral("001016")}});
    const QString unor = QStringLiteral("202702");
    const QString leden = QStringLiteral("202701");
    const int unor1 = InsertPredpis(ids.novak, unor, 8373, 8373, QStringLiteral("001014"));
    const int unor2 = InsertPredpis(ids.novak, unor, 8660, 8660, QStringLiteral("001016"), {{QStringLiteral("Pasport"), ids.byt2}});
    const int leden1 = InsertPredpis(ids.novak, leden, 8373, 8373, QStringLiteral("001014"));
    const int leden2 = InsertPredpis(ids.novak, leden, 8660, 8660, QStringLiteral("001016"), {{QStringLiteral("Pasport"), ids.byt2}});
    // The order of the rows matters, since all are matched in one run. The payment of 100 comes
    // while both February prescriptions are open, with 8373 and 287 due, and so has several
    // candidates. After the last row, which pays the 8373, it would have found a single candidate
    // and been linked.
    const struct {
        const char* name;
        QString obdobi;
        double castka;
        QString vs;
        // 0 leaves the payment without a unit, to be found by its symbol or by payer and period.
        int pasport;
        int expectPredpis;   // 0: stays unlinked
        int expectPasport;
        enmPredpisJoinStates expectState;
    } cases[] = {
        {"the unit named, the other flat's amount", unor, 8373, QStringLiteral("001016"), ids.byt2, unor2, ids.byt2,
         kvrPrijatePlatbyJoin_Unknow},
        {"the unit named picks its one prescription", leden, 8000, QStringLiteral("001016"), ids.byt2, leden2, ids.byt2,
         kvrPrijatePlatbyJoin_Unknow},
        {"the unit by its symbol", leden, 8000, QStringLiteral("001014"), 0, leden1, ids.byt1, kvrPrijatePlatbyJoin_Unknow},
        {"the unit named, more than it owes", unor, 9000, QString(), ids.byt1, 0, ids.byt1, kvrPrijatePlatbyJoin_VyssiPlatba},
        {"neither: by payer and period", unor, 100, QStringLiteral("777777"), 0, 0, 0, kvrPrijatePlatbyJoin_More},
        {"neither, the amount of one", unor, 8373, QString(), 0, unor1, ids.byt1, kvrPrijatePlatbyJoin_Unknow},
    };
    // Kept in the order of the cases, so that payments[i] belongs to cases[i] in the checks below.
    QList<int> payments;
    for (const auto& c : cases) {
        payments << InsertPlatba(ids.novak, c.obdobi, c.castka, c.vs);
        if (c.pasport != 0)
            passporttest::Execute(*connection,
                                  QStringLiteral("UPDATE PrijatePlatby SET PasportID = %1 WHERE ID = %2;").arg(c.pasport).arg(payments.last()));
    }

    ASSERT_TRUE(platby.NactiNeprirazenePlatby());

    for (qsizetype i = 0; i < payments.size(); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        const QString where = QStringLiteral(" FROM PrijatePlatby WHERE ID=%1;").arg(payments[i]);
        // toInt turns NULL into 0, so an expected 0 stands for a payment with no prescription, and
        // in the next check for one with no unit.
        EXPECT_EQ(Scalar(QStringLiteral("SELECT PredpisID") + where).toInt(), c.expectPredpis);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT PasportID") + where).toInt(), c.expectPasport);
        if (c.expectPredpis == 0) {
            const auto held = platby.FindItem(payments[i]);
            ASSERT_TRUE(held);
            EXPECT_EQ(held->PredpisJoinState(), c.expectState);
        }
    }
    EXPECT_EQ(KUhrade(unor1), Kc(0));
    // The unit outweighs an equal amount: 8373 matched the other flat's due exactly, yet it went
    // to this flat and left 287.
    EXPECT_EQ(KUhrade(unor2), Kc(8660 - 8373));
    // 8373 less the 8000 found by symbol leaves 373; the other flat's 8660 less 8000 leaves 660.
    EXPECT_EQ(KUhrade(leden1), Kc(373));
    EXPECT_EQ(KUhrade(leden2), Kc(660));
}

TEST_F(MatchingTest, LinkedPaymentsAreNotReadAndVariableSymbolIsKeptOrTaken)
{
    const int predpis = InsertPredpis(ids.novak, M, 1000, 1000, QStringLiteral("777"));
    const int linked = InsertPlatba(ids.novak, M, 1000);
    // The link carries an amount of 0: its mere existence takes the payment out of the run,
    // whatever it pays.
    InsertLink(predpis, linked, 0);
    // The symbol differs from the prescription's 777 and belongs to no unit set up here, so the
    // match goes by payer and period.
    const int own = InsertPlatba(ids.novak, M, 100, QStringLiteral("123"));
    const int bare = InsertPlatba(ids.novak, M, 100);
    int progress = 0;
    // Starts at -1 so that a signal that never came differs from one that announced 0 payments.
    int total = -1;
    QStringList status;
    // The handlers hold references to locals of this test while the collection is a fixture
    // member, so the signals may be raised only while this body runs.
    platby.InitProgress.Connect([&](int value) { total = value; });
    platby.UpdateProgress.Connect([&] { ++progress; });
    platby.StatusText.Connect([&](const QString& text) { status << text; });

    ASSERT_TRUE(platby.NactiNeprirazenePlatby());

    // Two payments are announced and two steps follow; the linked one is not counted.
    EXPECT_EQ(total, 2);
    EXPECT_EQ(progress, 2);
    // The closing empty text clears the status line once the run is over.
    EXPECT_EQ(status, (QStringList{QStringLiteral("Připojení k databázi ..."), QStringLiteral("Uložení vytvořených vazeb ..."),
                                   QString()}));
    EXPECT_EQ(Count(QStringLiteral("PredpisyPlatby"), QStringLiteral("Platba=%1").arg(linked)), 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT VS FROM PrijatePlatby WHERE ID=%1;").arg(own)).toString(), QStringLiteral("123"));
    // A payment without a symbol takes the one of its prescription, while one that has its own
    // keeps it, as the check above shows.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT VS FROM PrijatePlatby WHERE ID=%1;").arg(bare)).toString(), QStringLiteral("777"));
    // 1000 less the two payments of 100; the payment linked beforehand changes nothing.
    EXPECT_EQ(KUhrade(predpis), Kc(800));
}

TEST_F(MatchingTest, FailedStoreLeavesNothingWritten)
{
    const int predpis = InsertPredpis(ids.novak, M, 500, 500);
    const int platba = InsertPlatba(ids.novak, M, 500);
    auto database = connection->Connection()->database();
    // Every link insert is refused, so the match is found but cannot be stored.
    ASSERT_TRUE(database->executeNative(
        QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON PredpisyPlatby BEGIN SELECT RAISE(ABORT, 'refused'); END;")));
    bool loaded = false;
    platby.DataLoad.Connect([&] { loaded = true; });

    EXPECT_FALSE(platby.NactiNeprirazenePlatby());

    // DataLoad announces a finished run and must not be raised after a failed one.
    EXPECT_FALSE(loaded);
    EXPECT_EQ(KUhrade(predpis), Kc(500));
    EXPECT_TRUE(Scalar(QStringLiteral("SELECT PredpisID FROM PrijatePlatby WHERE ID=%1;").arg(platba)).isNull());
    EXPECT_EQ(Count(QStringLiteral("PredpisyPlatby")), 0);
    // The failure is also reported to the user, and the test prompt records the text.
    EXPECT_FALSE(kvrtest::prompt().texts().isEmpty());
}

TEST_F(MatchingTest, StoredValuesMatchThoseOfATranslatedStatement)
{
    // Amounts with four decimals and symbols are stored as the statement the card runs
    // would store them.
    const int predpis = InsertPredpis(ids.novak, M, 1000, 999.9999, QStringLiteral("4711"));
    const int platba = InsertPlatba(ids.novak, M, 123.4567);
    // 0.0001 is the smallest step of a four-decimal amount, so rounding anywhere on the way would
    // lose this payment.
    const int second = InsertPlatba(ids.novak, M, 0.0001, QStringLiteral("12"));

    ASSERT_TRUE(platby.NactiNeprirazenePlatby());

    // 999.9999 less 123.4567 and 0.0001 leaves 876.5431, exact to the fourth decimal.
    EXPECT_EQ(KUhrade(predpis), Kc(999.9999) - Kc(123.4567) - Kc(0.0001));
    EXPECT_EQ(vb::CCur(Scalar(QStringLiteral("SELECT Uhrada FROM PredpisyPlatby WHERE Platba=%1;").arg(platba))),
              Kc(123.4567));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT VS FROM PrijatePlatby WHERE ID=%1;").arg(platba)).toString(), QStringLiteral("4711"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT VS FROM PrijatePlatby WHERE ID=%1;").arg(second)).toString(), QStringLiteral("12"));
    // Both links must have a RowGUID, and a missing note must be NULL and not an empty string.
    EXPECT_EQ(Count(QStringLiteral("PredpisyPlatby"),
                    QStringLiteral("Predpis=%1 AND RowGUID IS NOT NULL AND Poznamka IS NULL").arg(predpis)),
              2);
    // Here the database compares the stored value with a literal, so a value that becomes right
    // only through the conversion to currency above would not be found.
    const int stored = Count(QStringLiteral("PredpisyPlatby"),
                             QStringLiteral("Platba=%1 AND Uhrada = 123.4567").arg(platba));
    EXPECT_EQ(stored, 1);
}

TEST_F(MatchingTest, PaymentsLeftAreHeldWholeInTheOrderOfTheirRows)
{
    InsertPredpis(ids.novak, M, 500, 500);
    const int noPayer = InsertPlatba(0, M, 500, QStringLiteral("55"));
    // The payment that gets matched lies between the other two, so the order is checked with a row
    // taken out of the middle.
    const int linked = InsertPlatba(ids.novak, M, 500);
    const int otherMonth = InsertPlatba(ids.novak, QStringLiteral("202602"), 700);
    // Both places of %1 are filled by the one argument, which gives the document number the
    // payment's own ID.
    passporttest::Execute(*connection, QStringLiteral("UPDATE PrijatePlatby SET Doklad = 'D%1', Poznamka = 'p' WHERE ID = %1;")
                                           .arg(otherMonth));

    ASSERT_TRUE(platby.NactiNeprirazenePlatby());

    ASSERT_EQ(platby.Count(), 2);
    // Items() is a zero-based list, and its order follows the IDs of the rows.
    EXPECT_EQ(platby.Items().at(0)->ID(), noPayer);
    EXPECT_EQ(platby.Items().at(1)->ID(), otherMonth);
    EXPECT_FALSE(platby.FindItem(linked));
    const auto first = platby.FindItem(noPayer);
    // A missing payer is reported as such, although the amount and period would fit the
    // prescription.
    EXPECT_EQ(first->PredpisJoinState(), kvrPrijatePlatbyJoin_NeniNajemce);
    EXPECT_EQ(first->VS(), QStringLiteral("55"));
    const auto other = platby.FindItem(otherMonth);
    EXPECT_EQ(other->PredpisJoinState(), kvrPrijatePlatbyJoin_Nobody);
    // The fields below play no part in the matching, yet a held payment must carry them just like
    // one loaded in full.
    EXPECT_EQ(other->Doklad(), QStringLiteral("D%1").arg(otherMonth));
    EXPECT_EQ(other->Poznamka(), QStringLiteral("p"));
    EXPECT_EQ(other->Castka(), Kc(700));
    EXPECT_FALSE(other->Nazev().isEmpty());
    // The held items count as stored records, not as new ones.
    EXPECT_FALSE(other->NewRecord());
}

TEST_F(MatchingTest, RefusedRowUndoesTheWholeRun)
{
    // The second payment's row is refused after the first one's was written.
    const int predpis = InsertPredpis(ids.novak, M, 1000, 1000);
    InsertPlatba(ids.novak, M, 300);
    const int refused = InsertPlatba(ids.novak, M, 200);
    auto database = connection->Connection()->database();
    // Matching writes the prescription into the payment's row, so an UPDATE trigger tied to this
    // ID lets the payment of 300 through and stops the one of 200.
    ASSERT_TRUE(database->executeNative(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON PrijatePlatby WHEN NEW.ID = %1 "
                                                       "BEGIN SELECT RAISE(ABORT, 'refused'); END;")
                                            .arg(refused)));

    EXPECT_FALSE(platby.NactiNeprirazenePlatby());

    // Had the first payment survived, the due would be 700; it has to be back at 1000, with no
    // link and no PredpisID left on either payment.
    EXPECT_EQ(KUhrade(predpis), Kc(1000));
    EXPECT_EQ(Count(QStringLiteral("PredpisyPlatby")), 0);
    EXPECT_EQ(Count(QStringLiteral("PrijatePlatby"), QStringLiteral("PredpisID IS NOT NULL")), 0);
    EXPECT_FALSE(kvrtest::prompt().texts().isEmpty());
}

} // namespace
