// The posting of SIPO payments into the Pohoda stand-in: ties to prescriptions, the documents,
// journal rows and settlements written, the invoices' paid amounts, and the skipped payments.
#include "KVRZaklad/accounting/cPrijatePlatbyExportPohoda.h"
#include "KVRZaklad/accounting/cPredpisyExportPohoda.h"
#include "KVRZaklad/accounting/tests/PohodaExportFixture.h"

#include "platform/core/currency/Currency.h"
#include "platform/core/jet/Database.h"
#include "platform/testsupport/OtherStation.h"
#include "platform/testsupport/ScriptedPrompt.h"
#include "platform/testsupport/TestHome.h"

#include <QDateTime>
#include <functional>
#include <utility>

using pohodatest::Guid;

namespace {

const QString kNemaPredpis = QStringLiteral("Plátce nemá za období 03/2004 žádný předpis nájemného. Platba nebude exportována !");
const QString kUhrazeny = QStringLiteral("Předpisy nájemného plátce za období 03/2004 jsou již uhrazeny, žádný nezbývá uhradit. "
                                         "Platba nebude exportována !");
const QString kNenalezen = QStringLiteral("Předpis nájemného nenalezen. Platba nebude exportována !");

// What the clerk reads of a payment left out: the payment, then why.
QString Box(const char* platba, const QString& text)
{
    return QString::fromUtf8(platba) + QStringLiteral(":\n") + text;
}

// The payments of the month as their boxes name them.
const char* const kPlatba1 = "Platba ze dne 5.3.2004, 500,00 Kč, bez VS";
const char* const kPlatba2 = "Platba ze dne 10.3.2004, 5\u00a0000,00 Kč, bez VS";
const char* const kPlatba3 = "Platba ze dne 12.3.2004, 3\u00a0000,00 Kč, VS 777";
const char* const kPlatba4 = "Platba ze dne 15.3.2004, 100,00 Kč, bez VS";
const QString kBezPredpisu = Box(kPlatba4, kNemaPredpis);
const QString kKonecPlateb = QStringLiteral("Export přijatých plateb SIPO ukončen !");

class PohodaPaymentPosting : public pohodatest::PohodaExport {
protected:
    void SetUp() override
    {
        PohodaExport::SetUp();
        cPredpisyExportPohoda invoices;
        invoices.setConnectionKVR(m_Data);
        invoices.setConnectionPohoda(m_Pohoda->Connection());
        invoices.setObdobi(QStringLiteral("200403"));
        invoices.setDokladovaRada(1);
        invoices.setPredkontace(1);
        invoices.setStredisko(2);
        invoices.setVystaveno(QDate(2004, 3, 1));
        invoices.ExportujPredpisy();
        DataSql("INSERT INTO Najemnici (RowGUID, TypPoplatnika, ObchJmeno) VALUES (?, 2, 'Bez předpisu a.s.');", {Guid(4)});
        Payment(2, 500, QDate(2004, 3, 5));
        Payment(1, 5000, QDate(2004, 3, 10));
        Payment(3, 3000, QDate(2004, 3, 12), QStringLiteral("777"));
        Payment(4, 100, QDate(2004, 3, 15));
        kvrtest::prompt().clear();
    }
    void Payment(int najemnik, int castka, const QDate& datum, const QString& vs = QString())
    {
        DataSql("INSERT INTO PrijatePlatby (NajemnikID, Datum, Obdobi, Castka, ImportSIPO, ExportZelor, VS) "
                "VALUES (?, ?, '200403', ?, True, False, ?);",
                {najemnik, QDateTime(datum, QTime(0, 0)), QVariant::fromValue(vb::Currency(castka)),
                 vs.isEmpty() ? QVariant() : QVariant(vs)});
    }
    // Series "Úhrady SIPO" (INT), pre-posting "Úhrada nájemného SIPO".
    void Post(const QVariant& datum = QVariant(), bool onlyNew = true, int rada = 4)
    {
        cPrijatePlatbyExportPohoda engine;
        engine.setConnectionKVR(m_Stanice ? m_Stanice->Data : m_Data);
        engine.setConnectionPohoda(m_Stanice ? m_Stanice->Pohoda.Connection() : m_Pohoda->Connection());
        engine.setObdobi(QStringLiteral("200403"));
        engine.setOnlyNew(onlyNew);
        engine.setDokladovaRada(rada);
        engine.setPredkontace(4);
        engine.setDatum(datum);
        engine.ProcessStep = [this](int done, int total) {
            m_Steps << QStringLiteral("%1/%2").arg(done).arg(total);
            if (m_PoVyberu && done == 0)
                std::exchange(m_PoVyberu, nullptr)();
        };
        engine.ProcessError = [this](const QString& text) { m_Errors << text; };
        engine.ProcessWindowRefres = [this] { ++m_Refreshes; };
        engine.VyberPredpis = [this](const cPrijatePlatbyExportPohoda::Vyber& vyber) -> std::optional<int> {
            if (m_PriVyberu)
                std::exchange(m_PriVyberu, nullptr)();
            QStringList offered;
            for (const auto& p : vyber.Predpisy)
                offered << QStringLiteral("%1:%2").arg(p.ID).arg(p.Pasport);
            m_Offered << vyber.Najemce + QStringLiteral(" ") + offered.join(QLatin1Char(','));
            return m_Choice;
        };
        engine.ExportujPlatby();
    }
    QStringList m_Steps;
    QStringList m_Errors;
    QStringList m_Offered;
    int m_Refreshes = 0;
    std::optional<int> m_Choice = 1;
    Stanice* m_Stanice = nullptr;       // the station posting, this one when none
    std::function<void()> m_PoVyberu;   // once, when the run has chosen its payments
    std::function<void()> m_PriVyberu;  // once, while the clerk chooses a prescription
};

} // namespace

TEST_F(PohodaPaymentPosting, PostsEachTiedPaymentAsADocumentWithJournalAndSettlementOfItsInvoice)
{
    Post();

    EXPECT_EQ(m_Steps, QStringList({"0/4", "1/4", "2/4", "3/4", "4/4"}));
    EXPECT_EQ(m_Offered, QStringList{QStringLiteral("Novák Jan 1:11,4:11")});
    EXPECT_EQ(m_Refreshes, 1);
    // One box for the payment without a prescription.
    EXPECT_EQ(m_Errors, QStringList({QStringLiteral("ID=4;ErrNo=1;Desc=") + kBezPredpisu + QStringLiteral(";")}));
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList({kBezPredpisu, kKonecPlateb}));
    EXPECT_EQ(Pohoda("SELECT ID, RefStr, CisloZAK, RelPk, RelTpDPH, RelTpFak, Cislo, RelCR, VarSym, SText, Datum, DatUcP, DatZdPln, "
                     "Kc0, Kc1, KcCelkem, KcU, RefAD, Firma, Ulice, ICO, Ucetni, Creator, Lock FROM pINT ORDER BY ID;"),
              (QList<QStringList>{
                  {"1", "2", "KVR200403", "4", "5", "20", "INT0001", "4", "0000020304", "úhrada nájemného SIPO", "2004-03-05",
                   "2004-03-05", "2004-03-05", "500", "0", "500", "500", "2", QStringLiteral("Bytservis s.r.o. – správa a údržba nemovitostí pro bytová družstva").left(48),
                   "Dlouhá 7", "1234567890", "@", "@", "-1"},
                  {"2", "2", "KVR200403", "4", "5", "20", "INT0002", "4", "0000010304", "úhrada nájemného SIPO", "2004-03-10",
                   "2004-03-10", "2004-03-10", "5000", "0", "5000", "5000", "1", "Novák Jan", "Lipová 12", "-", "@", "@", "-1"},
                  {"3", "2", "KVR200403", "4", "5", "20", "INT0003", "4", "123", "úhrada nájemného SIPO", "2004-03-12", "2004-03-12",
                   "2004-03-12", "3000", "0", "3000", "3000", "3", "Dvořák ", "Krátká ", "-", "@", "@", "-1"},
              }));
    EXPECT_EQ(Pohoda("SELECT TpUD, RelDruhUD, Datum, Cislo, OrderFld, RelUdAg, RelAgID, SText, UMD, UD, Kc, RefStr, CisloZAK, ParSym, "
                     "RefAD FROM pUD WHERE RelUdAg = 29 ORDER BY ID;"),
              (QList<QStringList>{
                  {"0", "0", "2004-03-05", "INT0001", "1", "29", "1", "úhrada nájemného SIPO", "221000", "311000", "500", "2",
                   "KVR200403", "0000020304", "2"},
                  {"0", "0", "2004-03-10", "INT0002", "1", "29", "2", "úhrada nájemného SIPO", "221000", "311000", "5000", "2",
                   "KVR200403", "0000010304", "1"},
                  {"0", "0", "2004-03-12", "INT0003", "1", "29", "3", "úhrada nájemného SIPO", "221000", "311000", "3000", "2",
                   "KVR200403", "123", "3"},
              }));
    EXPECT_EQ(Pohoda("SELECT DatumU, RelAgH, RelIDH, CisloH, VarSymH, RelAgU, RelIDU, CisloU, KcU, CmH, CmU, KcKRozd, Pozn "
                     "FROM Uhrady ORDER BY ID;"),
              (QList<QStringList>{
                  {"2004-03-05", "18", "2", "NA0002", "0000020304", "29", "1", "INT0001", "500", "500", "500", "0", "úhrada SIPO prog. KVR"},
                  {"2004-03-10", "18", "1", "NA0001", "0000010304", "29", "2", "INT0002", "5000", "5000", "5000", "0", "úhrada SIPO prog. KVR"},
                  {"2004-03-12", "18", "3", "NA0003", "123", "29", "3", "INT0003", "3000", "3000", "3000", "0", "úhrada SIPO prog. KVR"},
              }));
    EXPECT_EQ(Pohoda("SELECT ID, KcCelkem, KcU, KcLikv, DatLikv FROM FA ORDER BY ID;"),
              (QList<QStringList>{{"1", "5200", "5000", "200", "2004-03-10"},
                                  {"2", "800", "500", "300", "2004-03-05"},
                                  {"3", "3000", "3000", "0", "2004-03-12"}}));
    EXPECT_EQ(Pohoda("SELECT Cislo FROM sCRady WHERE ID = 4;"), (QList<QStringList>{{"0004"}}));
    // A payment without a prescription adds no firm.
    EXPECT_EQ(Pohoda("SELECT Count(*) FROM AD;"), (QList<QStringList>{{"3"}}));
    EXPECT_EQ(Data("SELECT ID, PredpisID, PasportID, ExportZelor, VS FROM PrijatePlatby ORDER BY ID;"),
              (QList<QStringList>{{"1", "2", "12", "true", "0000020304"},
                                  {"2", "1", "11", "true", "0000010304"},
                                  {"3", "3", "13", "true", "777"},
                                  {"4", "-", "-", "false", "-"}}));
    // Each tie is a link of the whole payment, and what is due follows it.
    EXPECT_EQ(Data("SELECT Platba, Predpis, Uhrada, Len(RowGUID) FROM PredpisyPlatby ORDER BY Platba;"),
              (QList<QStringList>{{"1", "2", "500", "32"}, {"2", "1", "5000", "32"}, {"3", "3", "3000", "32"}}));
    EXPECT_EQ(Data("SELECT ID, KUhrade FROM Predpisy WHERE ID <= 3 ORDER BY ID;"),
              (QList<QStringList>{{"1", "200"}, {"2", "300"}, {"3", "0"}}));
}

// A prescription paid already takes no further payment: the payment without a link is left
// out with one box, tied to nothing and posted nowhere.
TEST_F(PohodaPaymentPosting, APaidPrescriptionTakesNoFurtherPayment)
{
    DataSql("UPDATE Predpisy SET KUhrade = 0 WHERE ID = 3;");

    Post();

    EXPECT_EQ(m_Errors, QStringList({QStringLiteral("ID=3;ErrNo=1;Desc=") + Box(kPlatba3, kUhrazeny) + QStringLiteral(";"),
                                     QStringLiteral("ID=4;ErrNo=1;Desc=") + kBezPredpisu + QStringLiteral(";")}));
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList({Box(kPlatba3, kUhrazeny), kBezPredpisu, kKonecPlateb}));
    EXPECT_EQ(Pohoda("SELECT Count(*) FROM Uhrady WHERE RelIDH = 3;"), (QList<QStringList>{{"0"}}));
    EXPECT_EQ(Data("SELECT PredpisID, ExportZelor FROM PrijatePlatby WHERE ID = 3;"), (QList<QStringList>{{"-", "false"}}));
    EXPECT_EQ(Data("SELECT Count(*) FROM PredpisyPlatby WHERE Platba = 3;"), (QList<QStringList>{{"0"}}));
}

// A payment above what is still due on its one prescription is not tied to it: left out and
// named with its reason, as the matching leaves it to the clerk.
TEST_F(PohodaPaymentPosting, APaymentAboveWhatIsDueIsLeftOutAndNamed)
{
    DataSql("UPDATE Predpisy SET KUhrade = 2000 WHERE ID = 3;");

    Post();

    const QString vyssi = Box(kPlatba3, QStringLiteral("Platba je vyšší než dlužná částka předpisu nájemného (2\u00a0000,00 Kč) a "
                                                       "zaúčtovat ji celou k němu nelze. Platba nebude exportována !"));
    EXPECT_EQ(m_Errors, QStringList({QStringLiteral("ID=3;ErrNo=1;Desc=") + vyssi + QStringLiteral(";"),
                                     QStringLiteral("ID=4;ErrNo=1;Desc=") + kBezPredpisu + QStringLiteral(";")}));
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList({vyssi, kBezPredpisu, kKonecPlateb}));
    EXPECT_EQ(Pohoda("SELECT Count(*) FROM Uhrady WHERE RelIDH = 3;"), (QList<QStringList>{{"0"}}));
    EXPECT_EQ(Data("SELECT PredpisID, ExportZelor FROM PrijatePlatby WHERE ID = 3;"), (QList<QStringList>{{"-", "false"}}));
    EXPECT_EQ(Data("SELECT KUhrade FROM Predpisy WHERE ID = 3;"), (QList<QStringList>{{"2000"}}));
}

// A payment with its unit is tied only to that unit's prescription, without asking.
TEST_F(PohodaPaymentPosting, APaymentOfAUnitIsTiedOnlyToThatUnitsPrescription)
{
    DataSql("UPDATE Predpisy SET Pasport = 14 WHERE ID = 4;");
    DataSql("UPDATE PrijatePlatby SET PasportID = 11 WHERE ID = 2;");

    Post();

    EXPECT_TRUE(m_Offered.isEmpty()) << m_Offered.join(u'|').toStdString();
    EXPECT_EQ(Data("SELECT PredpisID, PasportID, ExportZelor FROM PrijatePlatby WHERE ID = 2;"),
              (QList<QStringList>{{"1", "11", "true"}}));
}

TEST_F(PohodaPaymentPosting, AGivenDateDatesEverythingAndPaymentsOfOneInvoiceAddUp)
{
    Payment(2, 300, QDate(2004, 3, 20));
    Post(QDate(2004, 3, 31));

    EXPECT_EQ(Pohoda("SELECT DISTINCT Datum FROM pINT;"), (QList<QStringList>{{"2004-03-31"}}));
    EXPECT_EQ(Pohoda("SELECT DISTINCT DatumU FROM Uhrady;"), (QList<QStringList>{{"2004-03-31"}}));
    EXPECT_EQ(Pohoda("SELECT KcU, KcLikv, DatLikv FROM FA WHERE ID = 2;"), (QList<QStringList>{{"800", "0", "2004-03-31"}}));

    m_Steps.clear();
    Post();
    EXPECT_EQ(m_Steps, QStringList({"0/1", "1/1"}));
    Post(QVariant(), false);
    EXPECT_EQ(Pohoda("SELECT Count(*) FROM Uhrady WHERE RelIDH = 2;"), (QList<QStringList>{{"4"}}));
    EXPECT_EQ(Pohoda("SELECT KcU FROM FA WHERE ID = 2;"), (QList<QStringList>{{"1600"}}));
}

// A supplier's invoice of the same ID paid in Pohoda (agenda 19) settles nothing of the issued one.
TEST_F(PohodaPaymentPosting, APaymentOfAnotherDocumentCountsNothingOnTheIssuedInvoice)
{
    PohodaSql("INSERT INTO Uhrady (DatumU, RelAgH, RelIDH, RelAgU, RelIDU, CisloU, KcU) "
              "VALUES (#03/02/2004#, 19, 2, 27, 7, 'BV-9', 5000);");
    Post();
    EXPECT_EQ(Pohoda("SELECT KcU, KcLikv FROM FA WHERE ID = 2;"), (QList<QStringList>{{"500", "300"}}));
}

// A payment whose prescription has no variable symbol is left out and named, not passed over.
TEST_F(PohodaPaymentPosting, APaymentOfAPrescriptionWithoutASymbolIsLeftOutAndNamed)
{
    DataSql("UPDATE Predpisy SET VS = Null WHERE ID = 3;");
    DataSql("UPDATE PrijatePlatby SET PredpisID = 3 WHERE ID = 3;");
    Post();
    EXPECT_TRUE(m_Errors.contains(QStringLiteral("ID=3;ErrNo=7;Desc=")
                                  + Box(kPlatba3, QStringLiteral("Předpis platby nemá variabilní symbol. Platba nebude exportována !"))
                                  + QStringLiteral(";")))
        << m_Errors.join(u'|').toStdString();
    EXPECT_EQ(Data("SELECT ExportZelor FROM PrijatePlatby WHERE ID = 3;"), (QList<QStringList>{{"false"}}));
}

// The payments export to Zelor marks what it exported as this one does: a run of the new ones
// leaves those out and its closing message names them with their count.
TEST_F(PohodaPaymentPosting, ARunOfTheNewOnesNamesThePaymentsMarkedByTheOtherExport)
{
    DataSql("UPDATE PrijatePlatby SET ExportZelor = True WHERE ID IN (1, 2);");
    Post();
    EXPECT_EQ(Pohoda("SELECT Count(*) FROM pINT;"), (QList<QStringList>{{"1"}}));
    ASSERT_FALSE(kvrtest::prompt().texts().isEmpty());
    EXPECT_EQ(kvrtest::prompt().texts().last(),
              kKonecPlateb
                  + QStringLiteral("\n\nPlatby období již označené jako exportované (exportem do účetnictví POHODA nebo ZELOR) "
                                   "export pouze nových plateb vynechal, celkem 2:\n\n"
                                   "platba 1 ze dne 5.3.2004: 500,00 Kč\n"
                                   "platba 2 ze dne 10.3.2004: 5\u00a0000,00 Kč\n\n"
                                   "Mají-li se exportovat do účetnictví POHODA, exportujte všechny platby období."));
    // All of the period's payments: none is left out as marked.
    kvrtest::prompt().clear();
    Post(QVariant(), false);
    EXPECT_EQ(kvrtest::prompt().texts().last(), kKonecPlateb);
}

TEST_F(PohodaPaymentPosting, SkippedPickerTiedElsewhereAndUnknownInvoicePostNothingForThatPayment)
{
    m_Choice.reset();
    DataSql("UPDATE PrijatePlatby SET PredpisID = 5 WHERE ID = 1;");
    PohodaSql("DELETE FROM FA WHERE ID = 3;");

    Post();

    EXPECT_EQ(m_Errors, QStringList({QStringLiteral("ID=1;ErrNo=2;Desc=") + Box(kPlatba1, kNenalezen) + QStringLiteral(";"),
                                     QStringLiteral("ID=2;ErrNo=2;Desc=") + Box(kPlatba2, kNenalezen) + QStringLiteral(";"),
                                     QStringLiteral("ID=3;ErrNo=4;Desc=")
                                         + Box(kPlatba3, QStringLiteral("Nebyl nalezen předpis v účetnictví !")) + QStringLiteral(";"),
                                     QStringLiteral("ID=4;ErrNo=1;Desc=") + kBezPredpisu + QStringLiteral(";")}));
    EXPECT_EQ(Pohoda("SELECT Count(*) FROM pINT;"), (QList<QStringList>{{"0"}}));
    EXPECT_EQ(Data("SELECT Count(*) FROM PrijatePlatby WHERE ExportZelor = True;"), (QList<QStringList>{{"0"}}));
    // Nothing is tied to a payment left out: the one of an unknown invoice had its only candidate.
    EXPECT_EQ(Data("SELECT ID, PredpisID, PasportID FROM PrijatePlatby ORDER BY ID;"),
              (QList<QStringList>{{"1", "5", "-"}, {"2", "-", "-"}, {"3", "-", "-"}, {"4", "-", "-"}}));
}

// Two units on one symbol have an invoice each: a payment settles the invoice of its own
// prescription, never the first invoice of the symbol.
TEST_F(PohodaPaymentPosting, APaymentSettlesTheInvoiceOfItsOwnPrescriptionAmongInvoicesOfOneSymbol)
{
    DataSql("UPDATE Predpisy SET VS = '0000010304' WHERE ID = 2;");
    PohodaSql("UPDATE FA SET VarSym = '0000010304' WHERE ID = 2;");

    Post();

    EXPECT_EQ(Pohoda("SELECT RelIDH, KcU FROM Uhrady WHERE VarSymH = '0000010304' ORDER BY RelIDH;"),
              (QList<QStringList>{{"1", "5000"}, {"2", "500"}}));
    EXPECT_EQ(Pohoda("SELECT ID, KcU, KcLikv FROM FA WHERE ID <= 2 ORDER BY ID;"),
              (QList<QStringList>{{"1", "5000", "200"}, {"2", "500", "300"}}));
}

// A payment of a prescription the invoice export never made an invoice of (a penalty, a hand-made
// one) is left out with its reason, not posted on another invoice of its symbol.
TEST_F(PohodaPaymentPosting, APaymentOfAPrescriptionWithoutAnInvoiceIsLeftOutAndNamed)
{
    DataSql("UPDATE Predpisy SET PohodaFA = Null WHERE ID = 3;");
    DataSql("UPDATE PrijatePlatby SET PredpisID = 3 WHERE ID = 3;");

    Post();

    EXPECT_TRUE(m_Errors.contains(QStringLiteral("ID=3;ErrNo=6;Desc=")
                                  + Box(kPlatba3, QStringLiteral("Předpis není v účetnictví vystaven jako faktura. Platba nebude exportována !"))
                                  + QStringLiteral(";")))
        << m_Errors.join(u'|').toStdString();
    EXPECT_EQ(Pohoda("SELECT Count(*) FROM Uhrady WHERE RelIDH = 3;"), (QList<QStringList>{{"0"}}));
    EXPECT_EQ(Pohoda("SELECT KcU FROM FA WHERE ID = 3;"), (QList<QStringList>{{"0"}}));
    EXPECT_EQ(Data("SELECT ExportZelor FROM PrijatePlatby WHERE ID = 3;"), (QList<QStringList>{{"false"}}));
}

// A SIPO line whose number no person holds has no payer, and neither has the prescription of a
// month its unit stood empty: the payment is not tied to it, is left out as it was and named at
// the end, and the payments after it are posted. So is one whose payer left the register.
TEST_F(PohodaPaymentPosting, APaymentWithoutAPayerIsLeftOutAndNamedWhileTheRestIsPosted)
{
    DataSql("INSERT INTO Predpisy (Pasport, Obdobi, Najemnik, Celkem, Export, VS, TypPredpisu, KUhrade) "
            "VALUES (14, '200403', 0, ?, False, '999', 1, ?);",
            {QVariant::fromValue(vb::Currency(1500)), QVariant::fromValue(vb::Currency(1500))});
    Payment(0, 1500, QDate(2004, 3, 1));
    Payment(99, 250, QDate(2004, 3, 2));

    Post();

    EXPECT_EQ(m_Errors.mid(0, 2),
              QStringList({QStringLiteral("ID=5;ErrNo=5;Desc=")
                               + Box("Platba ze dne 1.3.2004, 1\u00a0500,00 Kč, bez VS",
                                     QStringLiteral("Platba nemá plátce. Platba nebude exportována !"))
                               + QStringLiteral(";"),
                           QStringLiteral("ID=6;ErrNo=5;Desc=")
                               + Box("Platba ze dne 2.3.2004, 250,00 Kč, bez VS",
                                     QStringLiteral("Plátce platby není v evidenci osob. Platba nebude exportována !"))
                               + QStringLiteral(";")}));
    EXPECT_EQ(kvrtest::prompt().texts(),
              QStringList({kBezPredpisu,
                           kKonecPlateb + QStringLiteral("\n\nTyto platby nemají plátce v evidenci osob, a proto nebyly exportovány:\n\n"
                                                         "platba 5 ze dne 1.3.2004: 1\u00a0500,00 Kč\n"
                                                         "platba 6 ze dne 2.3.2004: 250,00 Kč\n\n"
                                                         "Doplňte jejich plátce a export opakujte.")}))
        << kvrtest::prompt().texts().join(u'|').toStdString();
    EXPECT_EQ(Pohoda("SELECT Sum(KcCelkem), Count(*) FROM pINT;"), (QList<QStringList>{{"8500", "3"}}));
    EXPECT_EQ(Data("SELECT ID, PredpisID, PasportID, ExportZelor, VS FROM PrijatePlatby WHERE ID >= 4 ORDER BY ID;"),
              (QList<QStringList>{{"4", "-", "-", "false", "-"}, {"5", "-", "-", "false", "-"}, {"6", "-", "-", "false", "-"}}));
    EXPECT_EQ(Data("SELECT Count(*) FROM PrijatePlatby WHERE ExportZelor = True;"), (QList<QStringList>{{"3"}}));

    // The next run of the new ones meets the same two and posts nothing twice.
    kvrtest::prompt().clear();
    Post();
    EXPECT_EQ(Pohoda("SELECT Count(*) FROM pINT;"), (QList<QStringList>{{"3"}}));
    EXPECT_TRUE(kvrtest::prompt().texts().last().contains(QStringLiteral("platba 5 ze dne 1.3.2004")))
        << kvrtest::prompt().texts().join(u'|').toStdString();
}

TEST_F(PohodaPaymentPosting, AnErrorEndsTheRunWritesNothingOntoThePaymentAndLeavesTheConnectionUsable)
{
    Post(QVariant(), true, 77);

    ASSERT_FALSE(kvrtest::prompt().shown().empty());
    EXPECT_EQ(kvrtest::prompt().shown().back().title, QStringLiteral("Chyba"));
    EXPECT_TRUE(kvrtest::prompt().shown().back().text.contains(QStringLiteral("(KVR.cPrijatePlatbyExportPohoda.ExportujPlatby, chyba ")));
    EXPECT_EQ(Pohoda("SELECT Count(*) FROM pINT;"), (QList<QStringList>{{"0"}}));
    EXPECT_EQ(Data("SELECT ID, PredpisID, PasportID, ExportZelor FROM PrijatePlatby WHERE ID = 1;"),
              (QList<QStringList>{{"1", "-", "-", "false"}}));
    EXPECT_EQ(PohodaDb().transactionDepth(), 0);
    EXPECT_EQ(DataDb().transactionDepth(), 0);

    Post();
    EXPECT_EQ(Pohoda("SELECT Count(*) FROM pINT;"), (QList<QStringList>{{"3"}}));
}

// A value Pohoda's column cannot hold (another program's write past the file's rules) is never
// read as another: an invoice's key of 4294967297 is not invoice 1, a settled amount of text is
// not 0 Kč. The posting stops naming the table, the column and the row, and writes nothing.
TEST_F(PohodaPaymentPosting, AValueOfAnotherKindInPohodasFileStopsThePostingNamingItsRow)
{
    const struct {
        const char* name;
        QString statement;
        QString told;
    } cases[] = {
        {"an invoice's key beyond a Long", QStringLiteral("UPDATE Uhrady SET RelIDH = 4294967297 WHERE ID = 1"),
         QStringLiteral("Záznam tabulky Uhrady (ID 1) nelze načíst, hodnota pole RelIDH je mimo rozsah")},
        {"a settled amount of text", QStringLiteral("UPDATE Uhrady SET KcU = 'hodne' WHERE ID = 1"),
         QStringLiteral("Záznam tabulky Uhrady (ID 1) nelze načíst, pole KcU nemá hodnotu svého typu")},
        {"an invoice's total of bytes", QStringLiteral("UPDATE FA SET KcCelkem = X'0102' WHERE ID = 2"),
         QStringLiteral("Záznam tabulky FA (ID 2) nelze načíst, pole KcCelkem nemá hodnotu svého typu")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        PohodaSql("INSERT INTO Uhrady (ID, RelAgH, RelIDH, KcU) VALUES (1, 18, 1, 100);");
        ASSERT_TRUE(PohodaDb().executeNative(QStringLiteral("PRAGMA ignore_check_constraints = ON")));
        ASSERT_TRUE(PohodaDb().executeNative(c.statement)) << PohodaDb().lastError().description.toStdString();
        ASSERT_TRUE(PohodaDb().executeNative(QStringLiteral("PRAGMA ignore_check_constraints = OFF")));
        Post();
        const QStringList texts = kvrtest::prompt().texts();
        ASSERT_EQ(texts.size(), 1) << texts.join(u'\n').toStdString();
        EXPECT_TRUE(texts.first().contains(c.told)) << texts.first().toStdString();
        EXPECT_EQ(Pohoda("SELECT Count(*) FROM pINT;"), (QList<QStringList>{{"0"}}));
        EXPECT_EQ(Pohoda("SELECT Count(*) FROM Uhrady;"), (QList<QStringList>{{"1"}}));
        EXPECT_EQ(Data("SELECT Count(*) FROM PrijatePlatby WHERE ExportZelor = True;"), (QList<QStringList>{{"0"}}));
        EXPECT_EQ(PohodaDb().transactionDepth(), 0);
        EXPECT_EQ(DataDb().transactionDepth(), 0);
    }
}

// Two stations post the month's payments "only new" at once: the second chooses its payments
// while the first has chosen its own and not yet written them. The first holds both files from
// its choice to its commit; the second, held longer than its wait, writes nothing, and every
// payment is posted once.
TEST_F(PohodaPaymentPosting, TwoStationsPostingTheMonthAtOncePostEveryPaymentOnce)
{
    const int wait = jet::Database::lockWait();
    const auto druha = DruhaStanice(QStringLiteral("frmPrijatePlatbyExportPohoda"));
    m_PoVyberu = [&] {
        m_Stanice = druha.get();
        jet::Database::setLockWait(100);
        Post();
        jet::Database::setLockWait(wait);
        m_Stanice = nullptr;
    };

    Post();

    EXPECT_FALSE(m_PoVyberu);
    // The first station posts its choice as it chose it, nothing taken from under its hands.
    EXPECT_EQ(m_Errors, QStringList({QStringLiteral("ID=4;ErrNo=1;Desc=") + kBezPredpisu + QStringLiteral(";")}));
    EXPECT_EQ(Pohoda("SELECT Count(*) FROM pINT;"), (QList<QStringList>{{"3"}}));
    EXPECT_EQ(Pohoda("SELECT Count(*) FROM Uhrady;"), Pohoda("SELECT Count(*) FROM (SELECT DISTINCT RelIDU FROM Uhrady);"));
    EXPECT_EQ(Data("SELECT Count(*) FROM PrijatePlatby WHERE ExportZelor = True;"), (QList<QStringList>{{"3"}}));
    const QString shown = kvrtest::prompt().texts().join(u'|');
    EXPECT_TRUE(shown.contains(QStringLiteral("Soubor dat právě zapisuje jiná pracovní stanice"))) << shown.toStdString();
    druha->Data->CloseConnection();
}

// The boxes of the payments left out wait for the run's end: while the clerk reads the first,
// another station takes the write lock of either file at once. They come in their order, before
// the closing message, and the run posts what it posted before.
TEST_F(PohodaPaymentPosting, TheBoxesOfPaymentsLeftOutStandWithBothFilesFree)
{
    m_Choice.reset();
    DataSql("UPDATE PrijatePlatby SET PredpisID = 5 WHERE ID = 1;");
    QStringList locks;
    kvrtest::prompt().whileShown([&] { locks = kvrtest::LocksAtOnce({m_DataFile, m_PohodaFile}); });

    Post();

    EXPECT_EQ(locks, QStringList({QString(), QString()}));
    EXPECT_EQ(kvrtest::prompt().texts(),
              QStringList({Box(kPlatba1, kNenalezen), Box(kPlatba2, kNenalezen), kBezPredpisu, kKonecPlateb}));
    EXPECT_EQ(Pohoda("SELECT Count(*) FROM pINT;"), (QList<QStringList>{{"1"}}));
    EXPECT_EQ(Data("SELECT ID FROM PrijatePlatby WHERE ExportZelor = True;"), (QList<QStringList>{{"3"}}));
}

// The clerk chooses among a payer's prescriptions before the run takes the files: while the
// picker stands, another station takes either file's write lock at once, and the run posts the
// choice as before.
TEST_F(PohodaPaymentPosting, ThePrescriptionPickerStandsWithBothFilesFree)
{
    QStringList locks;
    m_PriVyberu = [&] { locks = kvrtest::LocksAtOnce({m_DataFile, m_PohodaFile}); };

    Post();

    EXPECT_EQ(locks, QStringList({QString(), QString()}));
    EXPECT_EQ(m_Offered, QStringList{QStringLiteral("Novák Jan 1:11,4:11")});
    EXPECT_EQ(m_Refreshes, 1);
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList({kBezPredpisu, kKonecPlateb}));
    EXPECT_EQ(Pohoda("SELECT Count(*) FROM pINT;"), (QList<QStringList>{{"3"}}));
    EXPECT_EQ(Data("SELECT PredpisID, ExportZelor FROM PrijatePlatby WHERE ID = 2;"), (QList<QStringList>{{"1", "true"}}));
}

// Another station takes away one of the prescriptions the clerk chose among: the run, reading
// them again under the lock, leaves the payment out and says why; the others are posted.
TEST_F(PohodaPaymentPosting, APaymentWhosePrescriptionsChangedSinceTheChoiceIsLeftOutAndTold)
{
    m_PriVyberu = [&] {
        kvrtest::OtherStation other(kvrtest::SecondStationPath(m_DataFile), 0);
        ASSERT_EQ(other.Hold({QStringLiteral("DELETE FROM Predpisy WHERE ID = 4")}), QString());
        ASSERT_EQ(other.Commit(), QString());
    };

    Post();

    const QString zmena = Box(kPlatba2, QStringLiteral("Předpisy plátce mezitím změnila jiná pracovní stanice. Platba nebude "
                                                       "exportována, export opakujte !"));
    EXPECT_EQ(m_Errors, QStringList({QStringLiteral("ID=2;ErrNo=2;Desc=") + zmena + QStringLiteral(";"),
                                     QStringLiteral("ID=4;ErrNo=1;Desc=") + kBezPredpisu + QStringLiteral(";")}));
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList({zmena, kBezPredpisu, kKonecPlateb}));
    EXPECT_EQ(Data("SELECT PredpisID, ExportZelor FROM PrijatePlatby WHERE ID = 2;"), (QList<QStringList>{{"-", "false"}}));
    EXPECT_EQ(Pohoda("SELECT Count(*) FROM pINT;"), (QList<QStringList>{{"2"}}));
}
