// The invoice export into the Pohoda stand-in: every row it writes, the symbols and numbers it
// gives, and what stays after a failing prescription.
#include "KVRZaklad/accounting/cPredpisyExportPohoda.h"
#include "KVRZaklad/accounting/PohodaZapis.h"
#include "KVRZaklad/core/bulk/BulkStatement.h"
#include "KVRZaklad/accounting/tests/PohodaExportFixture.h"

#include "platform/core/currency/Currency.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/JetTypes.h"
#include "platform/core/jet/StoredValues.h"
#include "platform/core/jet/TableDefs.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/core/vberror/VbError.h"
#include "platform/testsupport/OtherStation.h"
#include "platform/testsupport/ScriptedPrompt.h"
#include "platform/testsupport/TestHome.h"

#include <QDate>
#include <QFile>
#include <functional>
#include <utility>
#include <sqlite3.h>

using pohodatest::Guid;

namespace {

// The text of the closing message. A run that ends in an error does not show it, so comparing with
// it tells whether the run got to its end.
const QString kKonec = QStringLiteral("Export předpisů nájemného ukončen !");

// Runs the export engine with the same series, pre-posting and dates each time and records its
// progress, so that a test changes only what it is about. Tests with several cases call TearDown
// and SetUp themselves to get new files.
class PohodaInvoiceExport : public pohodatest::PohodaExport {
protected:
    void SetUp() override
    {
        PohodaExport::SetUp();
        // Clearing after the base set-up lets a test count the messages from zero, also when it
        // sets up again between cases.
        kvrtest::prompt().clear();
    }
    // Series "Nájemné" (NA), pre-posting "Předpis nájemného", March 2004.
    void Export(bool onlyNew = true, const QVariant& stredisko = QVariant())
    {
        Export(m_Data, m_Pohoda->Connection(), onlyNew, stredisko);
    }
    // The same at a station on these connections.
    void Export(const std::shared_ptr<cConnection>& data, const std::shared_ptr<cConnection>& pohoda, bool onlyNew = true,
                const QVariant& stredisko = QVariant())
    {
        // Each run gets a new engine, so nothing passes from one run to the next except through
        // the files and the shared m_Pamet.
        cPredpisyExportPohoda engine;
        engine.setPamet(m_Pamet);
        engine.setConnectionKVR(data);
        engine.setConnectionPohoda(pohoda);
        engine.setObdobi(QStringLiteral("200403"));
        engine.setOnlyNew(onlyNew);
        engine.setDokladovaRada(1);
        engine.setPredkontace(1);
        // Without a value the property is left unset, and RefStr in the invoices and entries stays
        // Null.
        if (!stredisko.isNull())
            engine.setStredisko(stredisko);
        engine.setVystaveno(QDate(2004, 3, 1));
        engine.setPlneni(QDate(2004, 3, 2));
        engine.setSplatno(QDate(2004, 3, 15));
        // Zero leaves the engine's own batch size in place; the same holds for m_Kus and the
        // number of rows handed over together.
        if (m_Davka > 0)
            engine.setDavka(m_Davka);
        if (m_Kus > 0)
            engine.setKus(m_Kus);
        // The engine reports 0/total once it has chosen its prescriptions, then one step for each
        // finished one. The recorded texts therefore show how far a run got.
        engine.ProcessStep = [this](int done, int total) {
            m_Steps << QStringLiteral("%1/%2").arg(done).arg(total);
            // The member is emptied before the function runs. The function may start another
            // Export on this fixture, whose own first step would otherwise call it again without
            // end. The value returned by exchange keeps the function alive while it runs.
            if (m_PoVyberu && done == 0)
                std::exchange(m_PoVyberu, nullptr)();
        };
        engine.ExportujPredpisy();
    }
    // Collects the steps of all runs in a test, so a test that compares them after a second run
    // clears it first.
    QStringList m_Steps;
    std::function<void()> m_PoVyberu;   // once, when the run has chosen its prescriptions
    // Prescriptions per batch; with 0 the engine decides.
    int m_Davka = 0;
    // Rows handed to the writer together; with 0 the engine decides.
    int m_Kus = 0;
    std::shared_ptr<pohoda::Pamet> m_Pamet;   // none: each run reads its own
};

QString Firm2()
{
    // The address book and the invoices keep the first 48 characters of a firm's name.
    return QStringLiteral("Bytservis s.r.o. – správa a údržba nemovitostí pro bytová družstva").left(48);
}

} // namespace

TEST_F(PohodaInvoiceExport, WritesInvoicesEntriesFirmsContractAndMarksEveryPrescriptionOfThePeriod)
{
    // Alike whether the prescriptions go one at a time or in batches, their rows handed to the
    // writer together or in parts.
    for (const auto& [davka, kus] : {std::pair{0, 0}, {1, 0}, {3, 1}, {2, 1}}) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(davka).arg(kus).toStdString());
        // The framework has already set up once, and each later case needs files without invoices,
        // so the old set is closed and a new one written.
        TearDown();
        SetUp();
        m_Steps.clear();
        m_Davka = davka;
        m_Kus = kus;
        Export();

        // Three of the five stored prescriptions belong to the period and the type. The steps
        // count prescriptions and not batches, so even one batch of three reports every one.
        EXPECT_EQ(m_Steps, QStringList({"0/3", "1/3", "2/3", "3/3"}));
        EXPECT_EQ(kvrtest::prompt().texts(), QStringList{kKonec});
        EXPECT_EQ(Pohoda("SELECT Cislo, SText, Ucetni, Creator FROM sZAK;"),
                  (QList<QStringList>{{"KVR200403", "Nájemné za období 2004 / 03", "@", "@"}}));
        // The series holds the next number to give out: after NA0001 to NA0003 it stands at 0004.
        EXPECT_EQ(Pohoda("SELECT Cislo FROM sCRady WHERE ID = 1;"), (QList<QStringList>{{"0004"}}));
        // The number 12345678901 of the second payer is cut to its first ten digits. The first
        // payer's number is not taken over as ICO, because that payer is a person. Missing parts
        // leave the separating space behind, as in the third row.
        EXPECT_EQ(Pohoda("SELECT ID, IoID, Firma, Jmeno, ICO, DIC, Ulice, Obec, PSC FROM AD ORDER BY ID;"),
                  (QList<QStringList>{
                      {"1", Guid(1), "Novák Jan", "Novák Jan", "-", "-", "Lipová 12", "Praha 4", "14000"},
                      {"2", Guid(2), Firm2(), "-", "1234567890", "CZ12345678", "Dlouhá 7", "Brno", "60200"},
                      {"3", Guid(3), "Dvořák ", "Dvořák ", "-", "-", "Krátká ", "Plzeň", "30100"},
                  }));
        // A symbol consists of six digits of counter, two of the month and two of the year:
        // 000001, 03 and 04 give 0000010304. The third prescription brings its own symbol 123 and
        // uses up no counter.
        EXPECT_EQ(Pohoda("SELECT ID, Cislo, RelCR, VarSym, SText, Datum, DatUcP, DatSplat, DatZdPln, Kc0, KcCelkem, KcLikv, KcU, Kc1, "
                         "RefAD, Firma, Firma2, Ulice2, ICO, RefStr, CisloZAK, KonstSym, RefUcet, RelPk, RelTpDPH, RelTpFak, RelForUh, "
                         "Sel, Lock, Ucetni, Creator FROM FA ORDER BY ID;"),
                  (QList<QStringList>{
                      {"1", "NA0001", "1", "0000010304", "Předpis nájemného", "2004-03-01", "2004-03-01", "2004-03-15", "2004-03-02",
                       "5200", "5200", "5200", "0", "0", "1", "Novák Jan", "Novák Jan", "Lipová 12", "-", "-", "KVR200403", "0308", "2",
                       "1", "5", "5", "1", "-1", "-1", "@", "@"},
                      {"2", "NA0002", "1", "0000020304", "Předpis nájemného", "2004-03-01", "2004-03-01", "2004-03-15", "2004-03-02",
                       "800", "800", "800", "0", "0", "2", Firm2(), Firm2(), "Dlouhá 7", "1234567890", "-", "KVR200403", "0308", "2",
                       "1", "5", "5", "1", "-1", "-1", "@", "@"},
                      {"3", "NA0003", "1", "123", "Předpis nájemného", "2004-03-01", "2004-03-01", "2004-03-15", "2004-03-02", "3000",
                       "3000", "3000", "0", "0", "3", "Dvořák ", "Dvořák ", "Krátká ", "-", "-", "KVR200403", "0308", "2", "1", "5",
                       "5", "1", "-1", "-1", "@", "@"},
                  }));
        // One line for each item, in the order of Poradi, with the amount right-aligned in ten
        // characters. An item without text takes the text of the pre-posting, and a prescription
        // without items gets an empty note.
        EXPECT_EQ(Pohoda("SELECT Pozn FROM FA ORDER BY ID;"),
                  (QList<QStringList>{{"  4 000,00  Nájemné\r\n  1 200,00  Záloha na vodné a stočné"},
                                      {"    800,00  Předpis nájemného"},
                                      {""}}));
        // RelAgID is the ID of the invoice and OrderFld counts the items within it. An item
        // without an account is posted to 000000. The third invoice has no items and so has no
        // entry here.
        EXPECT_EQ(Pohoda("SELECT TpUD, RelDruhUD, Datum, Cislo, OrderFld, RelUdAg, RelAgID, SText, UMD, UD, Kc, RefStr, CisloZAK, "
                         "ParSym, RefAD, Firma, Ucetni, Creator FROM pUD ORDER BY ID;"),
                  (QList<QStringList>{
                      {"0", "0", "2004-03-01", "NA0001", "1", "18", "1", "Nájemné", "311000", "602000", "4000", "-", "KVR200403",
                       "0000010304", "1", "Novák Jan", "@", "@"},
                      {"0", "0", "2004-03-01", "NA0001", "2", "18", "1", "Záloha na vodné a stočné", "311000", "000000", "1200", "-",
                       "KVR200403", "0000010304", "1", "Novák Jan", "@", "@"},
                      {"0", "0", "2004-03-01", "NA0002", "1", "18", "2", "Předpis nájemného", "311000", "000000", "800", "-",
                       "KVR200403", "0000020304", "2", Firm2(), "@", "@"},
                  }));
        // The symbol line goes in front of an existing note, which is kept. The rows of the other
        // type and of the other month show no trace of the run.
        EXPECT_EQ(Data("SELECT ID, Export, VS, PohodaFA, Poznamka FROM Predpisy ORDER BY ID;"),
                  (QList<QStringList>{
                      {"1", "true", "0000010304", "1", "VS=0000010304;\r\n"},
                      {"2", "true", "0000020304", "2", "VS=0000020304;\r\nstará poznámka"},
                      {"3", "true", "123", "3", "VS=123;\r\n"},
                      {"4", "false", "-", "-", "-"},
                      {"5", "false", "-", "-", "-"},
                  }));
    }
}

TEST_F(PohodaInvoiceExport, ContinuesTheSymbolsOfTheSeriesAndPeriodAndReusesContractAndFirms)
{
    // Only this row counts for the next symbol: its series and its month match, so its counter
    // 000041 is followed by 000042. The next two rows have higher counters, but one belongs to
    // 2005 and the other to series 2.
    PohodaSql("INSERT INTO FA (Cislo, RelCR, VarSym) VALUES ('X1', 1, '0000410304');");
    PohodaSql("INSERT INTO FA (Cislo, RelCR, VarSym) VALUES ('X2', 1, '0000990305');");
    PohodaSql("INSERT INTO FA (Cislo, RelCR, VarSym) VALUES ('X3', 2, '0000500304');");
    // The contract of the period exists already with a text of its own; it must be used as it is,
    // without a second row or a changed text.
    PohodaSql("INSERT INTO sZAK (Cislo, SText) VALUES ('KVR200403', 'vlastní');");
    // The key is stored in lower case, so the firm is found only if the comparison ignores case.
    // Its name differs from the payer's, which shows that the invoice copies the address book.
    PohodaSql("INSERT INTO AD (IoID, Firma) VALUES (?, 'Jan Novák, Lipová');", {Guid(1).toLower()});

    Export(true, 2);

    // The third invoice keeps 123, although the counter went on to 000043 for the second.
    EXPECT_EQ(Pohoda("SELECT VarSym, RefAD, Firma, RefStr FROM FA WHERE Cislo Like 'NA%' ORDER BY ID;"),
              (QList<QStringList>{{"0000420304", "1", "Jan Novák, Lipová", "2"},
                                  {"0000430304", "2", Firm2(), "2"},
                                  {"123", "3", "Dvořák ", "2"}}));
    EXPECT_EQ(Pohoda("SELECT DISTINCT RefStr FROM pUD;"), (QList<QStringList>{{"2"}}));
    EXPECT_EQ(Pohoda("SELECT SText FROM sZAK;"), (QList<QStringList>{{"vlastní"}}));
    // The firm inserted above and two new ones; the first payer was not added again.
    EXPECT_EQ(Pohoda("SELECT Count(*) FROM AD;"), (QList<QStringList>{{"3"}}));
}

TEST_F(PohodaInvoiceExport, OnlyNewLeavesExportedPrescriptionsAndAllExportsThemAgainWithASecondNoteLine)
{
    Export();
    kvrtest::prompt().clear();
    m_Steps.clear();
    Export();
    // A run that finds nothing still reports its choice once and ends with the usual message.
    EXPECT_EQ(m_Steps, QStringList({"0/0"}));
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{kKonec});
    EXPECT_EQ(Pohoda("SELECT Count(*) FROM FA;"), (QList<QStringList>{{"3"}}));

    Export(false);
    // The prescription already carries the symbol stored by the first run, so the second invoice
    // repeats it instead of drawing a new one. PohodaFA moves to invoice 4, and the new note line
    // stands in front of the old one.
    EXPECT_EQ(Data("SELECT VS, PohodaFA, Poznamka FROM Predpisy WHERE ID = 1;"),
              (QList<QStringList>{{"0000010304", "4", "VS=0000010304;\r\nVS=0000010304;\r\n"}}));
}

// Runs of one dialog keep the address book only while nothing else has changed it: a firm
// renamed by another program is copied as renamed, a firm gone from the book is added again.
TEST_F(PohodaInvoiceExport, RunsOfOneDialogFollowChangesOfTheAddressBookMadeBetweenThem)
{
    // Sharing this object makes the later runs reuse what the first one read, so only a detected
    // change can lead to the expected results.
    m_Pamet = std::make_shared<pohoda::Pamet>();
    Export(false);
    {
        // Pohoda itself, on a handle of its own.
        sqlite3* pohoda = nullptr;
        // A plain SQLite handle goes past the program's own database layer, so the next run can
        // learn of the change only from the file itself.
        sqlite3_open_v2(QFile::encodeName(m_PohodaFile).constData(), &pohoda, SQLITE_OPEN_READWRITE, nullptr);
        const int rc = sqlite3_exec(pohoda, "UPDATE AD SET Firma = 'Novák Jan ml.', Ulice = 'Nová 1' WHERE ID = 1;", nullptr,
                                    nullptr, nullptr);
        // The handle is closed before the result is checked, since a failing ASSERT leaves the
        // test at once.
        sqlite3_close_v2(pohoda);
        ASSERT_EQ(rc, SQLITE_OK);
    }
    Export(false);
    // Three invoices for each run: ID 4 is the first payer's invoice in the second run.
    EXPECT_EQ(Pohoda("SELECT RefAD, Firma, Ulice2 FROM FA WHERE ID = 4;"), (QList<QStringList>{{"1", "Novák Jan ml.", "Nová 1"}}));
    // The book's last firm removed through the dialog's own connection.
    PohodaSql(QStringLiteral("DELETE FROM AD WHERE ID = 3;"));
    Export(false);
    // The removed firm comes back under ID 4, because its old key 3 is not given out again; the
    // invoices of the third run, IDs 7 to 9, must refer to the new key.
    EXPECT_EQ(Pohoda("SELECT ID, IoID FROM AD ORDER BY ID;"),
              (QList<QStringList>{{"1", Guid(1)}, {"2", Guid(2)}, {"4", Guid(3)}}));
    EXPECT_EQ(Pohoda("SELECT RefAD FROM FA WHERE ID > 6 ORDER BY ID;"), (QList<QStringList>{{"1"}, {"2"}, {"4"}}));
}

// A prescription whose payer is not in the register is found before anything is written: the
// period's contract, its invoices and the marks stay as they were, and one message names it.
TEST_F(PohodaInvoiceExport, APrescriptionWithoutAPayerStopsThePeriodBeforeAnythingIsWritten)
{
    // An ID that no payer has. This differs from 0, which marks a prescription without a payer and
    // is merely left out.
    DataSql("UPDATE Predpisy SET Najemnik = 99 WHERE ID = 3;");
    // Counted before the run, so the comparison holds whatever the file contained to begin with.
    const auto zakazky = Pohoda("SELECT Count(*) FROM sZAK;");

    Export();

    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
    EXPECT_EQ(kvrtest::prompt().shown()[0].title, QStringLiteral("Export předpisů"));
    const QString text = kvrtest::prompt().shown()[0].text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Předpisy období 03/2004 nelze exportovat"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("předpis 3 (VS 123): plátce (ID 99) není v evidenci osob"))) << text.toStdString();
    // The space after the number keeps the search from matching a longer one such as 12.
    EXPECT_FALSE(text.contains(QStringLiteral("předpis 1 ")));
    // Not even the first step 0/3 was reported, so the refusal came before the writing phase.
    EXPECT_TRUE(m_Steps.isEmpty());
    EXPECT_EQ(Pohoda("SELECT Count(*) FROM FA;"), (QList<QStringList>{{"0"}}));
    EXPECT_EQ(Pohoda("SELECT Count(*) FROM AD;"), (QList<QStringList>{{"0"}}));
    EXPECT_EQ(Pohoda("SELECT Count(*) FROM sZAK;"), zakazky);
    EXPECT_EQ(Data("SELECT Count(*) FROM Predpisy WHERE Export = True;"), (QList<QStringList>{{"0"}}));
    // Both files must be out of their transactions, or the next run on these connections would
    // work inside a leftover one.
    EXPECT_EQ(PohodaDb().transactionDepth(), 0);
    EXPECT_EQ(DataDb().transactionDepth(), 0);
    kvrtest::prompt().clear();
    DataSql("UPDATE Predpisy SET Najemnik = 3 WHERE ID = 3;");
    Export();
    // The numbers begin at NA0001, so the refused run used up none of the series.
    EXPECT_EQ(Pohoda("SELECT Cislo FROM FA ORDER BY ID;"), (QList<QStringList>{{"NA0001"}, {"NA0002"}, {"NA0003"}}));
}

// A unit that stood empty the whole month has its prescription stored without a payer: nobody
// is asked to pay it, so it gets no invoice and no mark, the rest of the period is exported,
// and the closing message names the unit.
TEST_F(PohodaInvoiceExport, AnEmptyUnitsMonthIsLeftOutAndTheRestExported)
{
    // Prescription 2 belongs to unit 12, which is the key of the path row inserted below and the
    // source of the name in the message.
    DataSql("UPDATE Predpisy SET Najemnik = 0 WHERE ID = 2;");
    DataSql("CREATE TABLE sqlPasporFullPath (ID INTEGER, Dum TEXT, Objekt TEXT);");
    DataSql("INSERT INTO sqlPasporFullPath VALUES (12, 'Lipová 12', 'byt č. 01');");

    Export();

    // The total counts only the prescriptions with a payer, so it is 2 and not 3.
    EXPECT_EQ(m_Steps, QStringList({"0/2", "1/2", "2/2"}));
    // The invoice numbers and steps close up over the prescription left out, and the third one
    // still keeps its own symbol.
    EXPECT_EQ(Pohoda("SELECT VarSym, KcCelkem, Firma FROM FA ORDER BY ID;"),
              (QList<QStringList>{{"0000010304", "5200", "Novák Jan"}, {"123", "3000", "Dvořák "}}));
    EXPECT_EQ(Data("SELECT ID, Export FROM Predpisy WHERE ID <= 3 ORDER BY ID;"),
              (QList<QStringList>{{"1", "true"}, {"2", "false"}, {"3", "true"}}));
    const QStringList texts = kvrtest::prompt().texts();
    ASSERT_EQ(texts.size(), 1) << texts.join(u'\n').toStdString();
    // The closing message and the list of empty units come as one text, so the clerk confirms a
    // single message. The amount is formatted by the same function as in the program and not
    // written out.
    EXPECT_EQ(texts.first(),
              kKonec + QStringLiteral("\n\nTyto jednotky byly v období 03/2004 neobsazené. Jejich předpisy nemají plátce, a "
                                      "proto nebyly exportovány:\n\nLipová 12 / byt č. 01: předpis 2, %1 Kč")
                           .arg(vb::Format(QVariant::fromValue(vb::Currency::fromUnits(800)), QStringLiteral("Standard"))));
}

TEST_F(PohodaInvoiceExport, AFailureInTheThirdPrescriptionKeepsTheFirstTwoPostedAndMarkedAndNothingOfTheThird)
{
    // The trigger makes SQLite refuse the third invoice by its number. It is created natively,
    // because it is SQLite's own syntax and not Jet SQL.
    ASSERT_TRUE(PohodaDb().executeNative(
        QStringLiteral("CREATE TRIGGER Zamceno BEFORE INSERT ON FA WHEN NEW.Cislo = 'NA0003' BEGIN SELECT RAISE(ABORT, 'x'); END;")));

    Export();

    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
    EXPECT_EQ(kvrtest::prompt().shown()[0].title, QStringLiteral("Chyba"));
    EXPECT_TRUE(kvrtest::prompt().shown()[0].text.contains(QStringLiteral("(KVR.cPredpisyExportPohoda.ExportujPredpisy, chyba ")));
    // The missing 3/3 shows that a step is reported only after its prescription is done.
    EXPECT_EQ(m_Steps, QStringList({"0/3", "1/3", "2/3"}));
    EXPECT_EQ(Pohoda("SELECT Cislo FROM FA ORDER BY ID;"), (QList<QStringList>{{"NA0001"}, {"NA0002"}}));
    // The number taken for the failed invoice went back with it: the series offers 0003 again.
    EXPECT_EQ(Pohoda("SELECT Cislo FROM sCRady WHERE ID = 1;"), (QList<QStringList>{{"0003"}}));
    EXPECT_EQ(Data("SELECT ID, Export FROM Predpisy WHERE Obdobi = '200403' AND TypPredpisu = 1 ORDER BY ID;"),
              (QList<QStringList>{{"1", "true"}, {"2", "true"}, {"3", "false"}}));
    // Nothing stays open on the shared connection, which serves the next run.
    EXPECT_EQ(PohodaDb().transactionDepth(), 0);
    EXPECT_EQ(DataDb().transactionDepth(), 0);
    ASSERT_TRUE(PohodaDb().executeNative(QStringLiteral("DROP TRIGGER Zamceno;")));
    // With the obstacle gone, a run for new prescriptions picks up only the third one and gives it
    // the number that was returned.
    Export();
    EXPECT_EQ(Pohoda("SELECT Cislo, VarSym FROM FA WHERE ID = (SELECT Max(ID) FROM FA);"), (QList<QStringList>{{"NA0003", "123"}}));
}

TEST_F(PohodaInvoiceExport, AFailureInsideABatchEndsTheRunWhereOneByOneItWould)
{
    // The batch is rolled back with its numbers, symbols and new firms and done again one
    // prescription at a time: the prescriptions before the failing one keep what they would get,
    // however many of the batch's rows go to the writer together.
    struct Case {
        int davka;
        int kus;
        const char* pohodaSql;
        const char* dataSql;
        // The expected columns are number, symbol, firm and ID. The ID shows that the rolled-back
        // attempt leaves no gap in the keys.
        QList<QStringList> invoices;
        QList<QStringList> marks;
        // A step for a prescription of a batch that was rolled back must not appear, and none may
        // appear twice when the batch is repeated singly.
        QStringList steps;
    };
    // For example, with batches of two and the second symbol refused, the batch 1 and 2 is undone,
    // 1 is repeated alone and kept, 2 fails again and 3 is never reached. With the third number
    // refused, batch 1 and 2 stands and only 3 fails. The cases with a trigger on Predpisy fail at
    // the mark, after the invoice was already accepted.
    const Case cases[] = {
        {2, 500, "CREATE TRIGGER Zamceno BEFORE INSERT ON FA WHEN NEW.VarSym = '0000020304' BEGIN SELECT RAISE(ABORT, 'x'); END;", "",
         {{"NA0001", "0000010304", "1", "1"}}, {{"true", "1"}, {"false", "-"}, {"false", "-"}}, {"0/3", "1/3"}},
        {2, 500, "CREATE TRIGGER Zamceno BEFORE INSERT ON FA WHEN NEW.Cislo = 'NA0003' BEGIN SELECT RAISE(ABORT, 'x'); END;", "",
         {{"NA0001", "0000010304", "1", "1"}, {"NA0002", "0000020304", "2", "2"}},
         {{"true", "1"}, {"true", "2"}, {"false", "-"}}, {"0/3", "1/3", "2/3"}},
        {3, 500, "", "CREATE TRIGGER Zamceno BEFORE UPDATE ON Predpisy WHEN OLD.ID = 2 BEGIN SELECT RAISE(ABORT, 'x'); END;",
         {{"NA0001", "0000010304", "1", "1"}}, {{"true", "1"}, {"false", "-"}, {"false", "-"}}, {"0/3", "1/3"}},
        {3, 1, "CREATE TRIGGER Zamceno BEFORE INSERT ON FA WHEN NEW.VarSym = '0000020304' BEGIN SELECT RAISE(ABORT, 'x'); END;", "",
         {{"NA0001", "0000010304", "1", "1"}}, {{"true", "1"}, {"false", "-"}, {"false", "-"}}, {"0/3", "1/3"}},
        {3, 1, "CREATE TRIGGER Zamceno BEFORE INSERT ON FA WHEN NEW.Cislo = 'NA0003' BEGIN SELECT RAISE(ABORT, 'x'); END;", "",
         {{"NA0001", "0000010304", "1", "1"}, {"NA0002", "0000020304", "2", "2"}},
         {{"true", "1"}, {"true", "2"}, {"false", "-"}}, {"0/3", "1/3", "2/3"}},
        {3, 2, "", "CREATE TRIGGER Zamceno BEFORE UPDATE ON Predpisy WHEN OLD.ID = 2 BEGIN SELECT RAISE(ABORT, 'x'); END;",
         {{"NA0001", "0000010304", "1", "1"}}, {{"true", "1"}, {"false", "-"}, {"false", "-"}}, {"0/3", "1/3"}},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        m_Steps.clear();
        m_Davka = c.davka;
        m_Kus = c.kus;
        if (*c.pohodaSql) {
            ASSERT_TRUE(PohodaDb().executeNative(QString::fromUtf8(c.pohodaSql)));
        }
        if (*c.dataSql) {
            ASSERT_TRUE(DataDb().executeNative(QString::fromUtf8(c.dataSql)));
        }

        Export();

        EXPECT_EQ(kvrtest::prompt().shown().size(), 1u) << c.davka << "/" << c.kus;
        EXPECT_EQ(m_Steps, c.steps);
        EXPECT_EQ(Pohoda("SELECT Cislo, VarSym, RefAD, ID FROM FA ORDER BY ID;"), c.invoices);
        // Two entries of the first prescription, one of the second.
        const QList<QStringList> entries{{"1", "NA0001"}, {"1", "NA0001"}, {"2", "NA0002"}};
        // One kept invoice means the two entries of prescription 1; two invoices add the single
        // entry of prescription 2.
        EXPECT_EQ(Pohoda("SELECT RelAgID, Cislo FROM pUD ORDER BY ID;"), entries.mid(0, c.invoices.size() == 1 ? 2 : 3));
        // Each prescription has a different payer, so there are as many firms as invoices. A
        // higher count would be a firm left over from the undone batch.
        EXPECT_EQ(Pohoda("SELECT Count(*) FROM AD;"), (QList<QStringList>{{QString::number(c.invoices.size())}}));
        // The next number is one past the kept invoices, padded to four digits: 0002 after one
        // invoice and 0003 after two.
        EXPECT_EQ(Pohoda("SELECT Cislo FROM sCRady WHERE ID = 1;"),
                  (QList<QStringList>{{QStringLiteral("%1").arg(c.invoices.size() + 1, 4, 10, QLatin1Char('0'))}}));
        EXPECT_EQ(Data("SELECT Export, PohodaFA FROM Predpisy WHERE Obdobi = '200403' AND TypPredpisu = 1 ORDER BY ID;"), c.marks);
    }
}

TEST_F(PohodaInvoiceExport, AMarkThatCannotBeWrittenTakesTheInvoiceOfItsPrescriptionBackToo)
{
    // The failure lies in the data file, while the invoice is in the other file. Both must end
    // alike, since an invoice without a mark would be exported a second time.
    ASSERT_TRUE(DataDb().executeNative(
        QStringLiteral("CREATE TRIGGER Zamceno BEFORE UPDATE ON Predpisy WHEN OLD.ID = 2 BEGIN SELECT RAISE(ABORT, 'zamčeno'); END;")));

    Export();

    EXPECT_EQ(Pohoda("SELECT Cislo FROM FA ORDER BY ID;"), (QList<QStringList>{{"NA0001"}}));
    // The firm added for the second prescription is gone as well; only the first payer's remains.
    EXPECT_EQ(Pohoda("SELECT Count(*) FROM AD;"), (QList<QStringList>{{"1"}}));
    EXPECT_EQ(Data("SELECT ID, Export FROM Predpisy WHERE ID <= 2 ORDER BY ID;"), (QList<QStringList>{{"1", "true"}, {"2", "false"}}));
}

TEST_F(PohodaInvoiceExport, ExhaustedSeriesOrSymbolsEndTheRunBeforeAnythingOfThatRecordIsWritten)
{
    struct Case {
        const char* setup;
        QList<QStringList> invoices;
    };
    // Series: 9998 is given to the first invoice, and the second finds the series at 9999 and is
    // refused. Symbols: 999998 is the highest counter in use, so the first invoice takes 999999
    // and the second has none left.
    const Case cases[] = {
        {"UPDATE sCRady SET Cislo = '9998' WHERE ID = 1;", {{"NA9998"}}},
        {"INSERT INTO FA (Cislo, RelCR, VarSym) VALUES ('X1', 1, '9999980304');", {{"X1"}, {"NA0001"}}},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        PohodaSql(QString::fromUtf8(c.setup));
        Export();
        EXPECT_EQ(kvrtest::prompt().shown().size(), 1u) << c.setup;
        // X1 was inserted by the set-up itself, so in both cases exactly one invoice comes from
        // the run, matching the one mark below.
        EXPECT_EQ(Pohoda("SELECT Cislo FROM FA ORDER BY ID;"), c.invoices) << c.setup;
        EXPECT_EQ(Data("SELECT Count(*) FROM Predpisy WHERE Export = True;"), (QList<QStringList>{{"1"}})) << c.setup;
    }
}

TEST_F(PohodaInvoiceExport, MissingSeriesPrePostingOrTenantEndsTheRunWithItsErrorLine)
{
    struct Case {
        int rada;
        int predkontace;
        int exported;
    };
    // No series and no pre-posting has the ID 77. Each case makes one of the two wrong and leaves
    // the other valid.
    const Case cases[] = {{77, 1, 0}, {1, 77, 0}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        // The engine is set up by hand because the fixture's Export always uses series 1 and
        // pre-posting 1.
        cPredpisyExportPohoda engine;
        engine.setConnectionKVR(m_Data);
        engine.setConnectionPohoda(m_Pohoda->Connection());
        engine.setObdobi(QStringLiteral("200403"));
        engine.setDokladovaRada(c.rada);
        engine.setPredkontace(c.predkontace);
        engine.setVystaveno(QDate(2004, 3, 1));
        engine.ExportujPredpisy();
        ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
        EXPECT_EQ(kvrtest::prompt().shown()[0].title, QStringLiteral("Chyba"));
        EXPECT_EQ(Data("SELECT Count(*) FROM Predpisy WHERE Export = True;"), (QList<QStringList>{{QString::number(c.exported)}}));
        EXPECT_EQ(Pohoda("SELECT Count(*) FROM FA;"), (QList<QStringList>{{"0"}}));
    }
}

TEST(PohodaInvoiceNote, AmountsStandRightAlignedInTenCharactersAndKeepTheirLastTen)
{
    const QList<std::pair<QVariant, QVariant>> items{{QVariant::fromValue(vb::Currency(12)), QStringLiteral("a")},
                                                     {QVariant::fromValue(vb::Currency(12345678)), QVariant()}};
    // 12,00 has five characters and gets five spaces in front. 12 345 678,00 has thirteen, so its
    // first three are lost and 345 678,00 remains. A Null text becomes the default, and no line
    // break follows the last line.
    EXPECT_EQ(cPredpisyExportPohoda::PoznamkaPolozek(items),
              QStringLiteral("     12,00  a\r\n345 678,00  Předpis nájemného"));
}

// The rows of a batch insert with fixed columns span whole statements and the rest that Flush
// writes; each row gets its own values, every row the fixed ones, and the keys follow each other.
TEST_F(PohodaInvoiceExport, ABatchInsertWithFixedColumnsWritesEveryRowWithItsOwnAndTheSharedValues)
{
    // Row by row, all rows in one list, or converted first and handed over in uneven parts.
    enum class Way { Rows, Many, Stored };
    const int rows = 450;
    for (const Way way : {Way::Rows, Way::Many, Way::Stored}) {
        SCOPED_TRACE(int(way));
        ASSERT_TRUE(PohodaDb().executeNative(QStringLiteral("DELETE FROM FA")));
        // SQLite remembers the highest key given out even after the rows are deleted. Removing
        // that record lets every round start at ID 1, on which the checks below depend.
        ASSERT_TRUE(PohodaDb().executeNative(QStringLiteral("DELETE FROM sqlite_sequence WHERE name = 'FA'")));
        {
            // The first list names the columns that change from row to row, the second the fixed
            // ones, and the last gives the values of the fixed ones once for all rows.
            BulkStatement batch = BulkStatement::Insert(PohodaDb(), QStringLiteral("FA"),
                                                        {QStringLiteral("Cislo"), QStringLiteral("Kc0")},
                                                        {QStringLiteral("RelCR"), QStringLiteral("SText")},
                                                        {7, QStringLiteral("stejný")});
            QVariantList all;
            for (int i = 1; i <= rows; ++i) {
                const QVariantList row{QStringLiteral("C%1").arg(i), QVariant::fromValue(vb::Currency(i))};
                if (way == Way::Rows)
                    batch.Run(row);
                // Appending a list to a list adds its elements, so this becomes one flat list with
                // two values for each row, 900 in all.
                all << row;
            }
            if (way == Way::Many)
                batch.RunMany(std::move(all));
            for (int from = 0; way == Way::Stored && from < rows;) {
                // Fifteen parts of 7 rows reach row 105, then come 230 rows and the last 115. The
                // parts are uneven so that their ends do not regularly fall on the end of a
                // statement.
                const int part = std::min(rows - from, from < 100 ? 7 : 230);
                jet::StoredValues stored;
                // Positions in the flat list are twice the row numbers, because each row has two
                // values.
                batch.Store(all.mid(from * 2, part * 2), stored);
                batch.RunStored(stored);
                from += part;
            }
            // Rows that do not fill a whole statement are still waiting at this point, and without
            // Flush they would be missing from the count.
            batch.Flush();
        }
        EXPECT_EQ(Pohoda("SELECT Count(*), Min(ID), Max(ID) FROM FA WHERE RelCR = 7 AND SText = 'stejný';"),
                  (QList<QStringList>{{"450", "1", "450"}}));
        // Row number i has ID i, number C followed by i and amount i, so a single value bound to
        // the wrong row makes this count differ from 0.
        EXPECT_EQ(Pohoda("SELECT Count(*) FROM FA WHERE Cislo <> 'C' & ID OR Kc0 <> ID;"), (QList<QStringList>{{"0"}}));
    }
}

// Pohoda's invoices have only the length checks of their texts: a batch insert leaves them out of
// its statement and refuses a text too long as it binds it, with the error the checked insert gives;
// a text of the column's length (characters outside the basic plane included) is stored whole.
TEST_F(PohodaInvoiceExport, ABatchInsertRefusesATextTooLongAsTheCheckedInsertDoes)
{
    const QString dlouhy = QString(21, QLatin1Char('x'));
    // One character more than the column holds. This ordinary insert supplies the error number and
    // text with which the batch is compared.
    ASSERT_FALSE(PohodaDb().execute(QStringLiteral("INSERT INTO FA (Cislo) VALUES (?)"), {dlouhy}, jet::Dialect::Dao));
    const jet::Error checked = PohodaDb().lastError();
    EXPECT_EQ(checked.number, jet::err::FieldTooSmall);
    const auto insert = [&](const QStringList& cisla) {
        BulkStatement batch = BulkStatement::Insert(PohodaDb(), QStringLiteral("FA"), {QStringLiteral("Cislo")},
                                                    {QStringLiteral("RelCR")}, {8});
        for (const QString& cislo : cisla)
            batch.Run(QVariantList{cislo});
        batch.Flush();
    };
    try {
        // The first number is valid, yet it must not be stored either: the second is refused while
        // its values are bound, and the count of 0 below covers both.
        insert({QStringLiteral("C1"), dlouhy});
        ADD_FAILURE() << "a text too long was stored";
    } catch (const vb::VbError& error) {
        EXPECT_EQ(error.number(), checked.number);
        EXPECT_EQ(error.description(), checked.description);
    }
    EXPECT_EQ(Pohoda("SELECT Count(*) FROM FA WHERE RelCR = 8;"), (QList<QStringList>{{"0"}}));
    // Each of these characters takes two UTF-16 units, so ten of them have the full length of 20.
    // Counting them otherwise or cutting one in half would show when they are read back.
    const QString smajlici = QString::fromUtf8("\U0001F600").repeated(10);
    insert({QString(20, QLatin1Char('y')), smajlici});
    EXPECT_EQ(Pohoda("SELECT Cislo FROM FA WHERE RelCR = 8 ORDER BY ID;"),
              (QList<QStringList>{{QString(20, QLatin1Char('y'))}, {smajlici}}));
}

TEST_F(PohodaInvoiceExport, ABatchUpdateManyToAStatementChangesEveryRowByItsKeyAndNoOther)
{
    const int rows = 451;
    {
        BulkStatement insert = BulkStatement::Insert(PohodaDb(), QStringLiteral("FA"), {QStringLiteral("Cislo"), QStringLiteral("Kc0")},
                                                     {QStringLiteral("RelCR")}, {7});
        for (int i = 1; i <= rows; ++i)
            insert.Run({QStringLiteral("C%1").arg(i), QVariant::fromValue(vb::Currency(i))});
        // The rows must be in the table before the update looks them up by key.
        insert.Flush();
        // Every row but the first: the last batch's rows go in chunks of several sizes.
        BulkStatement update = BulkStatement::UpdateMany(PohodaDb(), QStringLiteral("FA"), {QStringLiteral("Cislo"), QStringLiteral("Kc0")},
                                                         QStringLiteral("ID"));
        for (int i = 2; i <= rows; ++i)
            update.Run(QVariantList{QStringLiteral("U%1").arg(i), QVariant::fromValue(vb::Currency(2 * i)), i});
        update.Flush();
    }
    // Row 1 was not handed to the update, so it shows whether a statement covering many rows
    // touches one that it should not.
    EXPECT_EQ(Pohoda("SELECT Cislo, Kc0 FROM FA WHERE ID = 1;"), (QList<QStringList>{{"C1", "1"}}));
    // The new values are computed from the ID, U followed by the ID and twice the ID as amount, so
    // a mix-up between rows within a statement is found as well.
    EXPECT_EQ(Pohoda("SELECT Count(*) FROM FA WHERE ID > 1 AND Cislo = 'U' & ID AND Kc0 = 2 * ID;"),
              (QList<QStringList>{{"450"}}));
}

// Another workstation writes Pohoda: the batch's writer waits for the file and then posts all;
// a file held past the wait ends the run, says so in the clerk's words and leaves nothing of the
// run posted or marked.
TEST_F(PohodaInvoiceExport, APohodaFileHeldByAnotherStationIsWaitedForOrLeftWhole)
{
    // The wait is a setting of the whole class and not of one connection, so it is remembered here
    // and put back after each run.
    const int wait = jet::Database::lockWait();
    for (const bool released : {true, false}) {
        SCOPED_TRACE(released ? "released" : "held");
        TearDown();
        SetUp();
        m_Davka = 3;
        m_Kus = 1;
        kvrtest::OtherStation other(m_PohodaFile);
        // Writing a value over itself changes nothing but takes the write lock and holds it until
        // the commit or rollback.
        ASSERT_EQ(other.Hold({QStringLiteral("UPDATE sCRady SET Cislo = Cislo WHERE ID = 1")}), QString());
        // Either the lock is released while the export is still waiting, or the wait is cut short
        // so that the run gives up first.
        if (released)
            other.CommitAfter(300);
        else
            jet::Database::setLockWait(100);
        Export();
        // Put back before any check, so that the later queries of the test and the other tests
        // have the normal wait.
        jet::Database::setLockWait(wait);
        // The file has to be released before the checks read it and before the next round.
        if (!released)
            other.Rollback();
        const QString shown = kvrtest::prompt().texts().join(u'|');
        EXPECT_EQ(shown.contains(kKonec), released) << shown.toStdString();
        EXPECT_EQ(shown.contains(QStringLiteral("Soubor dat právě zapisuje jiná pracovní stanice")), !released)
            << shown.toStdString();
        // All three or none: a batch written in parts of one row must not leave some of its
        // invoices behind when the run gives up.
        EXPECT_EQ(Pohoda("SELECT Count(*) FROM FA;"), (QList<QStringList>{{released ? "3" : "0"}}));
        EXPECT_EQ(Data("SELECT Count(*) FROM Predpisy WHERE Export = True;"), (QList<QStringList>{{released ? "3" : "0"}}));
    }
}

QString Computed(const char* table)
{
    // The message names the table that was being written, because the clerk cannot see which index
    // or condition of the file failed.
    return QStringLiteral("Do tabulky %1 nelze zapsat: výpočet, který soubor dat při zápisu provádí (podmínka, index nebo výchozí "
                          "hodnota), skončil chybou „Chybný počet argumentů“ (450).")
        .arg(QString::fromLatin1(table));
}

// Pohoda's file as another program left it: without a table the run needs, or with an index
// whose expression calls the program's functions with too few arguments. The run stops with
// the clerk's words, and nothing of it is written into either file.
TEST_F(PohodaInvoiceExport, APohodaFileWithoutItsTablesOrWithAShortCallInAnIndexIsRefusedWithoutAWrite)
{
    // The first two cases are told as a missing table. The others create an index whose expression
    // calls a function with a wrong number of arguments, and these are told with the text built by
    // Computed.
    const struct {
        const char* name;
        QString statement;
        QString told;
    } cases[] = {
        {"no invoices", QStringLiteral("DROP TABLE FA"), QStringLiteral("není databází účetnictví POHODA: chybí v něm tabulka FA.")},
        {"no address book", QStringLiteral("DROP TABLE AD"), QStringLiteral("není databází účetnictví POHODA: chybí v něm tabulka AD.")},
        {"an index", QStringLiteral("CREATE INDEX Kratky ON FA (jet_like(SText, 'a%'))"), Computed("FA")},
        {"a partial index", QStringLiteral("CREATE INDEX Kratky ON FA (ID) WHERE jet_string(3 + 0 * ID) IS NOT NULL"), Computed("FA")},
        {"an index of the address book", QStringLiteral("CREATE INDEX Kratky ON AD (jet_mid(Firma))"), Computed("AD")},
        {"an index marking a date short", QStringLiteral("CREATE INDEX Kratky ON FA (jet_d())"), Computed("FA")},
        {"an index marking money with two", QStringLiteral("CREATE INDEX Kratky ON FA (jet_c(ID, ID))"), Computed("FA")},
        {"an index negating nothing", QStringLiteral("CREATE INDEX Kratky ON FA (jet_neg())"), Computed("FA")},
        {"an index calling Now with one", QStringLiteral("CREATE INDEX Kratky ON FA (jet_now(1))"), Computed("FA")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // The tables are still empty, so creating the index evaluates nothing and succeeds. The
        // wrong call fails only when the export inserts its first row.
        ASSERT_TRUE(PohodaDb().executeNative(c.statement)) << PohodaDb().lastError().description.toStdString();
        Export();
        const QStringList texts = kvrtest::prompt().texts();
        ASSERT_EQ(texts.size(), 1) << texts.join(u'\n').toStdString();
        EXPECT_TRUE(texts.first().contains(c.told)) << texts.first().toStdString();
        // The engine's name would mean that its own words had reached the clerk.
        EXPECT_FALSE(texts.first().contains(QStringLiteral("Jet"))) << texts.first().toStdString();
        EXPECT_EQ(Data("SELECT Count(*) FROM Predpisy WHERE Export = True;"), (QList<QStringList>{{"0"}}));
        // In the case without the invoice table there is nothing to count, and the query itself
        // would fail the test.
        if (PohodaDb().tableDefs().contains(QStringLiteral("FA"))) {
            EXPECT_EQ(Pohoda("SELECT Count(*) FROM FA;"), (QList<QStringList>{{"0"}}));
        }
        EXPECT_EQ(PohodaDb().transactionDepth(), 0);
        EXPECT_EQ(DataDb().transactionDepth(), 0);
    }
}

// Two stations export the period "only new" at once: the second one chooses its prescriptions
// while the first has chosen its own and not yet written them. The first holds both files from
// its choice to its commit, so the second waits for it, and, held longer than its wait, writes
// nothing; every prescription is invoiced once.
TEST_F(PohodaInvoiceExport, TwoStationsExportingThePeriodAtOnceInvoiceEveryPrescriptionOnce)
{
    const int wait = jet::Database::lockWait();
    const auto druhaStanice = DruhaStanice(QStringLiteral("frmPredpisyExportPohoda"));
    bool druha = false;
    // Called from the first station's step 0, so the second export runs completely while the first
    // has chosen its prescriptions and still holds both files.
    m_PoVyberu = [&] {
        druha = true;
        // The first station cannot go on until this function returns, so waiting longer is
        // useless; the short wait only lets the second one give up soon.
        jet::Database::setLockWait(100);
        Export(druhaStanice->Data, druhaStanice->Pohoda.Connection());
        jet::Database::setLockWait(wait);
    };

    Export();

    // Shows that the second export really took place; without it the counts below would hold for a
    // single run too.
    EXPECT_TRUE(druha);
    EXPECT_EQ(Pohoda("SELECT Count(*) FROM FA;"), (QList<QStringList>{{"3"}}));
    // Three invoices with three different symbols: neither a prescription nor a symbol was used
    // twice.
    EXPECT_EQ(Pohoda("SELECT Count(*) FROM (SELECT DISTINCT VarSym FROM FA);"), (QList<QStringList>{{"3"}}));
    EXPECT_EQ(Data("SELECT Count(*) FROM Predpisy WHERE Export = True;"), (QList<QStringList>{{"3"}}));
    const QString shown = kvrtest::prompt().texts().join(u'|');
    // The refusal comes from the second station, and it is recorded together with the closing
    // message of the first because both use the same prompt.
    EXPECT_TRUE(shown.contains(QStringLiteral("Soubor dat právě zapisuje jiná pracovní stanice"))) << shown.toStdString();
    druhaStanice->Data->CloseConnection();
}

// The refusal of a period is told after the run has let both files go: while the clerk reads
// it, another station takes either file's write lock at once.
TEST_F(PohodaInvoiceExport, TheRefusalOfThePeriodStandsWithBothFilesFree)
{
    DataSql("UPDATE Predpisy SET Najemnik = 99 WHERE ID = 3;");
    QStringList locks;
    // The function runs while the message is on the screen, the only moment at which a lock still
    // held by the run would block other stations.
    kvrtest::prompt().whileShown([&] { locks = kvrtest::LocksAtOnce({m_DataFile, m_PohodaFile}); });

    Export();

    // One result for each file, in the order given; an empty one means that the write lock was
    // obtained.
    EXPECT_EQ(locks, QStringList({QString(), QString()}));
    ASSERT_EQ(kvrtest::prompt().texts().size(), 1);
    EXPECT_TRUE(kvrtest::prompt().texts().first().startsWith(QStringLiteral("Předpisy období 03/2004 nelze exportovat")));
    EXPECT_EQ(Pohoda("SELECT Count(*) FROM FA;"), (QList<QStringList>{{"0"}}));
}
