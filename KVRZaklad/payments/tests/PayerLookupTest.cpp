// The payer of a payment found by its variable symbol: an unpaid prescription first (the unit's
// tenant on the payment's date where several payers owe under it), then the person, then the
// tenant of the flat on the payment's date.
#include "KVRZaklad/payments/cPrijatePlatby.h"
#include "KVRZaklad/payments/tests/PaymentsFixture.h"
#include "KVRZaklad/prescriptions/cPredpisy.h"
#include "KVRZaklad/prescriptions/cPredpisyItem.h"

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
    // The lookup under the symbol on the day: its payer and unit as given.
    cPrijatePlatby::Platce Navrhni(const QString& vs, const QDate& datum, int najemnik, int pasport)
    {
        const cPrijatePlatby::Platce platce = platby.VyhledejPlatce(predpisy, vs, datum);
        EXPECT_EQ(platce.NajemnikID, najemnik) << datum.toString().toStdString();
        EXPECT_EQ(platce.Pasport, pasport) << datum.toString().toStdString();
        return platce;
    }
    // The lookup of a payment of the amount under the symbol on the day.
    cPrijatePlatby::Platce NavrhCastky(const QString& vs, const QDate& datum, double castka)
    {
        return platby.VyhledejPlatce(predpisy, vs, datum, paymentstest::Kc(castka));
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
        int expectUnit;
        int expectDum;
        bool expectPredpis;
    };
    const Case cases[] = {
        {"100", QDate(), ids.novak, ids.byt1, ids.dum1, true},          // unpaid prescription
        {"101", QDate(), 0, 0, 0, false},                               // a paid one is no lead
        {"200", QDate(), ids.dvorak, 0, 0, false},                      // the person's own symbol
        {"300", QDate(2026, 3, 10), ids.dvorak, ids.byt3, ids.dum2, false},   // the flat's tenant then, with it
        {"300", QDate(2026, 7, 1), ids.novak, ids.byt3, ids.dum2, false},
        {"300", QDate(2024, 1, 1), 0, ids.byt3, ids.dum2, false},       // before its first tenancy: the flat alone
        {"", QDate(), 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.vs) + " " + c.datum.toString().toStdString());
        const cPrijatePlatby::Platce platce = platby.VyhledejPlatce(predpisy, QLatin1String(c.vs), c.datum);
        EXPECT_EQ(platce.NajemnikID, c.expectNajemnik);
        EXPECT_EQ(platce.Pasport, c.expectUnit);
        EXPECT_EQ(platce.DumID, c.expectDum);
        EXPECT_EQ(!platce.Nazev.isEmpty(), c.expectPredpis);
        EXPECT_EQ(predpisy.Count(), c.expectPredpis ? 1 : 0);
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
    // Dvořák's tenancy since 2025 ends on Odchod, Novák's begins on Prichod.
    void Vymena(const QDate& Odchod = QDate(2027, 1, 10), const QDate& Prichod = QDate(2027, 1, 20))
    {
        Najem(ids.byt1, ids.dvorak, QDate(2025, 1, 1), Odchod);
        Najem(ids.byt1, ids.novak, Prichod);
    }
    // What the lookup proposes under 001006 on byt 1 on each day, Novák's March prescribed from
    // the first case that has it; the March prescription's ID.
    struct Navrh {
        bool brezen;
        QDate datum;
        int najemnik;
        QString upozorneni;
    };
    int Navrhy(std::initializer_list<Navrh> cases)
    {
        int brezen = 0;
        for (const Navrh& c : cases) {
            SCOPED_TRACE(c.datum.toString().toStdString() + (c.brezen ? " March made" : ""));
            if (c.brezen && brezen == 0)
                brezen = InsertPredpis(ids.novak, QStringLiteral("202703"), 11050, 11050, QStringLiteral("001006"));
            Navrzen(platby.VyhledejPlatce(predpisy, QStringLiteral("001006"), c.datum), c.najemnik, c.upozorneni);
        }
        return brezen;
    }
    // The payer proposed on byt 1 and the card's notice.
    void Navrzen(const cPrijatePlatby::Platce& platce, int najemnik, const QString& upozorneni)
    {
        EXPECT_EQ(platce.NajemnikID, najemnik);
        EXPECT_EQ(platce.Pasport, ids.byt1);
        EXPECT_EQ(platce.DumID, ids.dum1);
        EXPECT_EQ(cPrijatePlatby::UpozorneniPredchozi(QStringLiteral("001006"), platce), upozorneni);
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

// The former tenant told to pay his debt under the unit's symbol pays it: a payment of exactly
// his balance there with his credits is his, with the unit, unless the tenant of the day owes
// that same amount too.
TEST_F(TenantChangeTest, AFormerTenantPayingExactlyHisDebtUnderTheUnitsSymbolIsThePayer)
{
    Vymena();
    InsertPredpis(ids.dvorak, QStringLiteral("202610"), 6993, 6993, QStringLiteral("001006"));
    InsertPredpis(ids.dvorak, QStringLiteral("202611"), 6993, 1000, QStringLiteral("001006"));
    InsertPredpis(ids.dvorak, QStringLiteral("202612"), -500, -500, QStringLiteral("001006"));   // his credit
    const int leden = InsertPredpis(ids.novak, QStringLiteral("202701"), 11050, 11050, QStringLiteral("001006"));
    const struct {
        double castka;
        int najemnik;
    } cases[] = {
        {6993, ids.novak},     // his October, a month of the rent among his debts: not his
        {7493, ids.dvorak},    // his balance: 6 993 + 1 000 - 500
        {11050, ids.novak},    // her January
        {5000, ids.novak},     // nobody's debt: the tenant of the day
        {0, ids.novak},        // no amount yet
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.castka);
        const cPrijatePlatby::Platce platce = NavrhCastky(QStringLiteral("001006"), QDate(2027, 1, 25), c.castka);
        EXPECT_EQ(platce.NajemnikID, c.najemnik);
        EXPECT_EQ(platce.Pasport, ids.byt1);
        EXPECT_EQ(platce.DumID, ids.dum1);
        const QString upozorneni = cPrijatePlatby::UpozorneniPredchozi(QStringLiteral("001006"), platce);
        if (c.najemnik == ids.dvorak) {
            ASSERT_EQ(platce.Predchozi.size(), 1);
            EXPECT_EQ(platce.Predchozi.front()->ID(), leden);
            EXPECT_TRUE(upozorneni.startsWith(QStringLiteral("Částka platby je právě to, co pod var. symbolem 001006 dluží bývalý "
                                                             "nájemník Dvořák Petr; navržen je on, ne nájemník jednotky ke dni "
                                                             "platby Novák Jan.")))
                << upozorneni.toStdString();
        } else {
            EXPECT_TRUE(upozorneni.startsWith(QStringLiteral("Navržen je nájemník jednotky ke dni platby."))) << upozorneni.toStdString();
        }
    }
    // The tenant of the day owing that same amount keeps the payment.
    passporttest::Execute(*connection, QStringLiteral("UPDATE Predpisy SET KUhrade = 6993 WHERE ID = %1;").arg(leden));
    EXPECT_EQ(platby.VyhledejPlatce(predpisy, QStringLiteral("001006"), QDate(2027, 1, 25), paymentstest::Kc(6993)).NajemnikID,
              ids.novak);
}

// Byt 1's symbol changed from 002007 to 002099: under the new one the payer's prescriptions of
// the unit are listed, whatever symbol they carry; another unit's stay out.
TEST_F(SymbolTest, UnderAUnitsChangedSymbolItsTenantsPrescriptionsOfTheUnitAreListed)
{
    SymbolBytu(ids.byt1, QStringLiteral("002099"));
    Najem(ids.byt1, ids.novak, QDate(2025, 1, 1));
    QList<int> stare;
    for (const char* obdobi : {"202610", "202611", "202612"})
        stare << InsertPredpis(ids.novak, QLatin1String(obdobi), 7000, 7000, QStringLiteral("002007"));
    InsertPredpis(ids.novak, QStringLiteral("202612"), 500, 500, QStringLiteral("002007"), {{QStringLiteral("Pasport"), ids.byt2}});
    const cPrijatePlatby::Platce platce = Navrhni(QStringLiteral("002099"), QDate(2027, 1, 10), ids.novak, ids.byt1);
    EXPECT_EQ(platby.SymbolPredpisu(QStringLiteral("002099"), ids.novak, ids.byt1), QString());
    QList<int> listed;
    for (const auto& predpis : platby.DluznePlatce(predpisy, QStringLiteral("002099"), platce.NajemnikID, platce.Pasport))
        listed << predpis->ID();
    EXPECT_EQ(listed, stare);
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
        {QDate(2027, 1, 15), ids.novak, 1},   // nobody rents it: the tenant who moves in within a month
        {QDate(), ids.dvorak, 0},               // no day: the oldest prescription's payer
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
    Vymena(QDate(2026, 12, 31), QDate(2027, 3, 1));
    // January and February without a tenant stay due; the person register carries the
    // symbol as the former tenant's own.
    for (const char* obdobi : {"202701", "202702"})
        InsertPredpis(0, QLatin1String(obdobi), 11050, 11050, QStringLiteral("001006"));
    // The former tenant keeps the symbol as his own: the card names him beside the one proposed.
    const QString drzitel = QStringLiteral("Var. symbol 001006 má jako vlastní i Dvořák Petr; platí-li pod ním trvalým příkazem, změňte nájemníka.");
    const QString volna = QStringLiteral("Jednotka je ke dni platby volná; navržen je nájemník, jehož nájem začíná 1.3.2027. ") + drzitel;
    const QString nikdo = QStringLiteral("Jednotka je ke dni platby volná, nájemník není navržen. Od 1.3.2027 ji má v nájmu Novák Jan.");
    // A month of an earlier tenancy of his there, long paid, is none of this one.
    InsertPredpis(ids.novak, QStringLiteral("202305"), 9000, 0, QStringLiteral("001006"));
    const int brezen = Navrhy({
        {false, QDate(2027, 3, 10), ids.novak, drzitel},
        {false, QDate(2027, 2, 10), ids.novak, volna},   // the unit stands empty: his first rent paid ahead
        {false, QDate(2027, 1, 20), 0, nikdo},           // more than a month before: its unit, no payer
        // His March prescribed is no month of January's or the next: named as owed, not proposed.
        {true, QDate(2027, 1, 20), 0,
         QStringLiteral("Jednotka je ke dni platby volná, nájemník není navržen. Pod var. symbolem 001006 dluží Novák Jan: "
                        "1 předpis (03/2027), celkem 11\u00a0050,00 Kč; uhradí se, jen když jej vyberete na záložce Nájemné. "
                        "Od 1.3.2027 ji má v nájmu Novák Jan.")},
        {true, QDate(2027, 3, 10), ids.novak, drzitel},
        {true, QDate(), ids.novak, QString()},
    });
    Zaplat(platby.VyhledejPlatce(predpisy, QStringLiteral("001006"), QDate(2027, 3, 10)), 11050);
    EXPECT_EQ(KUhrade(brezen), vb::Currency());
}

TEST_F(TenantChangeTest, AFormerTenantsDebtBeforeAnEmptyMonthLeavesTheNewTenantHisPayment)
{
    Vymena(QDate(2026, 12, 31), QDate(2027, 3, 1));
    const int prosinec = InsertPredpis(ids.dvorak, QStringLiteral("202612"), 11050, 11050, QStringLiteral("001006"));
    InsertPredpis(0, QStringLiteral("202701"), 11050, 11050, QStringLiteral("001006"));
    const cPrijatePlatby::Platce novy = platby.VyhledejPlatce(predpisy, QStringLiteral("001006"), QDate(2027, 3, 10));
    EXPECT_EQ(novy.NajemnikID, ids.novak);
    EXPECT_EQ(novy.Pasport, ids.byt1);
    ASSERT_EQ(novy.Predchozi.size(), 1);
    EXPECT_EQ(novy.Predchozi.front()->ID(), prosinec);
    // Paid while the unit stands empty, more than a month before the next tenancy: the unit
    // alone, neither of them without a word.
    Navrzen(platby.VyhledejPlatce(predpisy, QStringLiteral("001006"), QDate(2027, 1, 15)), 0,
            QStringLiteral("Jednotka je ke dni platby volná, nájemník není navržen. Pod var. symbolem 001006 dluží Dvořák "
                           "Petr: 1 předpis (12/2026), celkem 11\u00a0050,00 Kč; uhradí se, jen když jej vyberete na záložce "
                           "Nájemné. Od 1.3.2027 ji má v nájmu Novák Jan."));
}

// The symbol owed on two units, byt 1 carrying it: its tenant on the payment's date is the payer,
// though the other unit is rented too.
TEST_F(TenantChangeTest, TheUnitCarryingTheSymbolGivesThePayerBeforeAUnitOfItsOlderPrescriptions)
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
    EXPECT_EQ(platce.NajemnikID, ids.novak);
    EXPECT_EQ(platce.Pasport, ids.byt1);
    ASSERT_EQ(platce.Predchozi.size(), 1);
    EXPECT_EQ(platce.Predchozi.front()->ID(), rijen);
    // Nobody rents byt 1 that day: the unit of the older prescriptions gives its tenant.
    passporttest::Execute(*connection, QStringLiteral("DELETE FROM Najemce WHERE Pasport = %1;").arg(ids.byt1));
    platce = platby.VyhledejPlatce(predpisy, QStringLiteral("001006"), QDate(2027, 1, 25));
    EXPECT_EQ(platce.NajemnikID, ids.dvorak);
    EXPECT_EQ(platce.Pasport, ids.byt3);
    ASSERT_EQ(platce.Predchozi.size(), 1);
    EXPECT_EQ(platce.Predchozi.front()->ID(), leden);
}

// Dvořák leaves on 14.1.2027 owing October to December; Novák rents from 15.1.2027, his
// January paid, and pays February ahead before it is prescribed.
TEST_F(TenantChangeTest, ATenantPayingAheadWhileOnlyTheFormerTenantOwesIsThePayer)
{
    Vymena(QDate(2027, 1, 14), QDate(2027, 1, 15));
    QList<int> dluhy;
    for (const char* obdobi : {"202610", "202611", "202612"})
        dluhy << InsertPredpis(ids.dvorak, QLatin1String(obdobi), 6993, 6993, QStringLiteral("001006"));
    InsertPredpis(ids.novak, QStringLiteral("202701"), 6993, 0, QStringLiteral("001006"));

    const cPrijatePlatby::Platce platce = platby.VyhledejPlatce(predpisy, QStringLiteral("001006"), QDate(2027, 1, 28));
    EXPECT_EQ(platce.Predchozi.size(), 3);
    Navrzen(platce, ids.novak,
            QStringLiteral("Navržen je nájemník jednotky ke dni platby. Pod var. symbolem 001006 dluží i Dvořák Petr: "
                           "3 předpisy (10/2026, 11/2026, 12/2026), celkem 20\u00a0979,00 Kč; uhradí se, jen když "
                           "změníte nájemníka a vyberete je na záložce Nájemné. ")
                + QStringLiteral("Var. symbol 001006 má jako vlastní i Dvořák Petr; platí-li pod ním trvalým příkazem, změňte nájemníka."));
    // Stored so, it pays his February once it is prescribed; Dvořák's debt stays.
    const int unor = InsertPredpis(ids.novak, QStringLiteral("202702"), 6993, 6993, QStringLiteral("001006"));
    Zaplat(platce, 6993);
    EXPECT_EQ(KUhrade(unor), vb::Currency());
    for (const int dluh : dluhy)
        EXPECT_EQ(KUhrade(dluh), paymentstest::Kc(6993));
}

// Nothing owed under 001006, which is Dvořák's own symbol: he rented byt 1 until 31.12.2026,
// Novák rents it from 1.2.2027.
TEST_F(TenantChangeTest, AFormerHolderOfTheSymbolWhoRentsNothingGivesWayToTheUnitsTenant)
{
    passporttest::Execute(*connection, QStringLiteral("UPDATE Najemnici SET VariabilniSymbol = Null WHERE ID = %1;").arg(ids.novak));
    Vymena(QDate(2026, 12, 31), QDate(2027, 2, 1));
    const struct {
        QDate datum;
        int najemnik;
        int pasport;
    } cases[] = {
        {QDate(2027, 2, 25), ids.novak, ids.byt1},
        {QDate(2027, 1, 20), ids.novak, ids.byt1},    // before he moves in: his first rent paid ahead
        {QDate(2026, 12, 20), ids.dvorak, ids.byt1},  // Dvořák's own while he rents it
    };
    for (const auto& c : cases)
        EXPECT_EQ(Navrhni(QStringLiteral("001006"), c.datum, c.najemnik, c.pasport).DumID, ids.dum1);
    // Nor one who rents another unit now: the unit that carries the symbol gives its tenant.
    Najem(ids.byt3, ids.dvorak, QDate(2027, 1, 1));
    const cPrijatePlatby::Platce drzitel = platby.VyhledejPlatce(predpisy, QStringLiteral("001006"), QDate(2027, 2, 25));
    EXPECT_EQ(drzitel.NajemnikID, ids.novak);
    EXPECT_EQ(drzitel.Pasport, ids.byt1);
}

// Dvořák rents byt 1 (001006) until 31.1.2027 and byt 3 from 1.2.2027, keeping 001006 as his own
// symbol; Novák rents byt 1 from 1.2.2027 and pays March ahead under 001006.
TEST_F(TenantChangeTest, ATenantWhoMovedToAnotherFlatKeepingItsSymbolGivesWayToItsNewTenant)
{
    passporttest::Execute(*connection, QStringLiteral("UPDATE Najemnici SET VariabilniSymbol = Null WHERE ID = %1;").arg(ids.novak));
    Vymena(QDate(2027, 1, 31), QDate(2027, 2, 1));
    Najem(ids.byt3, ids.dvorak, QDate(2027, 2, 1));
    const struct {
        QDate datum;
        int najemnik;
    } cases[] = {
        {QDate(2027, 2, 25), ids.novak},
        {QDate(2027, 1, 25), ids.dvorak},   // while he rents the unit that carries it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.datum.toString().toStdString());
        // Novák proposed, Dvořák's standing order may still pay under his own symbol.
        Navrzen(platby.VyhledejPlatce(predpisy, QStringLiteral("001006"), c.datum), c.najemnik,
                c.najemnik == ids.novak ? QStringLiteral("Var. symbol 001006 má jako vlastní i Dvořák Petr; platí-li pod ním trvalým příkazem, změňte nájemníka.") : QString());
    }
    // After the March run the payment pays Novák's March, not Dvořák's on byt 3.
    const int novak = InsertPredpis(ids.novak, QStringLiteral("202703"), 8000, 8000, QStringLiteral("001006"));
    const int dvorak = InsertPredpis(ids.dvorak, QStringLiteral("202703"), 9086.33, 9086.33, QStringLiteral("001007"),
                                     {{QStringLiteral("Pasport"), ids.byt3}});
    const int platba = Zaplat(platby.VyhledejPlatce(predpisy, QStringLiteral("001006"), QDate(2027, 2, 25)), 8000);
    EXPECT_EQ(KUhrade(novak), vb::Currency());
    EXPECT_EQ(KUhrade(dvorak), paymentstest::Kc(9086.33));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT NajemnikID FROM PrijatePlatby WHERE ID = %1;").arg(platba)).toInt(), ids.novak);
}

// Byt 1 and byt 3 both given 002002: Dvořák rents byt 1, Novák byt 3; each owes February, Novák
// January too.
TEST_F(SymbolTest, OneSymbolOnTwoRentedUnitsProposesNobodyAndNamesBoth)
{
    for (const int byt : {ids.byt1, ids.byt3})
        SymbolBytu(byt, QStringLiteral("002002"));
    Najem(ids.byt1, ids.dvorak, QDate(2025, 1, 1));
    Najem(ids.byt3, ids.novak, QDate(2025, 1, 1), QDate(2027, 3, 31));
    const QString oba = QStringLiteral("Var. symbol 002002 nese více jednotek pronajatých ke dni platby: Byt 1 (Dvořák Petr) a "
                                       "Byt 3 (Novák Jan). Nájemník není navržen, vyberte ho nebo předpis na záložce Nájemné.");
    const auto navrh = [&](const QDate& datum, int najemnik, int pasport) {
        return cPrijatePlatby::UpozorneniPredchozi(QStringLiteral("002002"), Navrhni(QStringLiteral("002002"), datum, najemnik, pasport));
    };
    EXPECT_EQ(navrh(QDate(2027, 2, 10), 0, 0), oba);   // nothing owed
    InsertPredpis(ids.novak, QStringLiteral("202701"), 7033, 7033, QStringLiteral("002002"), {{QStringLiteral("Pasport"), ids.byt3}});
    InsertPredpis(ids.novak, QStringLiteral("202702"), 7033, 7033, QStringLiteral("002002"), {{QStringLiteral("Pasport"), ids.byt3}});
    InsertPredpis(ids.dvorak, QStringLiteral("202702"), 7033, 7033, QStringLiteral("002002"));
    EXPECT_EQ(navrh(QDate(2027, 2, 10), 0, 0), oba);
    EXPECT_EQ(predpisy.Count(), 3) << "each of them to choose from";
    // Only one of them rented on the day: its tenant, with it; the other's debt named.
    EXPECT_TRUE(navrh(QDate(2027, 4, 10), ids.dvorak, ids.byt1).contains(QStringLiteral("dluží i Novák Jan: 2 předpisy")));
}

// Dvořák pays under his own symbol 9999, which no unit carries: he rented byt 1 until 31.12.2026
// and owes its December; Novák, whose own symbol is 8888, rents it from 1.2.2027.
TEST_F(SymbolTest, APaymentUnderAPersonsOwnSymbolStaysHisAfterHeLeftTheUnit)
{
    for (const auto& [najemnik, vs] : {std::pair{ids.dvorak, "9999"}, std::pair{ids.novak, "8888"}})
        passporttest::Execute(*connection, QStringLiteral("UPDATE Najemnici SET VariabilniSymbol = '%1' WHERE ID = %2;")
                                               .arg(QLatin1String(vs))
                                               .arg(najemnik));
    passporttest::InsertRow(*connection, QStringLiteral("Najemce"),
                            {{QStringLiteral("Pasport"), ids.byt1}, {QStringLiteral("Najemnik"), ids.dvorak},
                             {QStringLiteral("PlatiOd"), QDate(2025, 1, 1)}, {QStringLiteral("PlatiDo"), QDate(2026, 12, 31)}});
    passporttest::InsertRow(*connection, QStringLiteral("Najemce"),
                            {{QStringLiteral("Pasport"), ids.byt1}, {QStringLiteral("Najemnik"), ids.novak},
                             {QStringLiteral("PlatiOd"), QDate(2027, 2, 1)}});
    InsertPredpis(ids.dvorak, QStringLiteral("202612"), 5000, 5000, QStringLiteral("9999"));
    // While Novák rents the unit, and while it stands empty a few days before he moves in.
    for (const QDate& datum : {QDate(2027, 2, 10), QDate(2027, 1, 20)}) {
        SCOPED_TRACE(datum.toString().toStdString());
        const cPrijatePlatby::Platce platce = platby.VyhledejPlatce(predpisy, QStringLiteral("9999"), datum);
        EXPECT_EQ(platce.NajemnikID, ids.dvorak);
        EXPECT_EQ(platce.Pasport, ids.byt1);
        EXPECT_EQ(cPrijatePlatby::UpozorneniPredchozi(QStringLiteral("9999"), platce), QString());
    }
}

// Dvořák left on 31.12.2026 owing a settlement's result; the unit stands empty in January and
// February, and Novák moves in on 1.3.2027.
TEST_F(TenantChangeTest, OnADayTheUnitStandsEmptyTheNextTenantOrTheUnitAloneIsProposed)
{
    Vymena(QDate(2026, 12, 31), QDate(2027, 3, 1));
    const int vysledek = InsertPredpis(ids.dvorak, QStringLiteral("202604"), 3370, 3370, QStringLiteral("001006"),
                                       {{QStringLiteral("TypPredpisu"), 3}});
    const QString dluh = QStringLiteral("Pod var. symbolem 001006 dluží %1Dvořák Petr: 1 předpis (04/2026), celkem "
                                        "3\u00a0370,00 Kč; uhradí se, jen když %2 na záložce Nájemné.");
    const QString navrzen = QStringLiteral("Jednotka je ke dni platby volná; navržen je nájemník, jehož nájem začíná 1.3.2027. ")
        + dluh.arg(QStringLiteral("i "), QStringLiteral("změníte nájemníka a vyberete jej")) + u' ' + QStringLiteral("Var. symbol 001006 má jako vlastní i Dvořák Petr; platí-li pod ním trvalým příkazem, změňte nájemníka.");
    const QString nikdo = QStringLiteral("Jednotka je ke dni platby volná, nájemník není navržen. ")
        + dluh.arg(QString(), QStringLiteral("jej vyberete")) + QStringLiteral(" Od 1.3.2027 ji má v nájmu Novák Jan.");
    const int brezen = Navrhy({
        {false, QDate(2027, 2, 25), ids.novak, navrzen},   // a first rent paid ahead
        {false, QDate(2027, 1, 20), 0, nikdo},             // more than a month before: the clerk decides
        {false, QDate(2026, 12, 20), ids.dvorak,
         QStringLiteral("Var. symbol 001006 má jako vlastní i Novák Jan; platí-li pod ním trvalým příkazem, změňte nájemníka.")},
        // His March is no month of January's or the next: named as owed, not proposed.
        {true, QDate(2027, 1, 20), 0,
         QStringLiteral("Jednotka je ke dni platby volná, nájemník není navržen. Pod var. symbolem 001006 dluží nájemníci: "
                        "Dvořák Petr 1 předpis (04/2026) 3\u00a0370,00 Kč; Novák Jan 1 předpis (03/2027) 11\u00a0050,00 Kč; "
                        "celkem 14\u00a0420,00 Kč; uhradí se, jen když je vyberete na záložce Nájemné. Od 1.3.2027 ji má v "
                        "nájmu Novák Jan.")},
        {true, QDate(2027, 2, 25), ids.novak, navrzen},
    });
    Zaplat(platby.VyhledejPlatce(predpisy, QStringLiteral("001006"), QDate(2027, 2, 25)), 11050);
    EXPECT_EQ(KUhrade(brezen), vb::Currency());
    EXPECT_EQ(KUhrade(vysledek), paymentstest::Kc(3370));
}

// Byt 1 carries 001001; Novák's tenancy begins on 15.4.2018, and months of his there are
// prescribed, April 2018 and one of 2025.
TEST_F(SymbolTest, APaymentLongBeforeATenancyProposesTheUnitAlone)
{
    SymbolBytu(ids.byt1, QStringLiteral("001001"));
    Najem(ids.byt1, ids.novak, QDate(2018, 4, 15));
    for (const char* obdobi : {"201804", "202505"})
        InsertPredpis(ids.novak, QLatin1String(obdobi), 5000, 0, QStringLiteral("001001"));
    const struct {
        QDate datum;
        int najemnik;
    } cases[] = {
        {QDate(2018, 1, 1), 0},            // years before
        {QDate(2018, 2, 10), 0},           // April is no month of February's or the next
        {QDate(2018, 3, 10), ids.novak},   // his April is the next month
        {QDate(2018, 3, 20), ids.novak},   // within a month
    };
    for (const auto& c : cases)
        EXPECT_EQ(Navrhni(QStringLiteral("001001"), c.datum, c.najemnik, ids.byt1).Nastupce, ids.novak);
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

// Byt 1's rent is 6 838,00 a month. Dvořák's tenancy ends on Odchod, Novák's begins on Prichod;
// Novák's standing order pays his month before or after it is prescribed.
class FormerTenantTest : public TenantChangeTest {
protected:
    void SetUp() override
    {
        TenantChangeTest::SetUp();
        passporttest::InsertRow(*connection, QStringLiteral("Najemne"),
                                {{QStringLiteral("Pasport"), ids.byt1},
                                 {QStringLiteral("PlatiOd"), QDate(2025, 1, 1)},
                                 {QStringLiteral("Zakladni"), false},
                                 {QStringLiteral("Jednotkove"), false}});
        const int najemne = Scalar(QStringLiteral("SELECT Max(ID) FROM Najemne;")).toInt();
        passporttest::InsertRow(*connection, QStringLiteral("NajemneSlozky"),
                                {{QStringLiteral("Najemne"), najemne},
                                 {QStringLiteral("Nazev"), QStringLiteral("Nájemné")},
                                 {QStringLiteral("Poradi"), 1},
                                 {QStringLiteral("Castka"), 6838.0},
                                 {QStringLiteral("Jednotkove"), false},
                                 {QStringLiteral("VybaveniBytu"), false}});
    }
    int Mesic(int najemnik, const char* obdobi, double kUhrade, int typ = 1)
    {
        return InsertPredpis(najemnik, QLatin1String(obdobi), 6838, kUhrade, QStringLiteral("001006"),
                             {{QStringLiteral("TypPredpisu"), typ}});
    }
    cPrijatePlatby::Platce Navrh(const QDate& datum, double castka) { return NavrhCastky(QStringLiteral("001006"), datum, castka); }
};

// Dvořák owes only December, which is the unit's month; Novák pays 6 838,00 before his January
// is prescribed, then again after it is paid: his either way, Dvořák's debt named beside him,
// and the matching leaves Dvořák's December alone.
TEST_F(FormerTenantTest, ANewTenantsMonthlyPaymentIsHisThoughItEqualsTheFormerTenantsWholeDebt)
{
    Vymena();
    const int prosinec = Mesic(ids.dvorak, "202612", 6838);
    const QString shoda = QStringLiteral("Částka platby je i dluh bývalého nájemníka Dvořák Petr (celý dluh); patří-li platba "
                                         "jemu, změňte nájemníka.");
    cPrijatePlatby::Platce platce = Navrh(QDate(2027, 1, 25), 6838);
    EXPECT_EQ(platce.NajemnikID, ids.novak);
    EXPECT_EQ(platce.Pasport, ids.byt1);
    EXPECT_TRUE(platce.NajemceDne.isEmpty());
    EXPECT_TRUE(cPrijatePlatby::UpozorneniPredchozi(QStringLiteral("001006"), platce).contains(shoda))
        << cPrijatePlatby::UpozorneniPredchozi(QStringLiteral("001006"), platce).toStdString();
    Zaplat(platce, 6838);
    EXPECT_EQ(KUhrade(prosinec), paymentstest::Kc(6838));

    // His January paid: the next payment of the month's amount is his again.
    Mesic(ids.novak, "202701", 0);
    platce = Navrh(QDate(2027, 2, 20), 6838);
    EXPECT_EQ(platce.NajemnikID, ids.novak);
    Zaplat(platce, 6838);
    EXPECT_EQ(KUhrade(prosinec), paymentstest::Kc(6838));
}

// What the former tenant owes that makes him the payer, and where he is not: his whole debt,
// the notice's total beside a credit, his balance with it, or one prescription that is no month
// of the rent; one month of the rent among several, or what the tenant of the day pays monthly,
// stays with the tenant of the day.
TEST_F(FormerTenantTest, TheFormerTenantPaysOnlyHisWholeDebtOrAPrescriptionThatIsNoMonthOfTheRent)
{
    Vymena();
    Mesic(ids.dvorak, "202610", 6838);
    Mesic(ids.dvorak, "202611", 6838);
    InsertPredpis(ids.dvorak, QStringLiteral("202612"), 225.70, 225.70, QStringLiteral("001006"),
                  {{QStringLiteral("TypPredpisu"), 5}});   // a penalty
    InsertPredpis(ids.dvorak, QStringLiteral("202612"), -300, -300, QStringLiteral("001006"));   // his credit
    const struct {
        double castka;
        int najemnik;
    } cases[] = {
        {6838, ids.novak},                      // one month of the rent of two
        {225.70, ids.dvorak},                   // the penalty
        {13901.70, ids.dvorak},                 // the total the notice shows him
        {13601.70, ids.dvorak},                 // his balance with the credit
        {13676, ids.novak},                     // two months: nothing of his
        {5000, ids.novak},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.castka);
        const cPrijatePlatby::Platce platce = Navrh(QDate(2027, 1, 25), c.castka);
        EXPECT_EQ(platce.NajemnikID, c.najemnik);
        EXPECT_EQ(platce.Pasport, ids.byt1);
        EXPECT_TRUE(platce.ShodaByvaleho.isEmpty());
    }
    // The penalty's amount being one of Novák's prescriptions, both could own it: Novák stays.
    InsertPredpis(ids.novak, QStringLiteral("202701"), 225.70, 0, QStringLiteral("001006"), {{QStringLiteral("TypPredpisu"), 4}});
    const cPrijatePlatby::Platce oba = Navrh(QDate(2027, 1, 25), 225.70);
    EXPECT_EQ(oba.NajemnikID, ids.novak);
    EXPECT_EQ(oba.ShodaByvaleho, QStringLiteral("Dvořák Petr (předpis 12/2026)"));
}

// Byt 1 stands empty in January: Dvořák left on 31.12.2026, Novák moves in on 1.2.2027. Dvořák's
// payment of his whole debt is his on the empty day as after Novák moved in; the month's amount
// stays the next tenant's.
TEST_F(FormerTenantTest, OnADayTheUnitStandsEmptyTheFormerTenantsWholeDebtIsHis)
{
    Vymena(QDate(2026, 12, 31), QDate(2027, 2, 1));
    Mesic(ids.dvorak, "202611", 0);
    InsertPredpis(ids.dvorak, QStringLiteral("202612"), 4403.10, 4403.10, QStringLiteral("001006"));
    for (const QDate& datum : {QDate(2027, 1, 20), QDate(2027, 2, 20)}) {
        SCOPED_TRACE(datum.toString().toStdString());
        const cPrijatePlatby::Platce platce = Navrh(datum, 4403.10);
        EXPECT_EQ(platce.NajemnikID, ids.dvorak);
        EXPECT_EQ(platce.Pasport, ids.byt1);
        EXPECT_TRUE(cPrijatePlatby::UpozorneniPredchozi(QStringLiteral("001006"), platce)
                        .startsWith(QStringLiteral("Částka platby je právě to, co pod var. symbolem 001006 dluží bývalý nájemník "
                                                   "Dvořák Petr; navržen je on")))
            << cPrijatePlatby::UpozorneniPredchozi(QStringLiteral("001006"), platce).toStdString();
    }
    EXPECT_EQ(Navrh(QDate(2027, 1, 20), 6838).NajemnikID, ids.novak);
}

// Byt 1 and byt 3 both carry 001014 and Novák rents both: she pays, with the unit of the
// prescription the amount pays; with none, or both, no unit is proposed and both are named.
TEST_F(SymbolTest, OneTenantOfTwoUnitsOnOneSymbolIsThePayer)
{
    for (const int byt : {ids.byt1, ids.byt3})
        SymbolBytu(byt, QStringLiteral("001014"));
    Najem(ids.byt1, ids.novak, QDate(2025, 1, 1));
    Najem(ids.byt3, ids.novak, QDate(2025, 1, 1));
    InsertPredpis(ids.novak, QStringLiteral("202612"), 6772, 6772, QStringLiteral("001014"));
    InsertPredpis(ids.novak, QStringLiteral("202612"), 5000, 5000, QStringLiteral("001014"), {{QStringLiteral("Pasport"), ids.byt3}});
    const struct {
        double castka;
        int pasport;
    } cases[] = {{6772, ids.byt1}, {5000, ids.byt3}, {100, 0}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.castka);
        const cPrijatePlatby::Platce platce = NavrhCastky(QStringLiteral("001014"), QDate(2027, 1, 10), c.castka);
        EXPECT_EQ(platce.NajemnikID, ids.novak);
        EXPECT_EQ(platce.Pasport, c.pasport);
        EXPECT_TRUE(platce.Sporne.isEmpty());
        const QString upozorneni = cPrijatePlatby::UpozorneniPredchozi(QStringLiteral("001014"), platce);
        EXPECT_EQ(upozorneni.isEmpty(), c.pasport != 0) << upozorneni.toStdString();
        if (c.pasport == 0) {
            EXPECT_EQ(upozorneni, QStringLiteral("Var. symbol 001014 nese více jednotek, které má ke dni platby v nájmu Novák Jan: "
                                                 "Byt 1 a Byt 3. Jednotka není navržena, vyberte předpis na záložce Nájemné."));
        }
    }
}

// A one-day record of another person inside the open tenancy: the payment of that day is the
// one-day tenant's, one of any other day the open tenant's.
TEST_F(TenantChangeTest, AOneDayRecordInsideTheTenancyTakesOnlyItsDaysPayment)
{
    Najem(ids.byt1, ids.dvorak, QDate(2025, 1, 1));
    Najem(ids.byt1, ids.novak, QDate(2026, 3, 15), QDate(2026, 3, 15));
    for (const auto& [datum, najemnik] : {std::pair{QDate(2026, 3, 14), ids.dvorak}, std::pair{QDate(2026, 3, 15), ids.novak},
                                          std::pair{QDate(2026, 3, 16), ids.dvorak}, std::pair{QDate(2026, 12, 31), ids.dvorak}}) {
        SCOPED_TRACE(datum.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(platby.NajemceKeDni({ids.byt1}, datum), std::make_pair(ids.byt1, najemnik));
        EXPECT_EQ(platby.VyhledejPlatce(predpisy, QStringLiteral("001006"), datum).NajemnikID, najemnik);
    }
}
