// The payer of a payment found by its variable symbol: an unpaid prescription first (the unit's
// tenant on the payment's date where several payers owe under it), then the person, then the
// tenant of the flat on the payment's date.
#include "KVRZaklad/payments/cPrijatePlatby.h"
#include "KVRZaklad/payments/tests/PaymentsFixture.h"
#include "KVRZaklad/prescriptions/cPredpisy.h"
#include "KVRZaklad/prescriptions/cPredpisyItem.h"
#include "platform/core/jet/SqlLiteral.h"

#include <QDate>

using paymentstest::M;

namespace {

// The lookup over the fixture's data file; a flat's record carrying a symbol.
class SymbolTest : public paymentstest::PaymentsTest {
protected:
    void SetUp() override
    {
        PaymentsTest::SetUp();
        platby.setConnection(connection);
        predpisy.setConnection(connection);
    }
    void SymbolBytu(int pasport, const QString& vs)
    {
        passporttest::Execute(*connection,
                              QStringLiteral("INSERT INTO PasportyByty (VariabilniSymbol) VALUES (%1);").arg(jet::textLiteral(vs)));
        const int byt = Scalar(QStringLiteral("SELECT Max(ID) FROM PasportyByty;")).toInt();
        passporttest::Execute(*connection, QStringLiteral("UPDATE Pasporty SET PasportSource=%1 WHERE ID=%2;").arg(byt).arg(pasport));
    }

    cPrijatePlatby platby;
    cPredpisy predpisy;
};

class PayerLookupTest : public SymbolTest {
protected:
    void SetUp() override
    {
        SymbolTest::SetUp();
        // Byt 3 carries symbol 300: Dvořák rents it from 2025, Novák from June 2026.
        SymbolBytu(ids.byt3, QStringLiteral("300"));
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

// Byt 1 carries symbol 001006 from tenant to tenant, and each tenant carries it as their own:
// Dvořák rents it until 10.1.2027, Novák from 20.1.2027.
class TenantChangeTest : public SymbolTest {
protected:
    void SetUp() override
    {
        SymbolTest::SetUp();
        SymbolBytu(ids.byt1, QStringLiteral("001006"));
        passporttest::Execute(*connection, QStringLiteral("UPDATE Najemnici SET VariabilniSymbol='001006';"));
    }
    void Najemce(int najemnik, const QDate& od, const QDate& doKdy)
    {
        QVariantMap values{{QStringLiteral("Pasport"), ids.byt1}, {QStringLiteral("Najemnik"), najemnik}, {QStringLiteral("PlatiOd"), od}};
        if (doKdy.isValid())
            values.insert(QStringLiteral("PlatiDo"), doKdy);
        passporttest::InsertRow(*connection, QStringLiteral("Najemce"), values);
    }
    void Vymena()
    {
        Najemce(ids.dvorak, QDate(2025, 1, 1), QDate(2027, 1, 10));
        Najemce(ids.novak, QDate(2027, 1, 20), QDate());
    }
    // The payment stored with the payer the lookup gave, then the automatic matching.
    int Zaplat(const cPrijatePlatby::Platce& platce, double castka)
    {
        const int platba = InsertPlatba(platce.NajemnikID, QString(), castka, QStringLiteral("001006"));
        cPrijatePlatby matching;
        matching.setConnection(connection);
        EXPECT_TRUE(matching.NactiNeprirazenePlatby());
        return platba;
    }
};

TEST_F(TenantChangeTest, TheNewTenantsPaymentIsHersAndPaysHerMonthNotTheFormerTenantsDebt)
{
    Vymena();
    const int rijen = InsertPredpis(ids.dvorak, QStringLiteral("202610"), 6993, 6993, QStringLiteral("001006"));
    const int leden = InsertPredpis(ids.novak, QStringLiteral("202701"), 6993, 6993, QStringLiteral("001006"));
    const cPrijatePlatby::Platce platce = platby.VyhledejPlatce(predpisy, QStringLiteral("001006"), QDate(2027, 1, 25));
    EXPECT_EQ(platce.NajemnikID, ids.novak);
    EXPECT_EQ(platce.Pasport, ids.byt1);
    EXPECT_EQ(platce.DumID, ids.dum1);
    ASSERT_EQ(platce.Predchozi.size(), 1);
    EXPECT_EQ(platce.Predchozi.front()->ID(), rijen);
    const QString upozorneni = cPrijatePlatby::UpozorneniPredchozi(QStringLiteral("001006"), platce);
    EXPECT_TRUE(upozorneni.contains(platce.Predchozi.front()->Nazev())) << upozorneni.toStdString();
    EXPECT_TRUE(upozorneni.contains(QStringLiteral("1 předpis (10/2026), celkem 6\u00a0993,00 Kč"))) << upozorneni.toStdString();
    EXPECT_EQ(predpisy.Count(), 2) << "the clerk may still choose the former tenant's";

    Zaplat(platce, 6993);
    EXPECT_EQ(KUhrade(leden), vb::Currency());
    EXPECT_EQ(KUhrade(rijen), paymentstest::Kc(6993));
}

TEST_F(TenantChangeTest, WhoRentsTheUnitOnThePaymentsDateDecidesBetweenTwoPayers)
{
    Vymena();
    InsertPredpis(ids.dvorak, QStringLiteral("202610"), 6993, 6993, QStringLiteral("001006"));
    InsertPredpis(ids.novak, QStringLiteral("202701"), 6993, 6993, QStringLiteral("001006"));
    const struct {
        QDate datum;
        int najemnik;
        int predchozi;
    } cases[] = {
        {QDate(2027, 1, 25), ids.novak, 1},
        {QDate(2027, 1, 5), ids.dvorak, 1},
        {QDate(2027, 1, 15), ids.dvorak, 0},   // nobody rents it: the oldest prescription's payer, as before
        {QDate(), ids.dvorak, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.datum.toString().toStdString());
        const cPrijatePlatby::Platce platce = platby.VyhledejPlatce(predpisy, QStringLiteral("001006"), c.datum);
        EXPECT_EQ(platce.NajemnikID, c.najemnik);
        EXPECT_EQ(platce.Predchozi.size(), c.predchozi);
        EXPECT_EQ(cPrijatePlatby::UpozorneniPredchozi(QStringLiteral("001006"), platce).isEmpty(), c.predchozi == 0);
    }
}

TEST_F(TenantChangeTest, AnEmptyMonthNeverGivesThePaymentTheFormerTenant)
{
    Najemce(ids.dvorak, QDate(2025, 1, 1), QDate(2026, 12, 31));
    Najemce(ids.novak, QDate(2027, 3, 1), QDate());
    // January and February without a tenant stay due; the person register carries the
    // symbol as the former tenant's own.
    for (const char* obdobi : {"202701", "202702"})
        InsertPredpis(0, QLatin1String(obdobi), 11050, 11050, QStringLiteral("001006"));
    const struct {
        bool brezen;   // the new tenant's March prescription made
        QDate datum;
        int najemnik;
    } cases[] = {
        {false, QDate(2027, 3, 10), ids.novak},
        {false, QDate(2027, 2, 10), 0},   // the unit stood empty: its unit, no payer
        {true, QDate(2027, 3, 10), ids.novak},
        {true, QDate(), ids.novak},
    };
    int brezen = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.datum.toString().toStdString() + (c.brezen ? " March made" : ""));
        if (c.brezen && brezen == 0)
            brezen = InsertPredpis(ids.novak, QStringLiteral("202703"), 11050, 11050, QStringLiteral("001006"));
        const cPrijatePlatby::Platce platce = platby.VyhledejPlatce(predpisy, QStringLiteral("001006"), c.datum);
        EXPECT_EQ(platce.NajemnikID, c.najemnik);
        EXPECT_EQ(platce.Pasport, ids.byt1);
        EXPECT_EQ(platce.DumID, ids.dum1);
        EXPECT_TRUE(platce.Predchozi.isEmpty());
    }
    Zaplat(platby.VyhledejPlatce(predpisy, QStringLiteral("001006"), QDate(2027, 3, 10)), 11050);
    EXPECT_EQ(KUhrade(brezen), vb::Currency());
}

TEST_F(TenantChangeTest, AFormerTenantsDebtBeforeAnEmptyMonthLeavesTheNewTenantHisPayment)
{
    Najemce(ids.dvorak, QDate(2025, 1, 1), QDate(2026, 12, 31));
    Najemce(ids.novak, QDate(2027, 3, 1), QDate());
    const int prosinec = InsertPredpis(ids.dvorak, QStringLiteral("202612"), 11050, 11050, QStringLiteral("001006"));
    InsertPredpis(0, QStringLiteral("202701"), 11050, 11050, QStringLiteral("001006"));
    const cPrijatePlatby::Platce novy = platby.VyhledejPlatce(predpisy, QStringLiteral("001006"), QDate(2027, 3, 10));
    EXPECT_EQ(novy.NajemnikID, ids.novak);
    EXPECT_EQ(novy.Pasport, ids.byt1);
    ASSERT_EQ(novy.Predchozi.size(), 1);
    EXPECT_EQ(novy.Predchozi.front()->ID(), prosinec);
    // Paid while the unit stood empty: the former tenant's, as before.
    EXPECT_EQ(platby.VyhledejPlatce(predpisy, QStringLiteral("001006"), QDate(2027, 1, 15)).NajemnikID, ids.dvorak);
}

// The symbol owed on two units: the first of them, in the order of their prescriptions, that
// someone rents on the payment's date gives the payer.
TEST_F(TenantChangeTest, OfTheSymbolsUnitsTheFirstRentedOnThePaymentsDateGivesThePayer)
{
    Vymena();
    const auto byt3 = [&](int najemnik, const QDate& od, const QDate& doKdy) {
        passporttest::InsertRow(*connection, QStringLiteral("Najemce"),
                                {{QStringLiteral("Pasport"), ids.byt3},
                                 {QStringLiteral("Najemnik"), najemnik},
                                 {QStringLiteral("PlatiOd"), od},
                                 {QStringLiteral("PlatiDo"), doKdy}});
    };
    byt3(ids.dvorak, QDate(2024, 1, 1), QDate(2024, 12, 31));
    const int rijen = InsertPredpis(ids.dvorak, QStringLiteral("202410"), 4000, 4000, QStringLiteral("001006"),
                                    {{QStringLiteral("Pasport"), ids.byt3}});
    const int leden = InsertPredpis(ids.novak, QStringLiteral("202701"), 6993, 6993, QStringLiteral("001006"));

    cPrijatePlatby::Platce platce = platby.VyhledejPlatce(predpisy, QStringLiteral("001006"), QDate(2027, 1, 25));
    EXPECT_EQ(platce.NajemnikID, ids.novak);
    EXPECT_EQ(platce.Pasport, ids.byt1);
    ASSERT_EQ(platce.Predchozi.size(), 1);
    EXPECT_EQ(platce.Predchozi.front()->ID(), rijen);

    byt3(ids.dvorak, QDate(2027, 1, 22), QDate(2027, 12, 31));
    platce = platby.VyhledejPlatce(predpisy, QStringLiteral("001006"), QDate(2027, 1, 25));
    EXPECT_EQ(platce.NajemnikID, ids.dvorak);
    EXPECT_EQ(platce.Pasport, ids.byt3);
    ASSERT_EQ(platce.Predchozi.size(), 1);
    EXPECT_EQ(platce.Predchozi.front()->ID(), leden);
}

TEST(PrijatePlatbyPreplatky, TheCardListsOverpaidAndCreditsApartWithTheirPeriodAndPayer)
{
    auto preplatek = std::make_shared<cPredpisyItem>();
    preplatek->setObdobi(QStringLiteral("202405"));
    preplatek->setNazev(QStringLiteral("Veselá Jana"));
    preplatek->setKUhrade(paymentstest::Kc(-500));
    auto dobropis = std::make_shared<cPredpisyItem>();
    dobropis->setObdobi(QStringLiteral("202612"));
    dobropis->setKUhrade(paymentstest::Kc(-142));
    EXPECT_EQ(cPrijatePlatby::PreplatkyText({}), QString());
    EXPECT_EQ(cPrijatePlatby::PreplatkyText({preplatek, dobropis}),
              QStringLiteral("Přeplatky a dobropisy, které platba nehradí: 05/2024 Veselá Jana -500,00 Kč; 12/2026 -142,00 Kč"));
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
    // Imported payments carry the peers' numbers: the clerk's own series goes on.
    for (const char* import : {"ImportSIPO", "ImportZelor"})
        passporttest::InsertRow(*connection, QStringLiteral("PrijatePlatby"),
                                {{QStringLiteral("Doklad"), QStringLiteral("SIPO013")},
                                 {QStringLiteral("Datum"), QDate(2026, 12, 20)},
                                 {QStringLiteral("Castka"), 100},
                                 {QString::fromLatin1(import), true}});
    EXPECT_EQ(platby.DalsiDoklad(), QStringLiteral("V0010"));
}

} // namespace
