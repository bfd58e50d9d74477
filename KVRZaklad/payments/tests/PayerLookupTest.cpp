// The payer of a payment found by its variable symbol: an unpaid prescription first, then the
// person, then the tenant of the flat on the payment's date.
#include "KVRZaklad/payments/cPrijatePlatby.h"
#include "KVRZaklad/payments/tests/PaymentsFixture.h"
#include "KVRZaklad/prescriptions/cPredpisy.h"

#include <QDate>

using paymentstest::M;

namespace {

class PayerLookupTest : public paymentstest::PaymentsTest {
protected:
    void SetUp() override
    {
        PaymentsTest::SetUp();
        platby.setConnection(connection);
        predpisy.setConnection(connection);
        // Byt 3 carries symbol 300: Dvořák rents it from 2025, Novák from June 2026.
        passporttest::Execute(*connection, QStringLiteral("INSERT INTO PasportyByty (VariabilniSymbol) VALUES ('300');"));
        const int byt = Scalar(QStringLiteral("SELECT Max(ID) FROM PasportyByty;")).toInt();
        passporttest::Execute(*connection, QStringLiteral("UPDATE Pasporty SET PasportSource=%1 WHERE ID=%2;").arg(byt).arg(ids.byt3));
        for (const auto& [najemnik, od] : {std::pair{ids.dvorak, QDate(2025, 1, 1)}, std::pair{ids.novak, QDate(2026, 6, 1)}})
            passporttest::InsertRow(*connection, QStringLiteral("Najemce"),
                                    {{QStringLiteral("Pasport"), ids.byt3},
                                     {QStringLiteral("Najemnik"), najemnik},
                                     {QStringLiteral("PlatiOd"), od}});
        passporttest::Execute(*connection,
                              QStringLiteral("UPDATE Najemnici SET VariabilniSymbol='200' WHERE ID=%1;").arg(ids.dvorak));
        InsertPredpis(ids.novak, M, 500, 500, QStringLiteral("100"));
        InsertPredpis(ids.novak, M, 500, 0, QStringLiteral("101"));
    }

    cPrijatePlatby platby;
    cPredpisy predpisy;
};

TEST_F(PayerLookupTest, SymbolIsLookedUpInTurn)
{
    struct Case {
        const char* vs;
        QDate datum;
        int expectNajemnik;
        bool expectUnit;
    };
    const Case cases[] = {
        {"100", QDate(), ids.novak, true},                  // unpaid prescription
        {"101", QDate(), 0, false},                         // a paid one is no lead
        {"200", QDate(), ids.dvorak, false},                // the person's own symbol
        {"300", QDate(2026, 3, 10), ids.dvorak, false},     // the flat's tenant then
        {"300", QDate(2026, 7, 1), ids.novak, false},
        {"300", QDate(2024, 1, 1), 0, false},
        {"", QDate(), 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.vs) + " " + c.datum.toString().toStdString());
        const cPrijatePlatby::Platce platce = platby.VyhledejPlatce(predpisy, QLatin1String(c.vs), c.datum);
        EXPECT_EQ(platce.NajemnikID, c.expectNajemnik);
        EXPECT_EQ(platce.Pasport, c.expectUnit ? ids.byt1 : 0);
        EXPECT_EQ(platce.DumID, c.expectUnit ? ids.dum1 : 0);
        EXPECT_EQ(!platce.Nazev.isEmpty(), c.expectUnit);
        EXPECT_EQ(predpisy.Count(), c.expectUnit ? 1 : 0);
    }
}

TEST(PrijatePlatbyDoklad, TheNextDocumentCountsUpItsLastDigits)
{
    const struct {
        const char* Posledni;
        const char* Dalsi;
    } cases[] = {
        {"BV900001", "BV900002"}, {"BV900009", "BV900010"}, {"99", "100"},       {"P-0099", "P-0100"},
        {"2026/07", "2026/08"},   {"HOT", "HOT1"},          {"A9Z", "A9Z1"},     {"0", "1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cPrijatePlatby::DokladPo(QString::fromLatin1(c.Posledni)), QString::fromLatin1(c.Dalsi)) << c.Posledni;
}

TEST_F(PayerLookupTest, TheNextDocumentFollowsTheLatestStoredPayment)
{
    EXPECT_EQ(platby.DalsiDoklad(), QStringLiteral("1")) << "no payment yet";
    for (const char* doklad : {"V0120", "V0009"})
        passporttest::InsertRow(*connection, QStringLiteral("PrijatePlatby"),
                                {{QStringLiteral("Doklad"), QString::fromLatin1(doklad)},
                                 {QStringLiteral("Datum"), QDate(2026, 12, 1)},
                                 {QStringLiteral("Castka"), 100}});
    EXPECT_EQ(platby.DalsiDoklad(), QStringLiteral("V0010")) << "the latest stored, not the highest";
}

} // namespace
