// Matching and joining at two workstations on one data file: a run waits for the other
// station's write, reads what it stored and links nothing twice; a write held longer than the
// wait is refused in the clerk's words and nothing is stored.
#include "KVRZaklad/payments/cPrijatePlatby.h"
#include "KVRZaklad/payments/tests/PaymentsFixture.h"
#include "KVRZaklad/prescriptions/cPredpisy.h"
#include "platform/core/jet/Database.h"
#include "platform/testsupport/OtherStation.h"
#include "platform/testsupport/TestHome.h"

using paymentstest::Kc;
using paymentstest::M;

namespace {

class PaymentsTwoStations : public paymentstest::PaymentsTest {
protected:
    void SetUp() override
    {
        PaymentsTest::SetUp();
        platby.setConnection(connection);
    }
    void TearDown() override { jet::Database::setLockWait(wait); }

    // What a join at the other station writes: the link, the payment's prescription and the
    // amount still due.
    static QStringList Join(int predpis, int platba, int uhrada, int kUhrade)
    {
        return {QStringLiteral("INSERT INTO PredpisyPlatby (RowGUID, Predpis, Platba, Uhrada) VALUES "
                               "('%1', %2, %3, %4)")
                    .arg(QStringLiteral("%1").arg(platba, 32, 10, QLatin1Char('0')))
                    .arg(predpis)
                    .arg(platba)
                    .arg(uhrada),
                QStringLiteral("UPDATE PrijatePlatby SET PredpisID = %1 WHERE ID = %2").arg(predpis).arg(platba),
                QStringLiteral("UPDATE Predpisy SET KUhrade = %1 WHERE ID = %2").arg(kUhrade).arg(predpis)};
    }
    // The payment the matching left (above its amount due), its one candidate marked with the
    // whole payment; null when it was not left so.
    std::shared_ptr<cPrijatePlatbyItem> Marked(int platba, QString* key)
    {
        EXPECT_TRUE(platby.NactiNeprirazenePlatby());
        const auto payment = platby.FindItem(platba);
        if (!payment || platby.NactiKandidaty(payment->Key()) != 1)
            return nullptr;
        *key = payment->Predpisy()->Items().front()->Key();
        payment->Predpisy()->OznacPlatbu(*key, payment->Castka());
        return payment;
    }
    bool Shown(const QString& text) const
    {
        for (const QString& shown : kvrtest::prompt().texts())
            if (shown.contains(text))
                return true;
        return false;
    }

    cPrijatePlatby platby;
    const int wait = jet::Database::lockWait();
};

const QString kZapisuje = QString::fromUtf8("Soubor dat právě zapisuje jiná pracovní stanice. Nic nebylo ztraceno");

} // namespace

TEST_F(PaymentsTwoStations, AMatchingRunWaitsForTheOtherStationsRunAndLinksNothingTwice)
{
    const int predpis = InsertPredpis(ids.novak, M, 1000, 1000);
    const int prvni = InsertPlatba(ids.novak, M, 300);
    const int druha = InsertPlatba(ids.novak, M, 200);
    kvrtest::OtherStation other(connection->FileName());
    // The other station's run has linked both and is storing.
    ASSERT_EQ(other.Hold(Join(predpis, prvni, 300, 700) + Join(predpis, druha, 200, 500)), QString());
    other.CommitAfter(300);

    ASSERT_TRUE(platby.NactiNeprirazenePlatby());

    EXPECT_EQ(Count(QStringLiteral("PredpisyPlatby")), 2);
    EXPECT_EQ(KUhrade(predpis), Kc(500));
    EXPECT_EQ(platby.Count(), 0);
}

TEST_F(PaymentsTwoStations, AMatchingRunRefusedByAHeldFileStoresNothing)
{
    jet::Database::setLockWait(100);
    const int predpis = InsertPredpis(ids.novak, M, 1000, 1000);
    const int platba = InsertPlatba(ids.novak, M, 300);
    kvrtest::OtherStation other(connection->FileName());
    ASSERT_EQ(other.Hold({QStringLiteral("UPDATE Predpisy SET Poznamka = 'x' WHERE ID = %1").arg(predpis)}), QString());

    EXPECT_FALSE(platby.NactiNeprirazenePlatby());

    EXPECT_TRUE(Shown(kZapisuje)) << kvrtest::prompt().texts().join(u'|').toStdString();
    other.Rollback();
    EXPECT_EQ(Count(QStringLiteral("PredpisyPlatby")), 0);
    EXPECT_EQ(KUhrade(predpis), Kc(1000));
    // Once the file is free the run is done again.
    ASSERT_TRUE(platby.NactiNeprirazenePlatby());
    EXPECT_EQ(Count(QStringLiteral("PredpisyPlatby"), QStringLiteral("Platba=%1").arg(platba)), 1);
    EXPECT_EQ(KUhrade(predpis), Kc(700));
}

// Two clerks join payments to one prescription: the second join waits for the first and the
// amount due counts both.
TEST_F(PaymentsTwoStations, ASecondJoinToThePrescriptionWaitsAndCountsBothPayments)
{
    const int predpis = InsertPredpis(ids.novak, M, 800, 800);
    const int vyssi = InsertPlatba(ids.novak, QString(), 1000);   // above the amount due: left for the clerk
    const int bezPlatce = InsertPlatba(0, M, 300);                 // no payer: left for the clerk
    QString key;
    const auto payment = Marked(vyssi, &key);
    ASSERT_TRUE(payment);
    kvrtest::OtherStation other(connection->FileName());
    ASSERT_EQ(other.Hold(Join(predpis, bezPlatce, 300, 500)), QString());
    other.CommitAfter(300);

    ASSERT_TRUE(platby.PripojPlatbu(payment->Key(), {key}));

    EXPECT_EQ(Count(QStringLiteral("PredpisyPlatby"), QStringLiteral("Predpis=%1").arg(predpis)), 2);
    EXPECT_EQ(KUhrade(predpis), Kc(800 - 300 - 1000));
}

TEST_F(PaymentsTwoStations, AJoinRefusedByAHeldFileKeepsThePayment)
{
    jet::Database::setLockWait(100);
    const int predpis = InsertPredpis(ids.novak, M, 800, 800);
    const int vyssi = InsertPlatba(ids.novak, QString(), 1000);
    QString key;
    const auto payment = Marked(vyssi, &key);
    ASSERT_TRUE(payment);
    kvrtest::OtherStation other(connection->FileName());
    ASSERT_EQ(other.Hold({QStringLiteral("UPDATE Predpisy SET Poznamka = 'x' WHERE ID = %1").arg(predpis)}), QString());

    EXPECT_FALSE(platby.PripojPlatbu(payment->Key(), {key}));

    EXPECT_TRUE(Shown(kZapisuje)) << kvrtest::prompt().texts().join(u'|').toStdString();
    other.Rollback();
    EXPECT_EQ(platby.FindItem(vyssi), payment);
    EXPECT_EQ(payment->PredpisID(), 0);
    EXPECT_EQ(Count(QStringLiteral("PredpisyPlatby")), 0);
    EXPECT_EQ(KUhrade(predpis), Kc(800));
    ASSERT_TRUE(platby.PripojPlatbu(payment->Key(), {key}));
    EXPECT_EQ(KUhrade(predpis), Kc(-200));
}
