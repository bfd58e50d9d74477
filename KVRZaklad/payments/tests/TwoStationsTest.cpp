// Matching and joining at two workstations on one data file: a run waits for the other
// station's write, reads what it stored and links nothing twice; a write held longer than the
// wait is refused in the clerk's words and nothing is stored.
#include "KVRZaklad/payments/cPredpisyPlatby.h"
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
    // A payment of 1 000 above the 800 due on a prescription, left by the matching and marked
    // for it whole by the clerk.
    struct Vyssi {
        int predpis;
        int platba;
        std::shared_ptr<cPrijatePlatbyItem> payment;
        QString key;
    };
    Vyssi VyssiPlatba()
    {
        Vyssi vyssi{InsertPredpis(ids.novak, M, 800, 800), InsertPlatba(ids.novak, QString(), 1000), nullptr, QString()};
        vyssi.payment = Marked(vyssi.platba, &vyssi.key);
        return vyssi;
    }
    // What the other station's save of the prescription's note writes.
    static QStringList Poznamka(int predpis)
    {
        return {QStringLiteral("UPDATE Predpisy SET Poznamka = 'x' WHERE ID = %1").arg(predpis)};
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
    ASSERT_EQ(other.Hold(Poznamka(predpis)), QString());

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

// Two clerks join payments to one prescription: the second join waits for the first, reads
// what is due then and, finding less due than it was chosen for, takes nothing.
TEST_F(PaymentsTwoStations, ASecondJoinToThePrescriptionWaitsAndIsRefusedWhenThePrescriptionWasPaidMeanwhile)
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

    EXPECT_FALSE(platby.PripojPlatbu(payment->Key(), {key}));

    EXPECT_TRUE(Shown(QStringLiteral("mezitím uhradil jiný uživatel"))) << kvrtest::prompt().texts().join(u'|').toStdString();
    EXPECT_EQ(Count(QStringLiteral("PredpisyPlatby"), QStringLiteral("Predpis=%1").arg(predpis)), 1);
    EXPECT_EQ(KUhrade(predpis), Kc(500));
    EXPECT_EQ(payment->PredpisID(), 0);
}

// A station chose a prescription at its due; meanwhile the other station paid it, or deleted
// it. The join of the matching and the card's save of a new payment both refuse in the
// clerk's words and store nothing; the prescription is paid once.
struct LinkCase {
    const char* name;
    bool card;
    bool deleted;
    const char* shown;
};

class PaymentsTwoStationsLink : public PaymentsTwoStations, public ::testing::WithParamInterface<LinkCase> {
};

TEST_P(PaymentsTwoStationsLink, ALinkToAPrescriptionPaidOrDeletedMeanwhileIsRefused)
{
    const LinkCase& c = GetParam();
    const int predpis = InsertPredpis(ids.novak, M, 6184, 6184);
    const int jina = InsertPlatba(0, M, 6184);
    std::shared_ptr<cPrijatePlatbyItem> payment;
    QString key;
    if (c.card) {
        // The card read the prescription at 6 184,00 due and links the new payment to it.
        payment = platby.CreateItem();
        payment->setNajemnikID(ids.novak);
        payment->setCastka(Kc(6184));
        auto link = payment->PredpisyPlatby()->CreateItem();
        link->setPredpis(predpis);
        link->setUhrada(Kc(6184));
        link->setKUhradePriVyberu(Kc(6184));
        payment->PredpisyPlatby()->Add(link, link->Key());
    } else {
        // Above the amount due: the matching leaves it for the clerk, who joins it.
        payment = Marked(InsertPlatba(ids.novak, QString(), 7000), &key);
        ASSERT_TRUE(payment);
    }
    kvrtest::OtherStation other(connection->FileName());
    if (c.deleted)
        ASSERT_EQ(other.Hold({QStringLiteral("DELETE FROM Predpisy WHERE ID = %1").arg(predpis)}), QString());
    else
        ASSERT_EQ(other.Hold(Join(predpis, jina, 6184, 0)), QString());
    ASSERT_EQ(other.Commit(), QString());
    const int platbyPred = Count(QStringLiteral("PrijatePlatby"));

    EXPECT_FALSE(c.card ? platby.UlozPlatbu(payment, false) : platby.PripojPlatbu(payment->Key(), {key}));

    const QString shown = kvrtest::prompt().texts().join(u'|');
    EXPECT_TRUE(shown.contains(QString::fromUtf8(c.shown))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Platba nebyla uložena"))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("spoušť"))) << shown.toStdString();
    EXPECT_EQ(Count(QStringLiteral("PrijatePlatby")), platbyPred);
    EXPECT_EQ(Count(QStringLiteral("PredpisyPlatby")), c.deleted ? 0 : 1);
    EXPECT_EQ(Count(QStringLiteral("PredpisyPlatby"), QStringLiteral("Predpis NOT IN (SELECT ID FROM Predpisy)")), 0);
    if (!c.deleted) {
        EXPECT_EQ(KUhrade(predpis), Kc(0));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, PaymentsTwoStationsLink,
    ::testing::Values(LinkCase{"matching_paid", false, false, "Předpis za 03/2026 mezitím uhradil jiný uživatel: k úhradě zbývá 0,00 Kč"},
                      LinkCase{"card_paid", true, false, "Předpis za 03/2026 mezitím uhradil jiný uživatel"},
                      LinkCase{"matching_deleted", false, true, "mezitím odstranil jiný uživatel"},
                      LinkCase{"card_deleted", true, true, "mezitím odstranil jiný uživatel"}),
    [](const ::testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

// A clerk's own choice of more than is due stands when nobody paid meanwhile.
TEST_F(PaymentsTwoStations, ALinkAboveTheDueAsChosenIsStoredWhenNothingChangedMeanwhile)
{
    const auto [predpis, vyssi, payment, key] = VyssiPlatba();
    ASSERT_TRUE(payment);
    kvrtest::OtherStation other(connection->FileName());
    ASSERT_EQ(other.Hold(Poznamka(predpis)), QString());
    ASSERT_EQ(other.Commit(), QString());

    ASSERT_TRUE(platby.PripojPlatbu(payment->Key(), {key}));

    EXPECT_EQ(KUhrade(predpis), Kc(-200));
}

TEST_F(PaymentsTwoStations, AJoinRefusedByAHeldFileKeepsThePayment)
{
    jet::Database::setLockWait(100);
    const auto [predpis, vyssi, payment, key] = VyssiPlatba();
    ASSERT_TRUE(payment);
    kvrtest::OtherStation other(connection->FileName());
    ASSERT_EQ(other.Hold(Poznamka(predpis)), QString());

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

// Two payment cards opened at once propose the same document number; the other station stores
// first. The second card's payment is numbered again under the write lock; a number the clerk
// typed over the proposal is stored as typed.
TEST_F(PaymentsTwoStations, TwoCardsProposingOneDocumentNumberStoreTwoNumbers)
{
    InsertPlatba(ids.novak, M, 100);
    passporttest::Execute(*connection, QStringLiteral("UPDATE PrijatePlatby SET Doklad = 'P0041'"));
    const QString navrh = platby.DalsiDoklad();
    ASSERT_EQ(navrh, QStringLiteral("P0042"));
    kvrtest::OtherStation other(connection->FileName());
    ASSERT_EQ(other.Hold({QStringLiteral("INSERT INTO PrijatePlatby (Castka, Datum, Doklad) VALUES (200, '2026-03-11', 'P0042')")}),
              QString());
    ASSERT_EQ(other.Commit(), QString());
    const auto card = [&](const QString& doklad) {
        auto payment = platby.CreateItem();
        payment->setNajemnikID(ids.novak);
        payment->setCastka(Kc(300));
        payment->setNavrzenyDoklad(navrh);
        payment->setDoklad(doklad);
        EXPECT_TRUE(platby.UlozPlatbu(payment, false)) << kvrtest::prompt().texts().join(u'|').toStdString();
        return payment;
    };

    const auto navrzena = card(navrh);
    const auto napsana = card(QStringLiteral("P0041"));

    EXPECT_EQ(navrzena->Doklad(), QStringLiteral("P0043"));
    EXPECT_EQ(Count(QStringLiteral("PrijatePlatby"), QStringLiteral("Doklad = 'P0043'")), 1);
    EXPECT_EQ(Count(QStringLiteral("PrijatePlatby"), QStringLiteral("Doklad = 'P0042'")), 1);
    EXPECT_EQ(napsana->Doklad(), QStringLiteral("P0041"));
}
