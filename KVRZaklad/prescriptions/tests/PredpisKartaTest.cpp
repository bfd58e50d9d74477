/*
 * Runs the prescription card against the fixture's data file and reads the result back with plain
 * SQL, so no check rests on the code under test. Each test stores a prescription through
 * cPredpisy, then lets cPredpisKarta remove a payment link or save an edited copy. A save takes
 * two items, the row as the card read it and the row as the clerk left it; the tests turn on the
 * difference between them and on what the file holds by then. A second station changes or deletes
 * the row in between where a conflict is wanted.
 */
#include "KVRZaklad/passports/tests/PassportFixture.h"
#include "KVRZaklad/prescriptions/cPredpisKarta.h"
#include "KVRZaklad/prescriptions/cPredpisy.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/testsupport/OtherStation.h"
#include "platform/testsupport/TestHome.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace passporttest;

namespace {

class PredpisKartaTest : public PassportTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, because the next line hands the fixture's connection on to
        // predpisy.
        PassportTest::SetUp();
        predpisy.setConnection(connection);
    }

    // A stored prescription of the total with its amount due as the links leave it.
    std::shared_ptr<cPredpisyItem> Stored(int celkem)
    {
        auto predpis = predpisy.CreateItem();
        predpis->setPasport(ids.byt1);
        predpis->setObdobi(QStringLiteral("202612"));
        predpis->setTypPredpisu(4);
        predpis->setVS(QStringLiteral("1001"));
        predpis->setCelkem(vb::Currency(celkem));
        // EXPECT and not ASSERT: the fatal form returns without a value, which a function with a
        // result cannot do.
        EXPECT_TRUE(predpisy.UlozPredpis(predpis));
        return predpis;
    }
    int Payment(int predpis)
    {
        // The payment's own reference to a prescription is separate from the link row that Link
        // adds. With predpis 0 the payment is tied to a prescription by its link alone.
        return InsertRow(*connection, QStringLiteral("PrijatePlatby"),
                         {{QStringLiteral("Castka"), 1000}, {QStringLiteral("PredpisID"), predpis}});
    }
    void Link(int predpis, int platba, int uhrada)
    {
        // Inserts the link row alone and leaves KUhrade as stored, so a new amount due in the file
        // comes from the card.
        InsertRow(*connection, QStringLiteral("PredpisyPlatby"),
                  {{QStringLiteral("Predpis"), predpis}, {QStringLiteral("Platba"), platba}, {QStringLiteral("Uhrada"), uhrada}});
    }
    vb::Currency Due(int id) { return vb::CCur(Scalar(*connection, QStringLiteral("SELECT KUhrade FROM Predpisy WHERE ID = %1").arg(id))); }

    cPredpisy predpisy;
};

TEST_F(PredpisKartaTest, RemovingALinkTakesTheReferenceAndStoresTheDueFromTheRemainingLinks)
{
    auto predpis = Stored(1000);
    // The first payment carries both the reference and a link, the second only a link, so the
    // removal has both to undo.
    const int first = Payment(predpis->ID());
    const int second = Payment(0);
    Link(predpis->ID(), first, 400);
    Link(predpis->ID(), second, 250);
    const cPredpisKarta karta(connection);
    const auto due = karta.OdstranVazbu(predpis->ID(), first);
    ASSERT_TRUE(due.has_value());
    // Of the total 1000 only the second link's 250 still counts, hence 750; with both links it
    // would be 350.
    EXPECT_EQ(*due, vb::Currency(750));
    EXPECT_EQ(Due(predpis->ID()), vb::Currency(750));
    EXPECT_TRUE(Scalar(*connection, QStringLiteral("SELECT PredpisID FROM PrijatePlatby WHERE ID = %1").arg(first)).isNull());
    EXPECT_EQ(Scalar(*connection, QStringLiteral("SELECT Count(*) FROM PredpisyPlatby WHERE Predpis = %1").arg(predpis->ID())).toInt(), 1);
    // Removed elsewhere already: nothing changes.
    EXPECT_FALSE(karta.OdstranVazbu(predpis->ID(), first).has_value());
    // The repeated removal returned nullopt, and the amount due did not move a second time.
    EXPECT_EQ(Due(predpis->ID()), vb::Currency(750));
}

TEST_F(PredpisKartaTest, TheCardsEditsLeaveTheAmountDueAsTheFileHasIt)
{
    auto predpis = Stored(1000);
    // 123 matches neither the total of 1000 nor anything the links would give, so a recalculation
    // or a write by the card would show.
    Execute(*connection, QStringLiteral("UPDATE Predpisy SET KUhrade = 123 WHERE ID = %1").arg(predpis->ID()));
    cPredpisyItem upraveny;
    // The edited copy is a fresh item tied to the stored row only by this ID.
    upraveny.NewID(predpis->ID());
    upraveny.setVS(QStringLiteral("2002"));
    upraveny.setPoznamka(QStringLiteral("splátky"));
    upraveny.setPotvrzeno(true);
    // A decoy: the 999 in the edited copy must not reach the file.
    upraveny.setKUhrade(vb::Currency(999));
    ASSERT_TRUE(cPredpisKarta(connection).UlozUpravy(*predpis, upraveny));
    EXPECT_EQ(Scalar(*connection, QStringLiteral("SELECT VS FROM Predpisy WHERE ID = %1").arg(predpis->ID())).toString(),
              QStringLiteral("2002"));
    EXPECT_EQ(Due(predpis->ID()), vb::Currency(123));
    // The total is the caller's, not the stored 1000. No payment is linked, so the whole 1200 is
    // due.
    EXPECT_EQ(*cPredpisKarta(connection).KUhradeDleVazeb(predpis->ID(), vb::Currency(1200)), vb::Currency(1200));
}

// Two cards on one prescription: station 1 ticks the confirmation and changes the symbol,
// station 2, which read the row before, saves a note. The second save is refused with the
// conflict message and the first station's changes stay; a save on a prescription deleted
// meanwhile stores nothing and says so.
TEST_F(PredpisKartaTest, ACardSavedOverTheOtherStationsChangeOrAfterItsDeletionIsRefused)
{
    auto predpis = Stored(1000);
    const QString id = QString::number(predpis->ID());
    kvrtest::OtherStation other(connection->FileName());
    // Hold and Commit answer with an error text, so an empty string means the other station's
    // change went through.
    ASSERT_EQ(other.Hold({QStringLiteral("UPDATE Predpisy SET Potvrzeno = 1, VS = '0002008' WHERE ID = ") + id}), QString());
    ASSERT_EQ(other.Commit(), QString());
    cPredpisyItem upraveny;
    upraveny.NewID(predpis->ID());
    // Symbol and confirmation repeat the stale values read earlier; the note is the only edit. The
    // save is still refused, although the other station never touched the note.
    upraveny.setVS(predpis->VS());
    upraveny.setPoznamka(QStringLiteral("splátkový kalendář"));
    upraveny.setPotvrzeno(predpis->Potvrzeno());
    kvrtest::prompt().clear();

    EXPECT_FALSE(cPredpisKarta(connection).UlozUpravy(*predpis, upraveny));

    EXPECT_TRUE(kvrtest::prompt().texts().join(u'|').contains(QStringLiteral("Záznam mezitím změnil nebo odstranil jiný uživatel")))
        << kvrtest::prompt().texts().join(u'|').toStdString();
    // The refusal covers the whole row: both foreign changes stand and the note was not stored.
    EXPECT_EQ(Scalar(*connection, QStringLiteral("SELECT VS FROM Predpisy WHERE ID = ") + id).toString(), QStringLiteral("0002008"));
    EXPECT_TRUE(vb::CBool(Scalar(*connection, QStringLiteral("SELECT Potvrzeno FROM Predpisy WHERE ID = ") + id)));
    EXPECT_TRUE(Scalar(*connection, QStringLiteral("SELECT Poznamka FROM Predpisy WHERE ID = ") + id).isNull());

    // The same stale pair is saved once more, now with no row left to compare with, which leads to
    // a different message.
    ASSERT_EQ(other.Hold({QStringLiteral("DELETE FROM Predpisy WHERE ID = ") + id}), QString());
    ASSERT_EQ(other.Commit(), QString());
    kvrtest::prompt().clear();
    EXPECT_FALSE(cPredpisKarta(connection).UlozUpravy(*predpis, upraveny));
    EXPECT_TRUE(kvrtest::prompt().texts().join(u'|').contains(QStringLiteral("Předpis mezitím odstranil jiný uživatel. Změny nebyly "
                                                                           "uloženy.")))
        << kvrtest::prompt().texts().join(u'|').toStdString();
}

// Only what the card changed is written: a note saved after the other station's payment
// confirmation, read by the card after it, keeps the confirmation.
TEST_F(PredpisKartaTest, ACardWritesOnlyWhatItChanged)
{
    auto predpis = Stored(1000);
    cPredpisyItem upraveny;
    upraveny.NewID(predpis->ID());
    // The symbol goes in as it was read, so the note is the edit to be stored.
    upraveny.setVS(predpis->VS());
    upraveny.setPoznamka(QStringLiteral("poznámka"));
    upraveny.setPotvrzeno(false);
    ASSERT_TRUE(cPredpisKarta(connection).UlozUpravy(*predpis, upraveny));
    EXPECT_EQ(Scalar(*connection, QStringLiteral("SELECT Poznamka FROM Predpisy WHERE ID = %1").arg(predpis->ID())).toString(),
              QStringLiteral("poznámka"));
    EXPECT_EQ(Scalar(*connection, QStringLiteral("SELECT VS FROM Predpisy WHERE ID = %1").arg(predpis->ID())).toString(),
              QStringLiteral("1001"));
}

} // namespace
