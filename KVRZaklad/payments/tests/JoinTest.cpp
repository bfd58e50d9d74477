// Joining a payment left unlinked to the prescriptions the clerk chooses: the candidate search,
// the marks of a split payment, the join written all or nothing, and higher payments within a
// tolerance; the notice of a stored card.
#include "KVRZaklad/core/entity/EntityNotifier.h"
#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "KVRZaklad/payments/cPredpisyPlatby.h"
#include "KVRZaklad/payments/cPrijatePlatby.h"
#include "KVRZaklad/payments/tests/PaymentsFixture.h"
#include "KVRZaklad/prescriptions/cPredpisy.h"
#include "KVRdata/access/AdoConnection.h"
#include "platform/core/jet/Database.h"
#include "platform/testsupport/TestHome.h"

#include <QObject>

#include <optional>

using paymentstest::Kc;
using paymentstest::M;

namespace {

// The tests insert rows straight into the file, load them through one collection, and compare both
// the objects held and the columns read back.
class JoinTest : public paymentstest::PaymentsTest {
protected:
    // The base fixture is set up first, because the collection is then given its connection.
    void SetUp() override
    {
        PaymentsTest::SetUp();
        platby.setConnection(connection);
    }
    // Loads the unlinked payments (the automatic matching runs first) and answers the held one.
    std::shared_ptr<cPrijatePlatbyItem> Load(int platba)
    {
        // EXPECT is used because ASSERT can't stand in a function that returns a value. The answer
        // is null when the payment is not among the unlinked ones, for instance because the
        // matching has joined it, so callers test it before use.
        EXPECT_TRUE(platby.NactiNeprirazenePlatby());
        return platby.FindItem(platba);
    }
    // Marking and joining take the key of a candidate in the payment's own list, not the
    // prescription ID, so the ID is looked up there after NactiKandidaty. A missing candidate
    // fails the test but lets it run on with an empty key.
    QString KeyOf(const std::shared_ptr<cPrijatePlatbyItem>& payment, int predpis)
    {
        for (const auto& item : payment->Predpisy()->Items())
            if (item->ID() == predpis)
                return item->Key();
        ADD_FAILURE() << "no candidate " << predpis;
        return QString();
    }
    // Reads the file itself, so it shows what was stored whatever the held object says. The column
    // name goes into the SQL text as it is and must be a plain column name.
    QVariant Column(int platba, const char* column)
    {
        return Scalar(QStringLiteral("SELECT %1 FROM PrijatePlatby WHERE ID=%2;").arg(QLatin1String(column)).arg(platba));
    }

    cPrijatePlatby platby;
};

// One payment and what its search should give: the number of candidates, the join state, and a
// fragment of the status text naming the step at which the search ended.
struct CandidateCase {
    const char* name;
    const char* paymentObdobi;
    const char* paymentVS;
    int expectCount;
    enmPredpisJoinStates expectState;
    const char* expectLastStep;
};

// The payment varies so that each case is settled by a later step. Period 202601 finds the
// prescription of 400; period 202612 finds none, but symbol 55 leads to the same one; with symbol
// 99 only the payer is left, and both of his prescriptions are offered. The stranger's 300 is
// never counted, though it shares the period 202601.
TEST_F(JoinTest, CandidatesAreSearchedStepByStep)
{
    // The payer owes 400 in an earlier month under VS 55 and 500 in another one; a stranger
    // owes 300 on the second flat.
    const int early = InsertPredpis(ids.novak, QStringLiteral("202601"), 400, 400, QStringLiteral("55"));
    InsertPredpis(ids.novak, QStringLiteral("202602"), 500, 500);
    InsertPredpis(0, QStringLiteral("202601"), 300, 300, QString(), {{QStringLiteral("Pasport"), ids.byt2}});
    const CandidateCase cases[] = {
        {"its period", "202601", "", 1, kvrPrijatePlatbyJoin_VyssiPlatba, "kódu období"},
        {"its variable symbol", "202612", "55", 1, kvrPrijatePlatbyJoin_Nobody, "VS"},
        {"its payer alone", "202612", "99", 2, kvrPrijatePlatbyJoin_More, "nájemníka"},
    };
    QStringList status;
    platby.StatusText.Connect([&](const QString& text) { status << text; });
    for (const CandidateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both the list and the table are emptied, so the payment of the previous case can't take
        // part in this one.
        platby.Clear();
        passporttest::Execute(*connection, QStringLiteral("DELETE FROM PrijatePlatby;"));
        // Higher than every amount due: the automatic matching leaves it.
        const int platba = InsertPlatba(ids.novak, QLatin1String(c.paymentObdobi), 5000, QLatin1String(c.paymentVS));
        auto payment = Load(platba);
        ASSERT_TRUE(payment);
        // Drops the texts reported during loading; only those of the search are examined below.
        status.clear();

        EXPECT_EQ(platby.NactiKandidaty(payment->Key()), c.expectCount);

        EXPECT_EQ(payment->PredpisJoinState(), c.expectState);
        // The search ends by sending an empty text that clears the status, so the last step is
        // named by the text before it, and at least two texts are needed.
        ASSERT_GE(status.size(), 2);
        EXPECT_TRUE(status.at(status.size() - 2).contains(QString::fromUtf8(c.expectLastStep)))
            << status.join('|').toStdString() << kvrtest::prompt().texts().join('|').toStdString();
        EXPECT_TRUE(status.last().isEmpty());
        // The third case has two candidates and no single one to compare.
        if (c.expectCount == 1 && payment->Predpisy()->Count() == 1) {
            EXPECT_EQ(payment->Predpisy()->Items().front()->ID(), early);
        }
    }
}

TEST_F(JoinTest, PaymentWithoutCandidatesOfItsPayerFindsWhatIsDueOnItsUnitOrNothing)
{
    // The only prescription has no payer and lies on the second flat, so it can be found only
    // through the unit. Of the three payments the first gets that unit, the second has a payer but
    // no match, and the third has no payer at all.
    const int stranger = InsertPredpis(0, M, 300, 300, QString(), {{QStringLiteral("Pasport"), ids.byt2}});
    const int onUnit = InsertPlatba(ids.novak, M, 100);
    const int nowhere = InsertPlatba(ids.novak, M, 100);
    const int noPayer = InsertPlatba(0, M, 100);
    // Must precede the load, because the search works with the unit the payment was loaded with.
    passporttest::Execute(*connection, QStringLiteral("UPDATE PrijatePlatby SET PasportID=%1 WHERE ID=%2;").arg(ids.byt2).arg(onUnit));
    ASSERT_TRUE(platby.NactiNeprirazenePlatby());

    const auto unit = platby.FindItem(onUnit);
    EXPECT_EQ(platby.NactiKandidaty(unit->Key()), 1);
    EXPECT_EQ(unit->Predpisy()->Items().front()->ID(), stranger);
    const auto none = platby.FindItem(nowhere);
    EXPECT_EQ(platby.NactiKandidaty(none->Key()), 0);
    EXPECT_EQ(none->PredpisJoinState(), kvrPrijatePlatbyJoin_Nobody);
    const auto bare = platby.FindItem(noPayer);
    EXPECT_EQ(platby.NactiKandidaty(bare->Key()), 0);
    // A missing payer is told apart from a search that found nobody.
    EXPECT_EQ(bare->PredpisJoinState(), kvrPrijatePlatbyJoin_NeniNajemce);
}

TEST_F(JoinTest, HigherPaymentJoinedWholeLeavesAnOverpayment)
{
    const int predpis = InsertPredpis(ids.novak, M, 800, 800);
    const int platba = InsertPlatba(ids.novak, QString(), 1000);
    auto payment = Load(platba);
    ASSERT_TRUE(payment);
    // 1000 against 800 due is more than the automatic matching accepts, so the payment is left for
    // the clerk.
    ASSERT_EQ(payment->PredpisJoinState(), kvrPrijatePlatbyJoin_VyssiPlatba);
    ASSERT_EQ(platby.NactiKandidaty(payment->Key()), 1);
    const QString key = KeyOf(payment, predpis);
    // The mark carries the amount to be linked. The whole 1000 is marked, not just the 800 due,
    // and the stored link below holds 1000.
    payment->Predpisy()->OznacPlatbu(key, payment->Castka());

    ASSERT_TRUE(platby.PripojPlatbu(payment->Key(), {key}));

    // A joined payment leaves the list of unlinked ones.
    EXPECT_FALSE(platby.FindItem(platba));
    EXPECT_EQ(vb::CCur(Scalar(QStringLiteral("SELECT Uhrada FROM PredpisyPlatby WHERE Platba=%1 AND Predpis=%2;")
                                  .arg(platba)
                                  .arg(predpis))),
              Kc(1000));
    // 800 - 1000 = -200: an overpayment is kept as a negative amount due.
    EXPECT_EQ(KUhrade(predpis), Kc(-200));
    // Joined to a single prescription, the payment takes over its ID, unit and period.
    EXPECT_EQ(Column(platba, "PredpisID").toInt(), predpis);
    EXPECT_EQ(Column(platba, "PasportID").toInt(), ids.byt1);
    EXPECT_EQ(Column(platba, "Obdobi").toString(), M);
}

TEST_F(JoinTest, SplitPaymentIsMarkedUpToTheAmountsDueAndJoinedToEach)
{
    const int first = InsertPredpis(ids.novak, QStringLiteral("202601"), 600, 600);
    const int second = InsertPredpis(ids.novak, QStringLiteral("202602"), 600, 600, QString(),
                                     {{QStringLiteral("Pasport"), ids.byt2}});
    const int third = InsertPredpis(ids.novak, QStringLiteral("202602"), 600, 600);
    // Already overpaid by 50, so there is nothing due that a part of the payment could cover.
    const int overpaid = InsertPredpis(ids.novak, QStringLiteral("202602"), 600, -50);
    const int platba = InsertPlatba(ids.novak, QString(), 1000);
    auto payment = Load(platba);
    ASSERT_TRUE(payment);
    ASSERT_EQ(platby.NactiKandidaty(payment->Key()), 4);
    cPredpisy& predpisy = *payment->Predpisy();
    const vb::Currency castka = payment->Castka();

    // Each mark takes the smaller of the amount due and what is left of the 1000. The overpaid one
    // takes 0, the first 600 and leaves 400, the second takes these 400 of its 600, and nothing is
    // left for the third.
    EXPECT_EQ(predpisy.OznacDilPlatby(KeyOf(payment, overpaid), castka), Kc(0));
    EXPECT_EQ(predpisy.OznacDilPlatby(KeyOf(payment, first), castka), Kc(600));
    EXPECT_EQ(predpisy.OznacDilPlatby(KeyOf(payment, second), castka), Kc(400));
    EXPECT_EQ(predpisy.OznacDilPlatby(KeyOf(payment, third), castka), Kc(0));
    EXPECT_EQ(predpisy.PouzitePlatby(), castka);
    // Unticking the first gives its part back; ticking it again takes the same.
    predpisy.OznacPlatbu(KeyOf(payment, first), Kc(0));
    // With the first unticked only the 400 of the second are used, so 600 are free again.
    EXPECT_EQ(predpisy.OznacDilPlatby(KeyOf(payment, first), castka), Kc(600));

    // Only the keys passed here are joined; the third keeps its 600 due.
    ASSERT_TRUE(platby.PripojPlatbu(payment->Key(), {KeyOf(payment, first), KeyOf(payment, second)}));

    EXPECT_EQ(KUhrade(first), Kc(0));
    EXPECT_EQ(KUhrade(second), Kc(200));
    EXPECT_EQ(KUhrade(third), Kc(600));
    EXPECT_EQ(Count(QStringLiteral("PredpisyPlatby"), QStringLiteral("Platba=%1").arg(platba)), 2);
    // With two prescriptions there is no single one to name, so the column holds 0. The period
    // comes from the first of them, while the unit is that of the second.
    EXPECT_EQ(Column(platba, "PredpisID").toInt(), 0);
    EXPECT_EQ(Column(platba, "Obdobi").toString(), QStringLiteral("202601"));
    EXPECT_EQ(Column(platba, "PasportID").toInt(), ids.byt2);
}

TEST_F(JoinTest, FailedJoinStoresNothingAndKeepsThePayment)
{
    const int predpis = InsertPredpis(ids.novak, M, 800, 800);
    const int platba = InsertPlatba(ids.novak, QString(), 1000);
    auto payment = Load(platba);
    ASSERT_TRUE(payment);
    ASSERT_EQ(platby.NactiKandidaty(payment->Key()), 1);
    const QString key = KeyOf(payment, predpis);
    payment->Predpisy()->OznacPlatbu(key, payment->Castka());
    auto database = connection->Connection()->database();
    // The trigger aborts the insert of the link, so the join fails at the database after the
    // candidate was found and marked in the normal way.
    ASSERT_TRUE(database->executeNative(
        QStringLiteral("CREATE TRIGGER refuseJoin BEFORE INSERT ON PredpisyPlatby BEGIN SELECT RAISE(ABORT, 'refused'); END;")));

    EXPECT_FALSE(platby.PripojPlatbu(payment->Key(), {key}));

    // The very same object is still held, and its fields are as they were before the join, so the
    // clerk can go on with it.
    EXPECT_EQ(platby.FindItem(platba), payment);
    EXPECT_EQ(payment->PredpisID(), 0);
    EXPECT_TRUE(payment->Obdobi().isEmpty());
    EXPECT_EQ(payment->PredpisyPlatby()->Count(), 0);
    // The columns were empty before the attempt and have to be NULL again, not 0 or an empty text.
    EXPECT_TRUE(Column(platba, "PredpisID").isNull());
    EXPECT_TRUE(Column(platba, "Obdobi").isNull());
    EXPECT_EQ(KUhrade(predpis), Kc(800));
    EXPECT_FALSE(kvrtest::prompt().texts().isEmpty());
}

// The tolerance is a strict limit on the excess: 1099.99 - 1000 = 99.99 is below 100 and joins,
// 1100 - 1000 = 100 does not. The joined prescription ends 99.99 overpaid, the other one keeps its
// 1000 due.
TEST_F(JoinTest, HigherPaymentsJoinOnlyBelowTheTolerance)
{
    const int within = InsertPredpis(ids.novak, QStringLiteral("202601"), 1000, 1000);
    const int beyond = InsertPredpis(ids.novak, QStringLiteral("202602"), 1000, 1000);
    const int joined = InsertPlatba(ids.novak, QStringLiteral("202601"), 1099.99);
    const int kept = InsertPlatba(ids.novak, QStringLiteral("202602"), 1100);
    ASSERT_TRUE(platby.NactiNeprirazenePlatby());
    // Both payments must still be unlinked here, otherwise the count below would prove nothing
    // about the tolerance.
    ASSERT_EQ(platby.Count(), 2);

    EXPECT_EQ(platby.PripojVyssiPlatby(Kc(100)), 1);

    EXPECT_FALSE(platby.FindItem(joined));
    EXPECT_TRUE(platby.FindItem(kept));
    EXPECT_EQ(KUhrade(within), Kc(-99.99));
    EXPECT_EQ(KUhrade(beyond), Kc(1000));
}

// Novák's higher payment on byt 1 finds his month paid meanwhile; the unit's only prescription
// left is Dvořák's: it is listed for the clerk, but no automatic join puts Novák's payment on it.
TEST_F(JoinTest, AHigherPaymentIsJoinedToNoOtherPayersPrescription)
{
    const int jeho = InsertPredpis(ids.novak, QStringLiteral("202601"), 1000, 1000);
    const int platba = InsertPlatba(ids.novak, QStringLiteral("202601"), 1050);
    passporttest::Execute(*connection, QStringLiteral("UPDATE PrijatePlatby SET PasportID = %1 WHERE ID = %2;").arg(ids.byt1).arg(platba));
    ASSERT_TRUE(platby.NactiNeprirazenePlatby());
    ASSERT_TRUE(platby.FindItem(platba));
    // Done only after the load, so the payment is held as a higher one against a prescription that
    // is no longer due in the file.
    passporttest::Execute(*connection, QStringLiteral("UPDATE Predpisy SET KUhrade = 0 WHERE ID = %1;").arg(jeho));
    // The excess is just 1050 - 1040 = 10, well within the tolerance of 100, so the amount alone
    // would allow the join and only the different payer stands against it.
    const int cizi = InsertPredpis(ids.dvorak, QStringLiteral("202601"), 1040, 1040);

    EXPECT_EQ(platby.PripojVyssiPlatby(Kc(100)), 0);

    EXPECT_TRUE(platby.FindItem(platba));
    EXPECT_EQ(KUhrade(cizi), Kc(1040));
    EXPECT_EQ(Count(QStringLiteral("PredpisyPlatby")), 0);
}

} // namespace

namespace {

// The card's save: the payment, its links and the amounts due together.
class CardSaveTest : public JoinTest {
protected:
    void SetUp() override
    {
        JoinTest::SetUp();
        a = InsertPredpis(ids.novak, QStringLiteral("202601"), 600, 600);
        b = InsertPredpis(ids.novak, QStringLiteral("202602"), 700, 700);
    }
    // The link exists only in memory until UlozPlatbu stores it. It names no payment, as a new
    // payment has no ID yet.
    std::shared_ptr<cPredpisyPlatbyItem> AddLink(cPrijatePlatbyItem& payment, int predpis, double uhrada)
    {
        auto link = std::make_shared<cPredpisyPlatbyItem>();
        link->setPredpis(predpis);
        link->setUhrada(Kc(uhrada));
        payment.PredpisyPlatby()->Add(link, link->Key());
        return link;
    }
    // A stored payment of 500 linked whole to `predpis`, held by the collection.
    std::shared_ptr<cPrijatePlatbyItem> Stored(int predpis)
    {
        // The rows are written directly, past the card's save, so the amount due has to be lowered
        // here as well: 600 - 500 leaves 100 on the first prescription.
        const int platba = InsertPlatba(ids.novak, M, 500);
        InsertLink(predpis, platba, 500);
        passporttest::Execute(*connection, QStringLiteral("UPDATE Predpisy SET KUhrade = Celkem - 500 WHERE ID=%1;").arg(predpis));
        EXPECT_TRUE(platby.LoadData(platba, 0, 0, 0));
        return platby.FindItem(platba);
    }
    // From here to the end of the test each new link is refused, while writes to PrijatePlatby
    // still pass. A save can thus fail partway, which shows whether the rest is taken back.
    void RefuseLinks()
    {
        ASSERT_TRUE(connection->Connection()->database()->executeNative(
            QStringLiteral("CREATE TRIGGER refuseCard BEFORE INSERT ON PredpisyPlatby BEGIN SELECT RAISE(ABORT, 'refused'); END;")));
    }

    // Unpaid prescriptions of 600 and 700.
    int a = 0;
    int b = 0;
};

TEST_F(CardSaveTest, NewPaymentIsStoredWithItsLinksAndTheAmountsDue)
{
    auto payment = platby.CreateItem();
    payment->setNajemnikID(ids.novak);
    payment->setCastka(Kc(1000));
    payment->setDoklad(QStringLiteral("P1"));
    AddLink(*payment, a, 600);
    AddLink(*payment, b, 400);

    ASSERT_TRUE(platby.UlozPlatbu(payment, false));

    // The ID is 0 until the save; afterwards the same object is found in the collection under the
    // new one.
    ASSERT_NE(payment->ID(), 0);
    EXPECT_EQ(platby.FindItem(payment->ID()), payment);
    EXPECT_EQ(Count(QStringLiteral("PredpisyPlatby"), QStringLiteral("Platba=%1").arg(payment->ID())), 2);
    // 600 - 600 = 0 and 700 - 400 = 300.
    EXPECT_EQ(KUhrade(a), Kc(0));
    EXPECT_EQ(KUhrade(b), Kc(300));
}

// The document column takes no zero-length text: an empty document, new or cleared, is none.
TEST_F(CardSaveTest, AnEmptyDocumentIsStoredAsNone)
{
    auto payment = platby.CreateItem();
    payment->setCastka(Kc(10));
    payment->setDoklad(QStringLiteral(""));
    ASSERT_TRUE(platby.UlozPlatbu(payment, false)) << kvrtest::prompt().texts().join(QString()).toStdString();
    EXPECT_TRUE(Column(payment->ID(), "Doklad").isNull());

    // A text is stored first, so that the next save really has to clear a filled column.
    payment->setDoklad(QStringLiteral("BV-1"));
    ASSERT_TRUE(platby.UlozPlatbu(payment, false));
    payment->setDoklad(QStringLiteral(""));
    ASSERT_TRUE(platby.UlozPlatbu(payment, false)) << kvrtest::prompt().texts().join(QString()).toStdString();
    EXPECT_TRUE(Column(payment->ID(), "Doklad").isNull());
    EXPECT_TRUE(kvrtest::prompt().texts().isEmpty());
}

TEST_F(CardSaveTest, StoredPaymentKeepsItsLinksUnlessTheyAreReplaced)
{
    auto payment = Stored(a);
    ASSERT_TRUE(payment);
    payment->setPopis(QStringLiteral("opraveno"));

    // With false the stored link stays and the amount due remains 600 - 500 = 100; only the
    // payment's own columns are written.
    ASSERT_TRUE(platby.UlozPlatbu(payment, false));
    EXPECT_EQ(Column(payment->ID(), "Popis").toString(), QStringLiteral("opraveno"));
    EXPECT_EQ(Count(QStringLiteral("PredpisyPlatby"), QStringLiteral("Platba=%1 AND Predpis=%2").arg(payment->ID()).arg(a)), 1);
    EXPECT_EQ(KUhrade(a), Kc(100));

    AddLink(*payment, b, 500);
    // With true the held links replace the stored one. The first prescription gets its 500 back
    // and is at 600 again, the second falls to 700 - 500 = 200.
    ASSERT_TRUE(platby.UlozPlatbu(payment, true));
    EXPECT_EQ(Count(QStringLiteral("PredpisyPlatby"), QStringLiteral("Platba=%1").arg(payment->ID())), 1);
    EXPECT_EQ(KUhrade(a), Kc(600));
    EXPECT_EQ(KUhrade(b), Kc(200));
}

TEST_F(CardSaveTest, FailedSaveStoresNothing)
{
    auto stored = Stored(a);
    ASSERT_TRUE(stored);
    auto fresh = platby.CreateItem();
    fresh->setCastka(Kc(100));
    AddLink(*fresh, b, 100);
    stored->setPopis(QStringLiteral("opraveno"));
    AddLink(*stored, b, 500);
    // Has to follow Stored, which inserts a link of its own and would be refused too.
    RefuseLinks();
    const int payments = Count(QStringLiteral("PrijatePlatby"));

    EXPECT_FALSE(platby.UlozPlatbu(fresh, false));
    EXPECT_FALSE(platby.UlozPlatbu(stored, true));

    // The new payment counts as unsaved again, with no ID and no place in the collection, so it
    // can be saved once more.
    EXPECT_TRUE(fresh->NewRecord());
    EXPECT_EQ(fresh->ID(), 0);
    EXPECT_FALSE(platby.Item(fresh->Key()));
    EXPECT_EQ(Count(QStringLiteral("PrijatePlatby")), payments);
    // The changed text is gone together with the failed link, as both belong to one save.
    EXPECT_TRUE(Column(stored->ID(), "Popis").isNull());
    // Replacing would have removed this link; it is still there and the amounts due match it: 100
    // on the first, the full 700 on the second.
    EXPECT_EQ(Count(QStringLiteral("PredpisyPlatby"), QStringLiteral("Platba=%1 AND Predpis=%2").arg(stored->ID()).arg(a)), 1);
    EXPECT_EQ(KUhrade(a), Kc(100));
    EXPECT_EQ(KUhrade(b), Kc(700));
}

// The windows hear a stored payment once, when it is in the file: inside a transaction of the
// caller at that one's commit, never after a rollback; alone the save is its own commit.
TEST_F(CardSaveTest, AStoredPaymentIsToldOnceAfterTheOutermostCommit)
{
    QList<EntityNotice> heard;
    // Serves as the context of the connection, which ends with it. Being declared after the list,
    // it is destroyed first, so no notice can reach a list that is gone.
    QObject listener;
    QObject::connect(&EntityNotifier::Of(connection), &EntityNotifier::Zmena, &listener,
                     [&](enmZmena Druh, qint32 ID, qint32 Vazba) { heard << EntityNotice{Druh, ID, Vazba}; });
    enum class Around { Nothing, Commit, Rollback };
    for (const Around around : {Around::Nothing, Around::Commit, Around::Rollback}) {
        SCOPED_TRACE(int(around));
        heard.clear();
        auto payment = platby.CreateItem();
        payment->setNajemnikID(ids.novak);
        payment->setCastka(Kc(300));
        AddLink(*payment, a, 200);
        AddLink(*payment, b, 100);
        qint32 id = 0;
        {
            // Opened only for the cases that need it. The end of this block destroys it, and
            // without a Commit that is the rollback, which is why the notices are compared after
            // the block.
            std::optional<EntityTransaction> outer;
            if (around != Around::Nothing)
                outer.emplace(connection);
            ASSERT_TRUE(platby.UlozPlatbu(payment, false));
            id = payment->ID();
            // Saved alone, the payment has been told by now; inside the outer transaction nothing
            // may be heard yet.
            EXPECT_EQ(heard.isEmpty(), around != Around::Nothing);
            // The payment stored once more inside the same transaction is still one record.
            if (around != Around::Nothing) {
                ASSERT_TRUE(platby.UlozPlatbu(payment, false));
            }
            if (around == Around::Commit) {
                ASSERT_TRUE(outer->Commit());
            }
        }
        const QList<EntityNotice> told{{enmZmena::Platba, id}};
        // One notice, though the payment was saved twice in the committed case, and none after the
        // rollback.
        EXPECT_EQ(heard, around == Around::Rollback ? QList<EntityNotice>() : told);
    }
    heard.clear();
    auto refused = platby.CreateItem();
    refused->setCastka(Kc(100));
    AddLink(*refused, b, 100);
    // Set only after the loop, whose saves have to store their links. A save that fails on its own
    // must not be told either.
    RefuseLinks();
    EXPECT_FALSE(platby.UlozPlatbu(refused, false));
    EXPECT_TRUE(heard.isEmpty());
}

} // namespace
