#include "KVRZaklad/passports/tests/PassportFixture.h"
#include "KVRZaklad/prescriptions/cPredpisKarta.h"
#include "KVRZaklad/prescriptions/cPredpisy.h"
#include "platform/core/vb/VbConvert.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace passporttest;

namespace {

class PredpisKartaTest : public PassportTest {
protected:
    void SetUp() override
    {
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
        EXPECT_TRUE(predpisy.UlozPredpis(predpis));
        return predpis;
    }
    int Payment(int predpis)
    {
        return InsertRow(*connection, QStringLiteral("PrijatePlatby"),
                         {{QStringLiteral("Castka"), 1000}, {QStringLiteral("PredpisID"), predpis}});
    }
    void Link(int predpis, int platba, int uhrada)
    {
        InsertRow(*connection, QStringLiteral("PredpisyPlatby"),
                  {{QStringLiteral("Predpis"), predpis}, {QStringLiteral("Platba"), platba}, {QStringLiteral("Uhrada"), uhrada}});
    }
    vb::Currency Due(int id) { return vb::CCur(Scalar(*connection, QStringLiteral("SELECT KUhrade FROM Predpisy WHERE ID = %1").arg(id))); }

    cPredpisy predpisy;
};

TEST_F(PredpisKartaTest, RemovingALinkTakesTheReferenceAndStoresTheDueFromTheRemainingLinks)
{
    auto predpis = Stored(1000);
    const int first = Payment(predpis->ID());
    const int second = Payment(0);
    Link(predpis->ID(), first, 400);
    Link(predpis->ID(), second, 250);
    const cPredpisKarta karta(connection);
    const auto due = karta.OdstranVazbu(predpis->ID(), first);
    ASSERT_TRUE(due.has_value());
    EXPECT_EQ(*due, vb::Currency(750));
    EXPECT_EQ(Due(predpis->ID()), vb::Currency(750));
    EXPECT_TRUE(Scalar(*connection, QStringLiteral("SELECT PredpisID FROM PrijatePlatby WHERE ID = %1").arg(first)).isNull());
    EXPECT_EQ(Scalar(*connection, QStringLiteral("SELECT Count(*) FROM PredpisyPlatby WHERE Predpis = %1").arg(predpis->ID())).toInt(), 1);
    // Removed elsewhere already: nothing changes.
    EXPECT_FALSE(karta.OdstranVazbu(predpis->ID(), first).has_value());
    EXPECT_EQ(Due(predpis->ID()), vb::Currency(750));
}

TEST_F(PredpisKartaTest, TheCardsEditsLeaveTheAmountDueAsTheFileHasIt)
{
    auto predpis = Stored(1000);
    Execute(*connection, QStringLiteral("UPDATE Predpisy SET KUhrade = 123 WHERE ID = %1").arg(predpis->ID()));
    predpis->setVS(QStringLiteral("2002"));
    predpis->setPoznamka(QStringLiteral("splátky"));
    predpis->setPotvrzeno(true);
    predpis->setKUhrade(vb::Currency(999));
    ASSERT_TRUE(cPredpisKarta(connection).UlozUpravy(*predpis));
    EXPECT_EQ(Scalar(*connection, QStringLiteral("SELECT VS FROM Predpisy WHERE ID = %1").arg(predpis->ID())).toString(),
              QStringLiteral("2002"));
    EXPECT_EQ(Due(predpis->ID()), vb::Currency(123));
    EXPECT_EQ(*cPredpisKarta(connection).KUhradeDleVazeb(predpis->ID(), vb::Currency(1200)), vb::Currency(1200));
}

} // namespace
