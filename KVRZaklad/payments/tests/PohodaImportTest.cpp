// Payments recorded in Pohoda read back into the agenda: which are listed and in what state,
// the choice among candidates, and what is written (payments, links, amounts still due).
#include "KVRZaklad/payments/cPohodaUhrady.h"
#include "KVRZaklad/payments/cPrijatePlatby.h"
#include "KVRZaklad/payments/tests/PaymentsFixture.h"
#include "KVRZaklad/prescriptions/cPredpisy.h"
#include "KVRdata/access/AdoConnection.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/jet/Database.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbDate.h"
#include "platform/core/vberror/VbError.h"
#include "platform/testsupport/TestHome.h"
#include "tools/kvrfixtures/lib/AccountingFixtures.h"

#include <QDate>
#include <QDir>
#include <QFile>

#include <functional>
#include <tuple>
#include <sqlite3.h>

using paymentstest::Kc;
using paymentstest::M;

namespace {

struct PohodaPayment {
    int id = 0;
    QDate datum;
    int invoice = 0;   // FA.ID, 0 for none
    QString varSym;
    double castka = 0;
    QString cisloU = QStringLiteral("BV-1");
    int relAgU = 27;
};

class PohodaImportTest : public paymentstest::PaymentsTest {
protected:
    void SetUp() override
    {
        PaymentsTest::SetUp();
        const QString file = kvrtest::path(QStringLiteral("Pohoda.mdb"));
        ASSERT_TRUE(kvrfixtures::WritePohodaDatabase(file));
        pohoda = std::make_shared<cConnection>();
        pohoda->setFileName(file);
        ASSERT_TRUE(pohoda->Connection());
        uhrady.setConnection(pohoda);
        uhrady.Predpisy().setConnection(connection);
        uhrady.PrijatePlatby().setConnection(connection);
        // Keys in another letter case than Pohoda keeps them.
        novakGuid = QStringLiteral("0A1B2C3D4E5F60718293A4B5C6D7E8F9");
        dvorakGuid = QStringLiteral("1A1B2C3D4E5F60718293A4B5C6D7E8F9");
        passporttest::Execute(*connection, QStringLiteral("UPDATE Najemnici SET RowGUID='%1' WHERE ID=%2;").arg(novakGuid.toLower()).arg(ids.novak));
        passporttest::Execute(*connection, QStringLiteral("UPDATE Najemnici SET RowGUID='%1' WHERE ID=%2;").arg(dvorakGuid).arg(ids.dvorak));
        uhrady.InitStatus.Connect([this](int count) { events << QStringLiteral("Init %1").arg(count); });
        uhrady.UpdateStatus.Connect([this]() { ++steps; });
        uhrady.DataLoad.Connect([this]() { events << QStringLiteral("DataLoad"); });
        uhrady.Cleared.Connect([this]() { events << QStringLiteral("Cleared"); });
        uhrady.ItemChanged.Connect([this](const cPohodaUhrady::ItemPtr& item) { events << QStringLiteral("Changed ") + item->VarSymH(); });
    }
    void Pohoda(const QString& sql) { passporttest::Execute(*pohoda, sql); }
    // An invoice of the address-book row of the person's key (none for an empty key).
    int Invoice(int id, const QDate& datum, const QString& firma, const QString& ioID)
    {
        int ad = 0;
        if (!ioID.isEmpty()) {
            ad = id + 100;
            Pohoda(QStringLiteral("INSERT INTO AD (ID, IoID, Firma) VALUES (%1, '%2', '%3');").arg(ad).arg(ioID, firma));
        }
        // Filed under the contract of its month, as the invoice export files them.
        Pohoda(QStringLiteral("INSERT INTO FA (ID, Datum, Firma, RefAD, CisloZAK) VALUES (%1, #%2#, '%3', %4, 'KVR%5');")
                   .arg(id).arg(datum.toString(QStringLiteral("MM/dd/yyyy")), firma).arg(ad).arg(datum.toString(QStringLiteral("yyyyMM"))));
        return id;
    }
    void Payment(const PohodaPayment& p)
    {
        Pohoda(QStringLiteral("INSERT INTO Uhrady (ID, DatumU, RelAgH, RelIDH, RelAgU, RelIDU, CisloH, VarSymH, CisloU, KcU, "
                              "BZavaz, Pozn) VALUES (%1, #%2#, 18, %3, %4, 7, 'NA0001', '%5', '%6', %7, False, 'pozn %1');")
                   .arg(p.id)
                   .arg(p.datum.toString(QStringLiteral("MM/dd/yyyy")))
                   .arg(p.invoice)
                   .arg(p.relAgU)
                   .arg(p.varSym, p.cisloU)
                   .arg(p.castka, 0, 'g', 15));
    }
    int Predpis(int najemnik, const QString& obdobi, double due, const QString& vs, int pohodaFA)
    {
        QVariantMap more{{QStringLiteral("TypPredpisu"), 1}};
        if (pohodaFA != 0)
            more.insert(QStringLiteral("PohodaFA"), pohodaFA);
        return InsertPredpis(najemnik, obdobi, due, due, vs, more);
    }
    // The listed payments as "state VS period object".
    QStringList Listed() const
    {
        QStringList rows;
        for (const auto& item : uhrady.Items())
            rows << QStringLiteral("%1 %2 %3 %4 %5")
                        .arg(cPohodaUhradyItem::StavText(item->Stav()), item->VarSymH(), item->Obdobi())
                        .arg(item->Predpisy().Count())
                        .arg(item->Objekt() == QStringLiteral("?") ? QStringLiteral("?") : QStringLiteral("obj"));
        return rows;
    }
    QString Key(const cPohodaUhrady::ItemPtr& item, int predpis) const
    {
        const auto found = item->Predpisy().FindItem(predpis);
        return found ? found->Key() : QStringLiteral("ID%1").arg(predpis);
    }
    cPohodaUhrady::ItemPtr ByVS(const QString& vs) const
    {
        for (const auto& item : uhrady.Items())
            if (item->VarSymH() == vs)
                return item;
        return nullptr;
    }

    // The usual month: one payment of each state, one imported before, one of another kind.
    void Month()
    {
        pOK = Predpis(ids.novak, M, 1000, QStringLiteral("0000010326"), Invoice(1, QDate(2026, 3, 1), QStringLiteral("Novák"), novakGuid));
        pVyssi = Predpis(ids.dvorak, M, 500, QStringLiteral("0000020326"), Invoice(2, QDate(2026, 3, 1), QStringLiteral("Dvořák"), dvorakGuid));
        Invoice(3, QDate(2026, 3, 1), QStringLiteral("Novák"), novakGuid);
        pVice1 = Predpis(ids.novak, QStringLiteral("202601"), 700, QStringLiteral("77"), 0);
        pVice2 = Predpis(ids.novak, QStringLiteral("202602"), 700, QStringLiteral("77"), 0);
        Predpis(ids.dvorak, QStringLiteral("202602"), 700, QStringLiteral("77"), 0);   // another payer's
        Payment({11, QDate(2026, 3, 10), 1, QStringLiteral("0000010326"), 1000, QStringLiteral("BV-0000011-2026")});
        Payment({12, QDate(2026, 3, 11), 2, QStringLiteral("0000020326"), 500.01});
        Payment({13, QDate(2026, 3, 12), 3, QStringLiteral("77"), 650});
        Payment({14, QDate(2026, 3, 9), 999, QStringLiteral("NIKDO-NEPLATI-12"), 42});
        Payment({15, QDate(2026, 3, 13), 1, QStringLiteral("0000010326"), 10});
        Payment({16, QDate(2026, 3, 14), 1, QStringLiteral("0000010326"), 10, QStringLiteral("X"), 30});
        InsertRow(QStringLiteral("PrijatePlatby"), {{QStringLiteral("Castka"), 10}, {QStringLiteral("PohodaUhrada"), 15}});
    }
    void InsertRow(const QString& table, const QVariantMap& values) { passporttest::InsertRow(*connection, table, values); }
    // Byt 1 passes from Dvořák (until 10.1.2027) to Novák (from 20.1.2027).
    void TenantChange()
    {
        for (const auto& [najemnik, od, doKdy] : {std::tuple{ids.dvorak, QDate(2025, 1, 1), QVariant(QDate(2027, 1, 10))},
                                                 std::tuple{ids.novak, QDate(2027, 1, 20), QVariant()}})
            InsertRow(QStringLiteral("Najemce"), {{QStringLiteral("Pasport"), ids.byt1},
                                                   {QStringLiteral("Najemnik"), najemnik},
                                                   {QStringLiteral("PlatiOd"), od},
                                                   {QStringLiteral("PlatiDo"), doKdy}});
    }
    QHash<int, cPohodaUhrady::ItemPtr> ByID() const
    {
        QHash<int, cPohodaUhrady::ItemPtr> byID;
        for (const auto& item : uhrady.Items())
            byID.insert(item->ID(), item);
        return byID;
    }

    std::shared_ptr<cConnection> pohoda;
    cPohodaUhrady uhrady;
    QString novakGuid;
    QString dvorakGuid;
    QStringList events;
    int steps = 0;
    int pOK = 0, pVyssi = 0, pVice1 = 0, pVice2 = 0;
};

TEST_F(PohodaImportTest, LoadListsTheNewPaymentsWithTheirStates)
{
    Month();
    ASSERT_TRUE(uhrady.LoadData());
    const QStringList expected = {
        QStringLiteral("Žádný předpis NIKDO-NEPLATI-12  0 ?"),
        QStringLiteral("OK 0000010326 202603 1 obj"),
        QStringLiteral("Vyšší úhrada 0000020326 202603 1 obj"),
        QStringLiteral("Více předpisů 77 202603 2 ?"),
    };
    EXPECT_EQ(Listed(), expected);
    EXPECT_EQ(events, (QStringList {QStringLiteral("Cleared"), QStringLiteral("Init 5"), QStringLiteral("DataLoad")}));
    EXPECT_EQ(steps, 5);   // the one imported before counts too
    const auto ok = ByVS(QStringLiteral("0000010326"));
    EXPECT_EQ(ok->PREDPIS(), pOK);
    EXPECT_EQ(ok->KcU(), Kc(1000));
    EXPECT_EQ(ok->FA_Firma(), QStringLiteral("Novák"));
    EXPECT_EQ(ok->IoID(), novakGuid);
    const auto none = ByVS(QStringLiteral("NIKDO-NEPLATI-12"));
    EXPECT_TRUE(none->FADatum().isNull());
    EXPECT_TRUE(none->FA_Firma().isEmpty());
    EXPECT_EQ(none->PREDPIS(), 0);

    // A second reading lists the same payments once.
    events.clear();
    ASSERT_TRUE(uhrady.LoadData());
    EXPECT_EQ(Listed(), expected);
}

TEST_F(PohodaImportTest, ChoosingACandidateBringsItsPeriodAndState)
{
    Month();
    ASSERT_TRUE(uhrady.LoadData());
    const auto vice = ByVS(QStringLiteral("77"));
    uhrady.PriradPredpis(vice->Key(), Key(vice, pVice2));
    EXPECT_EQ(vice->Stav(), kvrPohodaUhrada_OK);
    EXPECT_EQ(vice->PREDPIS(), pVice2);
    EXPECT_EQ(vice->Obdobi(), QStringLiteral("202602"));
    EXPECT_NE(vice->Objekt(), QStringLiteral("?"));
    EXPECT_TRUE(events.contains(QStringLiteral("Changed 77")));
    EXPECT_THROW(uhrady.PriradPredpis(vice->Key(), QStringLiteral("ID999999")), vb::VbError);
    EXPECT_THROW(uhrady.PriradPredpis(QStringLiteral("Gnone"), Key(vice, pVice1)), vb::VbError);
}

// A symbol that passed from tenant to tenant, paid without the payer's key: the payer is whoever
// rented the unit on the day of the payment; the former tenant's debt is listed beside his for
// the clerk, and the row is not ticked by itself.
TEST_F(PohodaImportTest, UnderASymbolOfTwoTenantsThePaymentIsTheTenantsOfItsDay)
{
    TenantChange();
    const int rijen = Predpis(ids.dvorak, QStringLiteral("202610"), 6993, QStringLiteral("001006"), 0);
    const int leden = Predpis(ids.novak, QStringLiteral("202701"), 6993, QStringLiteral("001006"), 0);
    Invoice(5, QDate(2027, 1, 1), QStringLiteral("Bez adresy"), QString());
    Payment({21, QDate(2027, 1, 25), 5, QStringLiteral("001006"), 6993, QStringLiteral("BV-21")});
    Payment({22, QDate(2027, 1, 5), 5, QStringLiteral("001006"), 6993, QStringLiteral("BV-22")});
    ASSERT_TRUE(uhrady.LoadData());
    const QHash<int, cPohodaUhrady::ItemPtr> byID = ByID();
    ASSERT_TRUE(byID.value(21) && byID.value(22));
    for (const auto& [id, najemnik] : {std::pair{21, ids.novak}, std::pair{22, ids.dvorak}}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(byID.value(id)->Stav(), kvrPohodaUhrada_VicePredpisu);
        EXPECT_EQ(byID.value(id)->NajemnikID(), najemnik);
        EXPECT_EQ(byID.value(id)->PREDPIS(), 0);
        EXPECT_EQ(byID.value(id)->Predpisy().Count(), 2);
        EXPECT_TRUE(byID.value(id)->Predpisy().FindItem(leden) && byID.value(id)->Predpisy().FindItem(rijen));
    }
}

// The former tenant paying exactly his debt under the unit's symbol, as the closing's letter
// tells him, is the payer: his prescription is listed with the tenant of the day's, and the row
// is left for the clerk; paying what only he owes, his prescription alone, ready to store.
TEST_F(PohodaImportTest, AFormerTenantPayingExactlyHisDebtUnderTheUnitsSymbolIsThePayer)
{
    TenantChange();
    const int vysledek = Predpis(ids.dvorak, QStringLiteral("202612"), 8129.43, QStringLiteral("001006"), 0);
    passporttest::Execute(*connection, QStringLiteral("UPDATE Predpisy SET TypPredpisu = 3 WHERE ID = %1;").arg(vysledek));
    const int brezen = Predpis(ids.novak, QStringLiteral("202703"), 11050, QStringLiteral("001006"), 0);
    Invoice(5, QDate(2027, 1, 1), QStringLiteral("Bez adresy"), QString());
    Payment({41, QDate(2027, 5, 10), 5, QStringLiteral("001006"), 8129.43, QStringLiteral("BV-41")});
    ASSERT_TRUE(uhrady.LoadData());
    auto item = ByID().value(41);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->NajemnikID(), ids.dvorak);
    EXPECT_EQ(item->PasportID(), ids.byt1);
    EXPECT_EQ(item->Stav(), kvrPohodaUhrada_VicePredpisu);
    EXPECT_EQ(item->Predpisy().Count(), 2);
    EXPECT_TRUE(item->Predpisy().FindItem(vysledek) && item->Predpisy().FindItem(brezen));

    passporttest::Execute(*connection, QStringLiteral("UPDATE Predpisy SET KUhrade = 0 WHERE ID = %1;").arg(brezen));
    ASSERT_TRUE(uhrady.LoadData());
    item = ByID().value(41);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Stav(), kvrPohodaUhrada_OK);
    EXPECT_EQ(item->PREDPIS(), vysledek);
    item->setChecked(true);
    ASSERT_TRUE(uhrady.VytvorUhrady());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT NajemnikID FROM PrijatePlatby WHERE PohodaUhrada=41;")).toInt(), ids.dvorak);
    EXPECT_EQ(KUhrade(vysledek), vb::Currency());
}

// Byt 1's rent is 6 838,00; Dvořák owes only December. Novák's 6 838,00 of 25.1.2027, before his
// January is prescribed, could be either's: the row is left to the clerk with both payers'
// prescriptions, and stored unchosen it is Novák's, linked to nothing.
TEST_F(PohodaImportTest, ANewTenantsMonthlyPaymentEqualToTheFormerTenantsDebtIsLeftToTheClerk)
{
    TenantChange();
    InsertRow(QStringLiteral("Najemne"), {{QStringLiteral("Pasport"), ids.byt1},
                                          {QStringLiteral("PlatiOd"), QDate(2025, 1, 1)},
                                          {QStringLiteral("Zakladni"), false},
                                          {QStringLiteral("Jednotkove"), false}});
    InsertRow(QStringLiteral("NajemneSlozky"), {{QStringLiteral("Najemne"), Scalar(QStringLiteral("SELECT Max(ID) FROM Najemne;"))},
                                                {QStringLiteral("Nazev"), QStringLiteral("Nájemné")},
                                                {QStringLiteral("Poradi"), 1},
                                                {QStringLiteral("Castka"), 6838.0},
                                                {QStringLiteral("Jednotkove"), false},
                                                {QStringLiteral("VybaveniBytu"), false}});
    SymbolBytu(ids.byt1, QStringLiteral("001006"));
    const int prosinec = Predpis(ids.dvorak, QStringLiteral("202612"), 6838, QStringLiteral("001006"), 0);
    Invoice(5, QDate(2027, 1, 1), QStringLiteral("Bez adresy"), QString());
    Payment({31, QDate(2027, 1, 25), 5, QStringLiteral("001006"), 6838, QStringLiteral("BV-31")});
    ASSERT_TRUE(uhrady.LoadData());
    const auto item = ByID().value(31);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Stav(), kvrPohodaUhrada_VicePredpisu);
    EXPECT_EQ(item->PREDPIS(), 0);
    EXPECT_EQ(item->NajemnikID(), ids.novak);
    EXPECT_TRUE(item->Predpisy().FindItem(prosinec));
    item->setChecked(true);
    ASSERT_TRUE(uhrady.VytvorUhrady());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT NajemnikID FROM PrijatePlatby WHERE PohodaUhrada=31;")).toInt(), ids.novak);
    EXPECT_EQ(Count(QStringLiteral("PredpisyPlatby")), 0);
    EXPECT_EQ(KUhrade(prosinec), Kc(6838));
}

// Two payments of one invoice in one run: the first pays it, the second finds nothing more due
// and is "vyšší úhrada", stored with payer and unit but linked to nothing, as in a later run.
TEST_F(PohodaImportTest, TwoPaymentsOfOneInvoiceInOneRunOweNoMoreThanTheInvoice)
{
    const int prosinec = Predpis(ids.novak, QStringLiteral("202612"), 6772, QStringLiteral("001014"),
                                 Invoice(7, QDate(2026, 12, 1), QStringLiteral("Novák"), novakGuid));
    Payment({51, QDate(2027, 1, 10), 7, QStringLiteral("001014"), 6772, QStringLiteral("BV-51")});
    Payment({52, QDate(2027, 1, 12), 7, QStringLiteral("001014"), 6772, QStringLiteral("BV-52")});
    ASSERT_TRUE(uhrady.LoadData());
    const auto byID = ByID();
    ASSERT_TRUE(byID.value(51) && byID.value(52));
    EXPECT_EQ(byID.value(51)->Stav(), kvrPohodaUhrada_OK);
    EXPECT_EQ(byID.value(52)->Stav(), kvrPohodaUhrada_VyssiUhrada);
    for (const auto& item : byID)
        item->setChecked(true);
    ASSERT_TRUE(uhrady.VytvorUhrady());
    EXPECT_EQ(KUhrade(prosinec), vb::Currency());
    EXPECT_EQ(Count(QStringLiteral("PredpisyPlatby")), 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT PredpisID FROM PrijatePlatby WHERE PohodaUhrada=51;")).toInt(), prosinec);
    const QString druha = QStringLiteral(" FROM PrijatePlatby WHERE PohodaUhrada=52;");
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Nz(PredpisID, 0)") + druha).toInt(), 0);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT NajemnikID") + druha).toInt(), ids.novak);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT PasportID") + druha).toInt(), ids.byt1);
}

// Novák rents byt 1 and byt 3, both on 001014: a payment of neither prescription alone is hers,
// stored with her and without a unit; one of the byt 3 prescription's amount goes on it.
TEST_F(PohodaImportTest, OneTenantOfTwoUnitsOnOneSymbolIsThePayer)
{
    for (const int byt : {ids.byt1, ids.byt3}) {
        SymbolBytu(byt, QStringLiteral("001014"));
        InsertRow(QStringLiteral("Najemce"), {{QStringLiteral("Pasport"), byt},
                                              {QStringLiteral("Najemnik"), ids.novak},
                                              {QStringLiteral("PlatiOd"), QDate(2025, 1, 1)}});
    }
    Predpis(ids.novak, QStringLiteral("202612"), 6772, QStringLiteral("001014"), 0);
    const int byt3 = InsertPredpis(ids.novak, QStringLiteral("202612"), 5000, 5000, QStringLiteral("001014"),
                                   {{QStringLiteral("Pasport"), ids.byt3}, {QStringLiteral("TypPredpisu"), 1}});
    Invoice(5, QDate(2027, 1, 1), QStringLiteral("Bez adresy"), QString());
    Payment({61, QDate(2027, 1, 10), 5, QStringLiteral("001014"), 100, QStringLiteral("BV-61")});
    Payment({62, QDate(2027, 1, 11), 5, QStringLiteral("001014"), 5000, QStringLiteral("BV-62")});
    ASSERT_TRUE(uhrady.LoadData());
    const auto byID = ByID();
    ASSERT_TRUE(byID.value(61) && byID.value(62));
    EXPECT_EQ(byID.value(61)->NajemnikID(), ids.novak);
    EXPECT_EQ(byID.value(61)->Stav(), kvrPohodaUhrada_VicePredpisu);
    EXPECT_EQ(byID.value(62)->Stav(), kvrPohodaUhrada_OK);
    EXPECT_EQ(byID.value(62)->PREDPIS(), byt3);
    for (const auto& item : byID)
        item->setChecked(true);
    ASSERT_TRUE(uhrady.VytvorUhrady());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT NajemnikID FROM PrijatePlatby WHERE PohodaUhrada=61;")).toInt(), ids.novak);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Nz(PasportID, 0) FROM PrijatePlatby WHERE PohodaUhrada=61;")).toInt(), 0);
    EXPECT_EQ(KUhrade(byt3), vb::Currency());
}

// The 2027 file numbers its rows and invoices from 1 again. Row 3 of the 2026 file was imported;
// row 3 of the 2027 file is another payment and is listed. The 2027 file's invoice 51 is not
// Novák's November 2026, invoice 51 of the 2026 file: its payment is not put on it.
TEST_F(PohodaImportTest, APohodaRowAndInvoiceAreKnownByTheirFilesYearWithTheirID)
{
    InsertRow(QStringLiteral("PrijatePlatby"), {{QStringLiteral("Castka"), 6838},
                                                {QStringLiteral("Datum"), QDate(2026, 1, 15)},
                                                {QStringLiteral("PohodaUhrada"), 3}});
    const int listopad = Predpis(ids.novak, QStringLiteral("202611"), 6838, QStringLiteral("001006"), 51);
    Invoice(51, QDate(2027, 1, 1), QStringLiteral("Třetí strana"), QString());
    Payment({3, QDate(2027, 1, 15), 0, QStringLiteral("001099"), 7826, QStringLiteral("BV-3")});
    Payment({4, QDate(2027, 1, 16), 51, QStringLiteral("002051"), 5000, QStringLiteral("BV-4")});
    ASSERT_TRUE(uhrady.LoadData());
    const auto byID = ByID();
    ASSERT_TRUE(byID.value(3)) << "row 3 of the 2027 file is listed";
    const auto treti = byID.value(4);
    ASSERT_TRUE(treti);
    EXPECT_FALSE(treti->Predpisy().FindItem(listopad));
    EXPECT_EQ(treti->PREDPIS(), 0);
    treti->setChecked(true);
    ASSERT_TRUE(uhrady.VytvorUhrady());
    EXPECT_EQ(KUhrade(listopad), Kc(6838));
    EXPECT_EQ(Count(QStringLiteral("PredpisyPlatby")), 0);
    // Imported, the 2027 row is known: the next run lists it no more, nor the 2026 one.
    ASSERT_TRUE(uhrady.LoadData());
    EXPECT_FALSE(ByID().value(4));
    EXPECT_TRUE(ByID().value(3));
}

// Paid without the payer's key while only the former tenant owes under the symbol: the payment
// is whoever rents the unit that day, or moves in within a month, and is stored as his with the
// unit, not put on the former tenant's debt.
TEST_F(PohodaImportTest, TheSymbolsPaymentIsTheTenantsOfItsDayThoughOnlyTheFormerTenantOwes)
{
    TenantChange();
    const int rijen = Predpis(ids.dvorak, QStringLiteral("202610"), 6993, QStringLiteral("001006"), 0);
    Invoice(5, QDate(2027, 1, 1), QStringLiteral("Bez adresy"), QString());
    // Not his debt's amount: a former tenant paying exactly what he owes is his payer.
    Payment({21, QDate(2027, 1, 25), 5, QStringLiteral("001006"), 6000, QStringLiteral("BV-21")});
    Payment({22, QDate(2027, 1, 5), 5, QStringLiteral("001006"), 6993, QStringLiteral("BV-22")});
    // On the empty day too; a payment of his whole debt would be his there (see the card's rule).
    Payment({23, QDate(2027, 1, 15), 5, QStringLiteral("001006"), 6500, QStringLiteral("BV-23")});
    ASSERT_TRUE(uhrady.LoadData());
    const QHash<int, cPohodaUhrady::ItemPtr> byID = ByID();
    const struct {
        int id;
        int stav;
        int predpis;
        int najemnik;
        const char* objekt;
    } cases[] = {
        // The former tenant's debt listed for the clerk, the row left unchosen.
        {21, kvrPohodaUhrada_VicePredpisu, 0, ids.novak, nullptr},
        {22, kvrPohodaUhrada_OK, rijen, ids.dvorak, nullptr},
        {23, kvrPohodaUhrada_VicePredpisu, 0, ids.novak, nullptr},   // the unit empty, he moves in within a month
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const auto item = byID.value(c.id);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->Stav(), c.stav);
        EXPECT_EQ(item->PREDPIS(), c.predpis);
        if (c.objekt) {
            EXPECT_EQ(item->Objekt(), QString::fromUtf8(c.objekt));
        }
        item->setChecked(true);
    }
    ASSERT_TRUE(uhrady.VytvorUhrady());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const QString where = QStringLiteral(" FROM PrijatePlatby WHERE PohodaUhrada=%1;").arg(c.id);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT NajemnikID") + where).toInt(), c.najemnik);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT PasportID") + where).toInt(), ids.byt1);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT PredpisID") + where).toInt(), c.predpis);
    }
    EXPECT_EQ(Count(QStringLiteral("PredpisyPlatby")), 1);
    EXPECT_EQ(KUhrade(rijen), vb::Currency());
}

// Ticked and stored without a choice among several prescriptions, a payment keeps the payer its
// key or its symbol gives and his unit, linked to none of them.
TEST_F(PohodaImportTest, APaymentOfSeveralCandidatesStoredWithoutAChoiceKeepsItsPayerAndUnit)
{
    Month();
    TenantChange();
    Predpis(ids.novak, QStringLiteral("202701"), 6993, QStringLiteral("001006"), 0);
    Predpis(ids.novak, QStringLiteral("202702"), 6993, QStringLiteral("001006"), 0);
    Invoice(5, QDate(2027, 1, 1), QStringLiteral("Bez adresy"), QString());
    Payment({21, QDate(2027, 1, 25), 5, QStringLiteral("001006"), 5000, QStringLiteral("BV-21")});
    ASSERT_TRUE(uhrady.LoadData());
    const QHash<int, cPohodaUhrady::ItemPtr> byID = ByID();
    for (const int id : {13, 21}) {
        ASSERT_TRUE(byID.value(id));
        EXPECT_EQ(byID.value(id)->Stav(), kvrPohodaUhrada_VicePredpisu) << id;
        byID.value(id)->setChecked(true);
    }

    ASSERT_TRUE(uhrady.VytvorUhrady());

    for (const int id : {13, 21}) {
        SCOPED_TRACE(id);
        const QString where = QStringLiteral(" FROM PrijatePlatby WHERE PohodaUhrada=%1;").arg(id);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT NajemnikID") + where).toInt(), ids.novak);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT PasportID") + where).toInt(), ids.byt1);
        EXPECT_TRUE(Scalar(QStringLiteral("SELECT PredpisID") + where).isNull());
    }
    EXPECT_EQ(Count(QStringLiteral("PredpisyPlatby")), 0);
}

// Paid without the payer's key under symbols of the units as the card proposes: byt 1 (001006)
// rented by Novák though Dvořák, who rents byt 3, keeps 001006 as his own; byt 2 and byt 3 both
// given 002002 and rented, each with a February owed.
TEST_F(PohodaImportTest, TheImportProposesAsTheCardByTheUnitsCarryingTheSymbol)
{
    SymbolBytu(ids.byt1, QStringLiteral("001006"));
    for (const int byt : {ids.byt2, ids.byt3})
        SymbolBytu(byt, QStringLiteral("002002"));
    passporttest::Execute(*connection, QStringLiteral("UPDATE Najemnici SET VariabilniSymbol = '001006' WHERE ID = %1;").arg(ids.dvorak));
    Najem(ids.byt1, ids.novak, QDate(2027, 2, 1));
    Najem(ids.byt2, ids.novak, QDate(2025, 1, 1));
    Najem(ids.byt3, ids.dvorak, QDate(2025, 1, 1));
    const int unor2 = Predpis(ids.novak, QStringLiteral("202702"), 7033, QStringLiteral("002002"), 0);
    passporttest::Execute(*connection, QStringLiteral("UPDATE Predpisy SET Pasport = %1 WHERE ID = %2;").arg(ids.byt2).arg(unor2));
    const int unor3 = Predpis(ids.dvorak, QStringLiteral("202702"), 7033, QStringLiteral("002002"), 0);
    passporttest::Execute(*connection, QStringLiteral("UPDATE Predpisy SET Pasport = %1 WHERE ID = %2;").arg(ids.byt3).arg(unor3));
    Invoice(5, QDate(2027, 2, 1), QStringLiteral("Bez adresy"), QString());
    Payment({31, QDate(2027, 2, 25), 5, QStringLiteral("001006"), 8000, QStringLiteral("BV-31")});
    Payment({32, QDate(2027, 2, 10), 5, QStringLiteral("002002"), 7033, QStringLiteral("BV-32")});
    ASSERT_TRUE(uhrady.LoadData());
    const QHash<int, cPohodaUhrady::ItemPtr> byID = ByID();
    ASSERT_TRUE(byID.value(31) && byID.value(32));
    EXPECT_EQ(byID.value(31)->NajemnikID(), ids.novak);
    EXPECT_EQ(byID.value(31)->PasportID(), ids.byt1);
    // Nobody proposed: both Februaries for the clerk to choose.
    const auto oba = byID.value(32);
    EXPECT_EQ(oba->Stav(), kvrPohodaUhrada_VicePredpisu);
    EXPECT_EQ(oba->Predpisy().Count(), 2);
    EXPECT_EQ(oba->PREDPIS(), 0);
    EXPECT_EQ(oba->NajemnikID(), 0);
    EXPECT_EQ(oba->PasportID(), 0);
}

// A payment under Novák's own symbol, which no unit carries and no prescription bears, lists what
// the card lists: his prescriptions owed, which carry his unit's symbol; with his key or without.
TEST_F(PohodaImportTest, APaymentUnderAPersonsOwnSymbolListsHisPrescriptionsOwed)
{
    passporttest::Execute(*connection, QStringLiteral("UPDATE Najemnici SET VariabilniSymbol = '777777' WHERE ID = %1;").arg(ids.novak));
    Najem(ids.byt1, ids.novak, QDate(2025, 1, 1));
    const int leden = Predpis(ids.novak, QStringLiteral("202701"), 8373, QStringLiteral("001006"), 0);
    const int unor = Predpis(ids.novak, QStringLiteral("202702"), 8373, QStringLiteral("001006"), 0);
    Invoice(5, QDate(2027, 1, 1), QStringLiteral("Bez adresy"), QString());
    Invoice(6, QDate(2027, 1, 1), QStringLiteral("Novák"), novakGuid);
    Payment({51, QDate(2027, 2, 10), 5, QStringLiteral("777777"), 8373, QStringLiteral("BV-51")});
    Payment({52, QDate(2027, 2, 11), 6, QStringLiteral("777777"), 8373, QStringLiteral("BV-52")});
    ASSERT_TRUE(uhrady.LoadData());
    for (const int id : {51, 52}) {
        SCOPED_TRACE(id);
        const auto item = ByID().value(id);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->Stav(), kvrPohodaUhrada_VicePredpisu);
        EXPECT_EQ(item->Predpisy().Count(), 2);
        EXPECT_TRUE(item->Predpisy().FindItem(leden) && item->Predpisy().FindItem(unor));
    }
}

TEST_F(PohodaImportTest, WritingStoresPaymentsLinksAndAmountsDueOnce)
{
    Month();
    Invoice(4, QDate(2026, 3, 1), QStringLiteral("Dvořák"), dvorakGuid);
    Payment({17, QDate(2026, 3, 20), 4, QStringLiteral("CIZI"), 30});
    ASSERT_TRUE(uhrady.LoadData());
    for (const auto& item : uhrady.Items())
        item->setChecked(true);
    uhrady.PriradPredpis(ByVS(QStringLiteral("77"))->Key(), Key(ByVS(QStringLiteral("77")), pVice1));
    events.clear();
    steps = 0;
    ASSERT_TRUE(uhrady.VytvorUhrady());
    EXPECT_EQ(events, QStringList {QStringLiteral("Init 5")});
    EXPECT_EQ(steps, 5);

    // PohodaUhrada, PredpisID, NajemnikID, PasportID, Obdobi, Doklad, VS, Castka
    struct Row {
        int pohoda;
        QVariant predpis, najemnik, pasport;
        QString obdobi, doklad, vs;
        double castka;
    };
    const QList<Row> expected = {
        {11, pOK, ids.novak, ids.byt1, M, QStringLiteral("BV-0000011"), QStringLiteral("0000010326"), 1000},
        // More than is due: not linked, held for the matching with its payer and unit.
        {12, QVariant(), ids.dvorak, ids.byt1, M, QStringLiteral("BV-1"), QStringLiteral("0000020326"), 500.01},
        {13, pVice1, ids.novak, ids.byt1, QStringLiteral("202601"), QStringLiteral("BV-1"), QStringLiteral("77"), 650},
        {14, QVariant(), QVariant(), QVariant(), QString(), QStringLiteral("BV-1"), QStringLiteral("NIKDO-NEPL"), 42},
        {17, QVariant(), ids.dvorak, QVariant(), M, QStringLiteral("BV-1"), QStringLiteral("CIZI"), 30},
    };
    for (const Row& row : expected) {
        const QString where = QStringLiteral(" FROM PrijatePlatby WHERE PohodaUhrada=%1;").arg(row.pohoda);
        const auto value = [&](const char* column) { return Scalar(QStringLiteral("SELECT ") + column + where); };
        EXPECT_EQ(Count(QStringLiteral("PrijatePlatby"), QStringLiteral("PohodaUhrada=%1").arg(row.pohoda)), 1) << row.pohoda;
        EXPECT_EQ(value("PredpisID").toInt(), row.predpis.toInt()) << row.pohoda;
        EXPECT_EQ(value("NajemnikID").toInt(), row.najemnik.toInt()) << row.pohoda;
        EXPECT_EQ(value("PasportID").toInt(), row.pasport.toInt()) << row.pohoda;
        EXPECT_EQ(value("Obdobi").toString(), row.obdobi) << row.pohoda;
        EXPECT_EQ(value("Doklad").toString(), row.doklad) << row.pohoda;
        EXPECT_EQ(value("VS").toString(), row.vs) << row.pohoda;
        EXPECT_EQ(vb::CCur(value("Castka")), Kc(row.castka)) << row.pohoda;
        EXPECT_EQ(value("Poznamka").toString(), QStringLiteral("Načtená platba z účetnictví POHODA"));
        EXPECT_TRUE(value("ImportZelor").toBool());
        EXPECT_EQ(value("Mena").toString(), QStringLiteral("CZK"));
    }
    // A payment without a prescription stores no payer of an empty key.
    EXPECT_TRUE(Scalar(QStringLiteral("SELECT NajemnikID FROM PrijatePlatby WHERE PohodaUhrada=14;")).isNull());
    EXPECT_EQ(Count(QStringLiteral("PredpisyPlatby")), 2);
    EXPECT_EQ(Count(QStringLiteral("PredpisyPlatby"), QStringLiteral("Predpis=%1").arg(pVyssi)), 0);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Poznamka FROM PredpisyPlatby WHERE Predpis=%1;").arg(pOK)).toString(),
              QStringLiteral("pozn 11"));
    EXPECT_EQ(KUhrade(pOK), Kc(0));
    EXPECT_EQ(KUhrade(pVyssi), Kc(500));
    EXPECT_EQ(KUhrade(pVice1), Kc(50));
    EXPECT_EQ(KUhrade(pVice2), Kc(700));
    EXPECT_EQ(uhrady.LastGUID(),
              Scalar(QStringLiteral("SELECT RowGUID FROM PrijatePlatby WHERE PohodaUhrada=17;")).toString());

    // A second run on the same items stores nothing twice; a new reading lists none of them.
    ASSERT_TRUE(uhrady.VytvorUhrady());
    EXPECT_EQ(Count(QStringLiteral("PrijatePlatby"), QStringLiteral("PohodaUhrada Is Not Null")), 6);
    EXPECT_EQ(Count(QStringLiteral("PredpisyPlatby")), 2);
    ASSERT_TRUE(uhrady.LoadData());
    EXPECT_EQ(uhrady.Count(), 0);
}

TEST_F(PohodaImportTest, NothingTickedStoresNothingAndKeepsLastGUID)
{
    Month();
    ASSERT_TRUE(uhrady.LoadData());
    ASSERT_TRUE(uhrady.VytvorUhrady());
    EXPECT_EQ(Count(QStringLiteral("PrijatePlatby")), 1);
    EXPECT_TRUE(uhrady.LastGUID().isEmpty());
    EXPECT_EQ(steps, 5 + 4);
}

TEST_F(PohodaImportTest, AFailedWriteStoresNothing)
{
    Month();
    ASSERT_TRUE(uhrady.LoadData());
    for (const auto& item : uhrady.Items())
        item->setChecked(true);
    // The first payment (no prescription) stores; the second cannot store its link.
    passporttest::Execute(*connection, QStringLiteral("DROP TABLE PredpisyPlatby;"));
    kvrtest::prompt().clear();
    EXPECT_FALSE(uhrady.VytvorUhrady());
    EXPECT_FALSE(kvrtest::prompt().shown().empty());
    EXPECT_EQ(Count(QStringLiteral("PrijatePlatby")), 1);
    EXPECT_EQ(KUhrade(pOK), Kc(1000));
    EXPECT_TRUE(uhrady.LastGUID().isEmpty());
}

TEST_F(PohodaImportTest, APaymentWithoutAUsableAmountOrDateIsListedButNeverTickedOrStored)
{
    Month();
    // Pohoda rows that the engine reads as no amount, 0 Kč, a milliard, no date, day zero, and
    // amounts not in whole hellers.
    Payment({21, QDate(2026, 3, 15), 1, QStringLiteral("BEZ-CASTKY"), 0});
    Pohoda(QStringLiteral("UPDATE Uhrady SET KcU = Null WHERE ID = 21;"));
    Payment({22, QDate(2026, 3, 15), 1, QStringLiteral("NULA"), 0});
    Payment({23, QDate(2026, 3, 15), 1, QStringLiteral("MILIARDA"), 1e9});
    Payment({24, QDate(2026, 3, 15), 1, QStringLiteral("BEZ-DATA"), 100});
    Pohoda(QStringLiteral("UPDATE Uhrady SET DatumU = Null WHERE ID = 24;"));
    Payment({25, QDate(1899, 12, 30), 1, QStringLiteral("DEN-NULA"), 100});
    Payment({26, QDate(vb::Date().year() + 2, 1, 1), 1, QStringLiteral("ZA-DVA-ROKY"), 100});
    Payment({27, QDate(2026, 3, 15), 1, QStringLiteral("CTYRI-MISTA"), 1234.56789});
    Payment({28, QDate(2026, 3, 15), 1, QStringLiteral("DESETINA-HALERE"), 0.001});
    // A payment without its document number, which the payment's Doklad needs.
    Payment({29, QDate(2026, 3, 15), 1, QStringLiteral("BEZ-DOKLADU"), 100, QString()});
    Payment({30, QDate(2026, 3, 15), 1, QStringLiteral("DOKLAD-NULL"), 100});
    Pohoda(QStringLiteral("UPDATE Uhrady SET CisloU = Null WHERE ID = 30;"));
    // A number of one NUL, which the engine refuses as a zero-length text.
    Payment({31, QDate(2026, 3, 15), 1, QStringLiteral("DOKLAD-NUL"), 100});
    passporttest::Execute(*pohoda, QStringLiteral("UPDATE Uhrady SET CisloU = Chr(0) WHERE ID = 31;"));
    ASSERT_EQ(passporttest::Scalar(*pohoda, QStringLiteral("SELECT Len(CisloU) FROM Uhrady WHERE ID = 31;")).toInt(), 1);
    ASSERT_TRUE(uhrady.LoadData());
    const struct {
        const char* vs;
        const char* stav;
    } cases[] = {
        {"BEZ-CASTKY", "Chybná částka"}, {"NULA", "Chybná částka"}, {"MILIARDA", "Chybná částka"},
        {"BEZ-DATA", "Chybné datum"},    {"DEN-NULA", "Chybné datum"}, {"ZA-DVA-ROKY", "Chybné datum"},
        {"CTYRI-MISTA", "Chybná částka"}, {"DESETINA-HALERE", "Chybná částka"},
        {"BEZ-DOKLADU", "Chybí doklad"}, {"DOKLAD-NULL", "Chybí doklad"}, {"DOKLAD-NUL", "Chybí doklad"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vs);
        const auto item = ByVS(QString::fromUtf8(c.vs));
        ASSERT_TRUE(item);
        EXPECT_EQ(cPohodaUhradyItem::StavText(item->Stav()), QString::fromUtf8(c.stav));
        EXPECT_FALSE(item->Pouzitelna());
        // Its one candidate chosen again keeps it unfit.
        uhrady.PriradPredpis(item->Key(), Key(item, pOK));
        EXPECT_FALSE(item->Pouzitelna());
    }
    // Ticked all the same (by hand), they are passed over; the fit ones are stored.
    for (const auto& item : uhrady.Items())
        item->setChecked(true);
    ASSERT_TRUE(uhrady.VytvorUhrady());
    EXPECT_EQ(Count(QStringLiteral("PrijatePlatby")), 1 + 4);
    EXPECT_EQ(Count(QStringLiteral("PrijatePlatby"), QStringLiteral("PohodaUhrada >= 21")), 0);
    EXPECT_EQ(Count(QStringLiteral("PrijatePlatby"), QStringLiteral("PohodaUhrada <> 15 AND (Castka = 0 OR Datum Is Null OR Datum < #1/1/1990#)")), 0);
}

// A Pohoda file that opens but cannot be read whole gets one refusal naming it, in Czech, and
// lists nothing.
TEST_F(PohodaImportTest, ADamagedPohodaFileIsRefusedOnceByName)
{
    const QString file = pohoda->FileName();
    const struct {
        const char* name;
        std::function<void()> damage;
    } cases[] = {
        {"without table FA", [&] { Pohoda(QStringLiteral("DROP TABLE FA;")); }},
        {"without table Uhrady", [&] { Pohoda(QStringLiteral("DROP TABLE Uhrady;")); }},
        {"its last pages zeroed",
         [&] {
             pohoda->CloseConnection();
             QFile bytes(file);
             ASSERT_TRUE(bytes.open(QIODevice::ReadWrite));
             const qint64 half = bytes.size() / 2;
             bytes.seek(half);
             bytes.write(QByteArray(bytes.size() - half, '\0'));
         }},
        {"no database at all",
         [&] {
             pohoda->CloseConnection();
             QFile bytes(file);
             ASSERT_TRUE(bytes.open(QIODevice::WriteOnly | QIODevice::Truncate));
             bytes.write(QByteArray(8192, 'x'));
         }},
        {"its schema page damaged",
         [&] {
             pohoda->CloseConnection();
             QFile bytes(file);
             ASSERT_TRUE(bytes.open(QIODevice::ReadWrite));
             bytes.seek(100);
             bytes.write(QByteArray(400, '\xFF'));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pohoda->CloseConnection();
        QFile::remove(file);
        ASSERT_TRUE(kvrfixtures::WritePohodaDatabase(file));
        ASSERT_TRUE(pohoda->Connection());
        Month();
        c.damage();
        kvrtest::prompt().clear();
        EXPECT_FALSE(uhrady.LoadData());
        EXPECT_EQ(uhrady.Count(), 0);
        const QStringList shown = kvrtest::prompt().texts();
        ASSERT_EQ(shown.size(), 1) << shown.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(shown[0].contains(QStringLiteral("Soubor účetnictví POHODA %1 je poškozen").arg(QDir::toNativeSeparators(file))))
            << shown[0].toStdString();
    }
}

// The window reads the file again and again: the engine checks it once per opened connection,
// and again once it was closed and opened anew.
TEST_F(PohodaImportTest, TheFileIsCheckedOncePerOpenedConnection)
{
    Month();
    int checks = 0;
    const auto trace = [&] {
        sqlite3_trace_v2(
            pohoda->Connection()->database()->handle(), SQLITE_TRACE_STMT,
            [](unsigned, void* counter, void*, void* sql) {
                if (QString::fromUtf8(static_cast<const char*>(sql)).contains(QStringLiteral("quick_check")))
                    ++*static_cast<int*>(counter);
                return 0;
            },
            &checks);
    };
    trace();
    ASSERT_TRUE(uhrady.LoadData());
    const int listed = uhrady.Count();
    ASSERT_TRUE(uhrady.LoadData());
    EXPECT_EQ(uhrady.Count(), listed);
    EXPECT_EQ(checks, 1);
    pohoda->CloseConnection();
    trace();
    ASSERT_TRUE(uhrady.LoadData());
    EXPECT_EQ(checks, 2);
    sqlite3_trace_v2(pohoda->Connection()->database()->handle(), 0, nullptr, nullptr);
}

TEST_F(PohodaImportTest, EventsFollowEnableEventsAndAConnection)
{
    Month();
    cPohodaUhrady bez;
    bool fired = false;
    bez.InitStatus.Connect([&](int) { fired = true; });
    EXPECT_FALSE(bez.LoadData());
    EXPECT_FALSE(fired);

    uhrady.setEnableEvents(false);
    ASSERT_TRUE(uhrady.LoadData());
    EXPECT_EQ(uhrady.Count(), 4);
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(steps, 0);
    uhrady.PriradPredpis(ByVS(QStringLiteral("77"))->Key(), Key(ByVS(QStringLiteral("77")), pVice1));
    ASSERT_TRUE(uhrady.VytvorUhrady());
    EXPECT_EQ(events, (QStringList {QStringLiteral("Changed 77"), QStringLiteral("Init 4")}));
    EXPECT_EQ(steps, 4);
}

} // namespace
