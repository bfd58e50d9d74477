#include "KVRZaklad/passports/tests/PassportFixture.h"
#include "KVRZaklad/accounting/DoubleFirma.h"
#include "KVRZaklad/accounting/cPredpisyExportDouble.h"
#include "KVRdata/access/cDoubleDatabase.h"
#include "platform/core/codepage/CodePage.h"
#include "platform/core/dbf/DbfTable.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/core/vberror/VbError.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/jet/Database.h"
#include "platform/testsupport/OtherStation.h"
#include "platform/testsupport/TestFiles.h"
#include "platform/testsupport/TestHome.h"
#include "tools/kvrfixtures/lib/DoubleFixture.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <functional>
#include <utility>
#include <gtest/gtest.h>

using namespace passporttest;

namespace {

using Cells = QList<std::pair<const char*, QString>>;

// Every case of one code page: the stand-in DOUBLE folder, the link object and the agenda's
// payers and prescriptions of January 2026.
class PredpisyExportDoubleTest : public PassportTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        PassportTest::SetUp();
        folder_ = kvrtest::path(QStringLiteral("double"));
        QString error;
        // The folder must exist before JoinConfigTable below is pointed at it. The parameter picks
        // the code page of the files, the same one double_ is told to use.
        ASSERT_TRUE(kvrfixtures::WriteDoubleFolder(folder_, GetParam(), 2026, &error)) << error.toStdString();
        ASSERT_TRUE(double_.InitDatabase(kvrtest::path(QStringLiteral("ConnectDouble.mdb"))));
        double_.setCodePage(static_cast<enmDoubleCodePage>(GetParam()));
        ASSERT_TRUE(double_.JoinConfigTable(folder_));
        // The part before the bar is the firm's subfolder, the F1 that File() reads from.
        double_.setStatusFirma(QStringLiteral("F1|Správa"));

        // The three payers take three ways to a firm: this one gets a new firm under his number
        // without the slash, 4567890.
        cermak_ = Platce({{"TypPoplatnika", 1}, {"Prijmeni", "Čermák"}, {"Jmeno", "Jiří"}, {"RCICO", "456/7890"},
                          {"Ulice", "Křížová"}, {"CisloPopisne", "12"}, {"PSC", "60200"}, {"Obec", "Brno-Žabovřesky"},
                          {"NazevBanky", "Komerční banka"}, {"Ucet", "123456789"}, {"SmerovyKod", "0100"},
                          {"SpecifickySymbol", "77"}, {"DIC", "CZ4567890"}});
        druzstvo_ = Platce({{"TypPoplatnika", 2}, {"ObchJmeno", "Stavební bytové družstvo Říčany"}, {"RCICO", "45678901"}});
        // A number of zeros alone counts as none. With no other identifier to fall back on, this
        // payer needs a made-up key.
        bezCisla_ = Platce({{"TypPoplatnika", 1}, {"Prijmeni", "Šťastný"}, {"Jmeno", "Ondřej"}, {"RCICO", "00000000"}});
    }

    int Platce(const QList<std::pair<const char*, QVariant>>& values)
    {
        QVariantMap row;
        for (const auto& [name, value] : values)
            row.insert(QString::fromLatin1(name), value);
        return InsertRow(*connection, QStringLiteral("Najemnici"), row);
    }

    // The defaults describe a prescription the run picks: period 202601, type 1, not yet exported.
    // Changing any one of them keeps the row out.
    int Predpis(int najemnik, double celkem, const QString& vs, const QString& poznamka = {},
                const QString& obdobi = QStringLiteral("202601"), int typ = 1, bool exportovan = false)
    {
        QVariantMap row{{QStringLiteral("Obdobi"), obdobi}, {QStringLiteral("TypPredpisu"), typ},
                        {QStringLiteral("Najemnik"), najemnik}, {QStringLiteral("Celkem"), celkem},
                        {QStringLiteral("Export"), exportovan}, {QStringLiteral("Pasport"), ids.byt1}};
        // An empty symbol is left out of the insert and stays Null, the case in which the export
        // uses the document number as the variable symbol.
        if (!vs.isEmpty())
            row.insert(QStringLiteral("VS"), vs);
        if (!poznamka.isEmpty())
            row.insert(QStringLiteral("Poznamka"), poznamka);
        return InsertRow(*connection, QStringLiteral("Predpisy"), row);
    }

    // Čermák's prescription of 100 and one of `celkem` whose payer the register does not hold
    // (`najemnik`, 0 for a month the unit stood empty), each with its rent line, VS 8001 the second's.
    std::pair<int, int> CermakABezPlatce(int najemnik, double celkem)
    {
        const int p1 = Predpis(cermak_, 100, QString());
        Polozka(p1, 1, QStringLiteral("Nájemné"), 100, QStringLiteral("602000"));
        const int p2 = Predpis(najemnik, celkem, QStringLiteral("8001"));
        Polozka(p2, 1, QStringLiteral("Nájemné"), celkem, QStringLiteral("602000"));
        return {p1, p2};
    }

    void Polozka(int predpis, int poradi, const QString& popis, double castka, const QString& ucet)
    {
        InsertRow(*connection, QStringLiteral("PredpisyPolozky"),
                  {{QStringLiteral("Predpis"), predpis}, {QStringLiteral("Poradi"), poradi}, {QStringLiteral("Popis"), popis},
                   {QStringLiteral("Castka"), castka}, {QStringLiteral("UcetZelor"), ucet}});
    }

    // klice are the made-up keys the generator hands out in turn; davka is the batch size, with 0
    // leaving the engine's own; predZapisem is called with a table's name before that table is
    // written and may throw to simulate a failed write.
    void Export(bool onlyNew = true, const QStringList& klice = {QStringLiteral("KVR4711X00")}, int davka = 0,
                const std::function<void(const QString&)>& predZapisem = {})
    {
        // Shared, so that every copy of the generator function draws from one list and no key is
        // handed out twice. Once the list is empty the key is KVRX.
        auto generated = std::make_shared<QStringList>(klice);
        cPredpisyExportDouble engine;
        // A test that plays a second station sets stanice_ for the length of its run; otherwise
        // the fixture's connection is used.
        engine.setConnectionKVR(stanice_ ? stanice_ : connection);
        engine.setDoubleData(&double_);
        engine.setObdobi(QStringLiteral("202601"));
        engine.setOnlyNew(onlyNew);
        engine.setVystaveno(QDate(2026, 1, 5));
        engine.setPlneni(QDate(2026, 1, 6));
        engine.setSplatno(QDate(2026, 1, 20));
        engine.setDruhDokladu(QStringLiteral("FV"));
        // The trailing blank cannot be seen in the result, since ExpectRow fills the expected text
        // with blanks to the field's width.
        engine.setStredisko(QStringLiteral("20 "));
        engine.setCenovaSkupina(QStringLiteral("2"));
        engine.setGenerator([generated] { return generated->isEmpty() ? QStringLiteral("KVRX") : generated->takeFirst(); });
        if (davka > 0)
            engine.setDavka(davka);
        engine.setPredZapisem(predZapisem);
        QObject::connect(&engine, &cPredpisyExportDouble::ProcessStep,
                         [this](int done, int total) {
                             // Step 0 comes after the prescriptions are chosen and before any is
                             // written, which makes it the point where another station can be let
                             // in.
                             steps_.append({done, total});
                             // The hook is emptied before it is called. It may run Export itself,
                             // whose own step 0 would otherwise call it again without end.
                             if (poVyberu_ && done == 0)
                                 std::exchange(poVyberu_, nullptr)();
                         });
        engine.ExportujPredpisy();
    }

    QString File(const char* table) const { return folder_ + QStringLiteral("/F1/") + QString::fromLatin1(table) + QStringLiteral(".DBF"); }

    // The bytes of a field of a row, as they stand in the file.
    QByteArray Raw(const char* table, int row, const char* column) const
    {
        // The table object serves only to find the field. The bytes are then cut from the file
        // itself, so an encoding mistake cannot be hidden by reading with the code that wrote it.
        dbf::DbfTable t;
        EXPECT_TRUE(t.open(File(table)));
        const int index = t.fieldIndex(QString::fromLatin1(column));
        EXPECT_GE(index, 0) << column;
        // A missing column or row gives empty bytes, which then fail the comparison with a padded
        // text instead of reading past the table.
        if (index < 0 || row >= t.recordCount())
            return {};
        const dbf::DbfField field = t.fields().at(index);
        QFile file(File(table));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray all = file.readAll();
        // A DBF header holds its own length in bytes 8 and 9 and the record length in bytes 10 and
        // 11, low byte first. Row 2 therefore begins at header + 2 * record, and the field's
        // offset counts from there.
        const int header = qFromLittleEndian<quint16>(all.constData() + 8);
        const int record = qFromLittleEndian<quint16>(all.constData() + 10);
        return all.mid(header + row * record + field.offset, field.length);
    }

    // A row compared field by field with its expected bytes: texts in DOUBLE's code page
    // filled with blanks, numbers on the right of their field.
    void ExpectRow(const char* table, int row, const Cells& cells) const
    {
        // Parameter 1 stands for the Kamenický encoding, 2 for code page 852, as in the suite's
        // instantiation.
        const codepage::CodePage page = GetParam() == 1 ? codepage::CodePage::kamenicky() : codepage::CodePage::ibm852();
        dbf::DbfTable t;
        ASSERT_TRUE(t.open(File(table)));
        ASSERT_LT(row, t.recordCount()) << table;
        EXPECT_FALSE(*t.isDeleted(row)) << table << " row " << row;
        for (const auto& [column, text] : cells) {
            const dbf::DbfField field = t.fields().at(t.fieldIndex(QString::fromLatin1(column)));
            const QByteArray bytes = page.fromUnicode(text);
            // Padding does not cut: an expected text longer than the field stays longer and fails,
            // so a shortened value has to be written out shortened in the test.
            const QByteArray expected = field.type == 'N' ? bytes.rightJustified(field.length, ' ')
                                                          : bytes.leftJustified(field.length, ' ');
            EXPECT_EQ(Raw(table, row, column), expected) << table << " row " << row << " " << column;
        }
    }

    int Rows(const char* table) const
    {
        // Counts records including those flagged deleted, so a row that was taken back may still
        // be in the number; Deleted tells the two apart.
        dbf::DbfTable t;
        EXPECT_TRUE(t.open(File(table)));
        return t.recordCount();
    }

    bool Deleted(const char* table, int row) const
    {
        dbf::DbfTable t;
        EXPECT_TRUE(t.open(File(table)));
        // A row that cannot be read counts as not deleted, so a check for false means something
        // only once Rows has shown that the row exists.
        return t.isDeleted(row).value_or(false);
    }

    QVariant Value(const QString& sql) const { return Scalar(*connection, sql); }

    QString folder_;
    cDoubleDatabase double_;
    int cermak_ = 0;
    int druzstvo_ = 0;
    int bezCisla_ = 0;
    QList<std::pair<int, int>> steps_;
    std::shared_ptr<cConnection> stanice_;   // the exporting station's connection, this one when none
    std::function<void()> poVyberu_;         // once, when the run has chosen its prescriptions
};

TEST_P(PredpisyExportDoubleTest, APeriodGoesIntoTheTablesOfDouble)
{
    // No symbol, and two lines stored in reverse order: the invoice lines below must follow
    // Poradi, not the order of insertion.
    const int p1 = Predpis(cermak_, 3500.25, QString());
    Polozka(p1, 2, QStringLiteral("Záloha na teplo a teplou vodu v bytě"), 500, QStringLiteral("648000"));
    Polozka(p1, 1, QStringLiteral("Nájemné"), 3000.25, QStringLiteral("602000"));
    const int p2 = Predpis(druzstvo_, 1200, QStringLiteral("8001"), QStringLiteral("Smlouva č. 5"));
    Polozka(p2, 1, QStringLiteral("Nájem nebytových prostor"), 1200, QStringLiteral("602100"));
    // A prescription of zero without lines still gets an invoice header, but adds nothing to
    // FAKTUR or UCT2.
    const int p3 = Predpis(bezCisla_, 0, QString());
    // Three rows that must stay out, each for one reason: the next period, another type, already
    // exported.
    const int jiny = Predpis(cermak_, 10, QString(), QString(), QStringLiteral("202602"));
    const int sipo = Predpis(cermak_, 10, QString(), QString(), QStringLiteral("202601"), 2);
    const int hotovy = Predpis(cermak_, 10, QString(), QString(), QStringLiteral("202601"), 1, true);

    Export();

    ASSERT_EQ(kvrtest::prompt().texts(), QStringList{QStringLiteral("Export předpisů plateb dokončen !")});
    // Step 0 announces the total, then one step follows per prescription. The three excluded rows
    // are not in the total.
    EXPECT_EQ(steps_, (QList<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 3}, {3, 3}}));

    // Two new firms after the one DOUBLE held; the co-operative is found under its number.
    ASSERT_EQ(Rows("ICO"), 3);
    ExpectRow("ICO", 1, {{"KLIC", "4567890"}, {"NAZEV", "Čermák Jiří"}, {"ULICE", "Křížová 12"}, {"PSC", "60200"},
                         {"MISTO", "Brno-Žabovřesky"}, {"BANKA", "Komerční banka"}, {"UCET", "123456789/0100"},
                         {"CENSKUP", "0"}, {"SPEC", "77"}, {"DAN", "CZ4567890"}, {"DLUZI", "0.00"}, {"SPLATDNU", "0"}});
    // Without a bank account only the slash between number and bank code is left.
    ExpectRow("ICO", 2, {{"KLIC", "KVR4711X00"}, {"NAZEV", "Šťastný Ondřej"}, {"ULICE", " "}, {"UCET", "/"}});

    ASSERT_EQ(Rows("POH1"), 4);
    // Three dates are easily confused here: DATUM and VYSTAVENA are the day of issue, DOSLA is the
    // first day of the period and USKUT is the day of supply.
    const Cells common{{"DATUM", "20260105"}, {"DRUH", "FV"}, {"VYSTAVENA", "20260105"}, {"DOSLA", "20260101"},
                       {"SPLATNOST", "20260120"}, {"FORUHR", "Převodní příkaz"}, {"PREDMET", "Předpis měsíční platby"},
                       {"ZAPLKCS", "0.00"}, {"DANKCS", "0.00"}, {"DENIKDAN", "0"}, {"STRED", "20"}, {"ZAKLAD5", "0.00"},
                       {"USKUT", "20260106"}, {"CENSKUP", "2"}, {"ZALOHAKCS", "0.00"}};
    // No symbol was stored, so VARIABIL repeats the document number. DENIK agrees with the place,
    // counted from 1, of the invoice's first journal row: one row was there before, so this
    // invoice starts at 2, the next at 4 after two lines, and the third gets 5 although it has
    // none.
    ExpectRow("POH1", 1, common + Cells{{"DOKLAD", "0260042"}, {"ICOODB", "4567890"}, {"NAZODB", "Čermák Jiří"},
                                        {"KCS", "3500.25"}, {"ZAKLAD0", "3500.25"}, {"DENIK", "2"}, {"VARIABIL", "0260042"}});
    ExpectRow("POH1", 2, common + Cells{{"DOKLAD", "0260043"}, {"ICOODB", "45678901"},
                                        {"NAZODB", "Stavební bytové družstvo Říčany"}, {"KCS", "1200.00"}, {"DENIK", "4"},
                                        {"VARIABIL", "8001"}});
    ExpectRow("POH1", 3, common + Cells{{"DOKLAD", "0260044"}, {"ICOODB", "KVR4711X00"}, {"KCS", "0.00"}, {"DENIK", "5"}});

    ASSERT_EQ(Rows("FAKTUR"), 4);
    ExpectRow("FAKTUR", 1, {{"DOKLAD", "0260042"}, {"NAZEV", "Nájemné"}, {"POCET", "1.00"}, {"CENA", "3000.25"},
                            {"KCS", "3000.25"}, {"DAN", "0.00"}});
    // The line's text is cut to 25 characters, ending in the blank after "teplou"; the journal's
    // POZNAMKA below keeps it whole.
    ExpectRow("FAKTUR", 2, {{"DOKLAD", "0260042"}, {"NAZEV", "Záloha na teplo a teplou "}, {"CENA", "500.00"}});
    ExpectRow("FAKTUR", 3, {{"DOKLAD", "0260043"}, {"NAZEV", "Nájem nebytových prostor"}, {"KCS", "1200.00"}});

    ASSERT_EQ(Rows("UCT2"), 4);
    const Cells journal{{"DATUM", "20260105"}, {"DRUH", "FV"}, {"OBSAH", "Předpisy nájemného"}, {"STRED", "20"},
                        {"SLOZ", "T"}, {"PUVRADEK", "0"}};
    // The receivable account is the same for every row, while D is the account of the
    // prescription's line.
    ExpectRow("UCT2", 1, journal + Cells{{"DOKLAD", "0260042"}, {"MD", "311000"}, {"D", "602000"}, {"KCS", "3000.25"},
                                         {"VARIABIL", "0260042"}, {"POZNAMKA", "Nájemné"}});
    ExpectRow("UCT2", 2, journal + Cells{{"DOKLAD", "0260042"}, {"D", "648000"}, {"KCS", "500.00"},
                                         {"POZNAMKA", "Záloha na teplo a teplou vodu v bytě"}});
    ExpectRow("UCT2", 3, journal + Cells{{"DOKLAD", "0260043"}, {"D", "602100"}, {"VARIABIL", "8001"}});

    // Joins the marks of a prescription into one text. In Jet the & operator takes Null as empty,
    // so a missing value shows as a gap instead of making the whole text Null.
    const auto predpis = [this](int id) {
        const QString where = QStringLiteral(" FROM Predpisy WHERE ID = %1").arg(id);
        return (Value(QStringLiteral("SELECT Export") + where).toBool() ? QStringLiteral("True|") : QStringLiteral("False|"))
            + Value(QStringLiteral("SELECT VS & '|' & Double_Doklad & '|' & Poznamka") + where).toString();
    };
    EXPECT_EQ(predpis(p1), QStringLiteral("True|0260042|0260042|VS=0260042;\r\n"));
    // The symbol 8001 is kept beside the document number 0260043, and the VS line goes in front of
    // the clerk's own note.
    EXPECT_EQ(predpis(p2), QStringLiteral("True|8001|0260043|VS=8001;\r\nSmlouva č. 5"));
    EXPECT_EQ(predpis(p3), QStringLiteral("True|0260044|0260044|VS=0260044;\r\n"));
    for (int untouched : {jiny, sipo, hotovy})
        EXPECT_TRUE(Value(QStringLiteral("SELECT Double_Doklad FROM Predpisy WHERE ID = %1").arg(untouched)).isNull());
    // The key stored with the payer is what lets a later run find the firm again.
    const auto klic = [this](int id) {
        return Value(QStringLiteral("SELECT Double_Klic FROM Najemnici WHERE ID = %1").arg(id)).toString();
    };
    EXPECT_EQ(klic(cermak_), QStringLiteral("4567890"));
    EXPECT_EQ(klic(druzstvo_), QStringLiteral("45678901"));
    EXPECT_EQ(klic(bezCisla_), QStringLiteral("KVR4711X00"));
}

// Two stations export the period "only new" at once: the second chooses its prescriptions while
// the first has chosen its own and not yet written them. The first holds the data file from its
// choice to its commit; the second, held longer than its wait, writes nothing into DOUBLE, and
// every prescription is an invoice once.
TEST_P(PredpisyExportDoubleTest, TwoStationsExportingThePeriodAtOnceInvoiceEveryPrescriptionOnce)
{
    const int p1 = Predpis(cermak_, 3500, QString());
    Polozka(p1, 1, QStringLiteral("Nájemné"), 3500, QStringLiteral("602000"));
    const int p2 = Predpis(druzstvo_, 1200, QStringLiteral("8001"));
    Polozka(p2, 1, QStringLiteral("Nájem nebytových prostor"), 1200, QStringLiteral("602100"));
    const int pred = Rows("POH1");
    // The wait is a static setting that both stations share here, so it is put back as soon as the
    // inner run ends.
    const int wait = jet::Database::lockWait();
    auto druha = std::make_shared<cConnection>();
    druha->setFileName(kvrtest::SecondStationPath(connection->FileName()));
    ASSERT_TRUE(druha->Connection());
    // The second station's whole run happens inside the first one's step 0, while the first is
    // stopped between choosing and writing.
    poVyberu_ = [&] {
        stanice_ = druha;
        // Waiting longer could not help: the first run holds the file and cannot go on until this
        // inner call returns.
        jet::Database::setLockWait(100);
        Export();
        jet::Database::setLockWait(wait);
        stanice_.reset();
    };

    Export();

    // An empty hook proves that the second run really took place; without this the counts below
    // would pass with a single station.
    EXPECT_FALSE(poVyberu_);
    // Two invoices from two runs: the refused station added none.
    EXPECT_EQ(Rows("POH1"), pred + 2);
    EXPECT_EQ(Value(QStringLiteral("SELECT Count(*) FROM Predpisy WHERE Export = True AND Obdobi = '202601';")).toInt(), 2);
    const QString shown = kvrtest::prompt().texts().join(u'|');
    EXPECT_TRUE(shown.contains(QStringLiteral("Soubor dat právě zapisuje jiná pracovní stanice"))) << shown.toStdString();
    druha->CloseConnection();
}

TEST_P(PredpisyExportDoubleTest, ASecondRunWithoutOnlyNewFindsTheFirmsAndNumbersOn)
{
    const int p1 = Predpis(cermak_, 100, QString());
    Export();
    // With "only new" off, the prescription already marked is exported again.
    Export(false);
    ASSERT_EQ(Rows("ICO"), 2);   // the firm is found again under the payer's key
    // The second invoice has its own number but keeps the symbol 0260042, which the first run
    // stored with the prescription.
    ExpectRow("POH1", 2, {{"DOKLAD", "0260043"}, {"ICOODB", "4567890"}, {"VARIABIL", "0260042"}});
    // Each run puts its VS line in front of the note, so a repeated export leaves two.
    EXPECT_EQ(Value(QStringLiteral("SELECT Poznamka FROM Predpisy WHERE ID = %1").arg(p1)).toString(),
              QStringLiteral("VS=0260042;\r\nVS=0260042;\r\n"));
    EXPECT_EQ(Value(QStringLiteral("SELECT Double_Doklad FROM Predpisy WHERE ID = %1").arg(p1)).toString(),
              QStringLiteral("0260043"));
}

TEST_P(PredpisyExportDoubleTest, AMadeUpKeyThatDoubleHoldsIsMadeAnew)
{
    Predpis(bezCisla_, 100, QString());
    // The first key offered is the co-operative's in ICO. It has to be rejected and the generator
    // asked again, or the payer would be invoiced under a foreign firm.
    Export(true, {QStringLiteral("45678901"), QStringLiteral("KVR0000001")});
    ASSERT_EQ(Rows("ICO"), 2);
    ExpectRow("ICO", 1, {{"KLIC", "KVR0000001"}});
    ExpectRow("POH1", 1, {{"ICOODB", "KVR0000001"}, {"NAZODB", "Šťastný Ondřej"}});
}

TEST_P(PredpisyExportDoubleTest, AFailureInTheWriterTakesBackThePrescriptionInProgress)
{
    const int p1 = Predpis(cermak_, 100, QString());
    Polozka(p1, 1, QStringLiteral("Nájemné"), 100, QStringLiteral("602000"));
    const int p2 = Predpis(bezCisla_, 100, QString());
    // An amount wider than DOUBLE's column fails at the invoice line, after the header.
    Polozka(p2, 1, QStringLiteral("Nájemné"), 123456789012.5, QStringLiteral("602000"));
    // Comes after the failing prescription and must not be reached.
    const int p3 = Predpis(druzstvo_, 100, QString());

    Export();

    // One message only: the error is told and no closing message follows.
    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
    EXPECT_TRUE(kvrtest::prompt().texts().first().contains(QStringLiteral("(KVRZaklad.cPredpisyExportDouble.ExportujPredpisy, chyba ")))
        << kvrtest::prompt().texts().first().toStdString();
    ASSERT_EQ(Rows("POH1"), 2);   // the header of the failed prescription is never written
    EXPECT_FALSE(Deleted("POH1", 1));
    EXPECT_EQ(Rows("ICO"), 2);    // nor the firm made for it
    EXPECT_EQ(Rows("FAKTUR"), 2);
    EXPECT_EQ(Rows("UCT2"), 2);
    EXPECT_EQ(Value(QStringLiteral("SELECT Double_Doklad FROM Predpisy WHERE ID = %1").arg(p1)).toString(), QStringLiteral("0260042"));
    // Neither the failed prescription nor the one after it is marked, so a later run with "only
    // new" takes both.
    for (int unmarked : {p2, p3})
        EXPECT_EQ(Value(QStringLiteral("SELECT Export FROM Predpisy WHERE ID = %1").arg(unmarked)).toBool(), false);
}

TEST_P(PredpisyExportDoubleTest, AFailedBatchWriteTakesBackItsRowsAndMarksAndKeepsTheBatchBefore)
{
    const int p1 = Predpis(cermak_, 100, QString());
    Polozka(p1, 1, QStringLiteral("Nájemné"), 100, QStringLiteral("602000"));
    const int p2 = Predpis(druzstvo_, 200, QStringLiteral("8001"));
    Polozka(p2, 1, QStringLiteral("Nájem nebytových prostor"), 200, QStringLiteral("602100"));
    const int p3 = Predpis(bezCisla_, 300, QString(), QStringLiteral("Smlouva č. 7"));
    Polozka(p3, 1, QStringLiteral("Nájemné"), 300, QStringLiteral("602000"));
    const int p4 = Predpis(cermak_, 400, QString());
    Polozka(p4, 1, QStringLiteral("Nájemné"), 400, QStringLiteral("602000"));

    // Batches of two: the second batch's firm goes into ICO, then POH1 refuses its rows.
    int zapisuPOH1 = 0;
    Export(true, {QStringLiteral("KVR4711X00")}, 2, [&zapisuPOH1](const QString& tabulka) {
        if (tabulka == u"POH1" && ++zapisuPOH1 == 2)
            throw vb::VbError(61, QStringLiteral("Disk je plný."));
    });

    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
    const QString message = kvrtest::prompt().texts().first();
    // The 2 in brackets is the size of the failed batch, the prescriptions the clerk must expect
    // to export again.
    EXPECT_TRUE(message.contains(QStringLiteral("(KVRZaklad.cPredpisyExportDouble.ExportujPredpisy, chyba ")) &&
                message.contains(QStringLiteral("Disk je plný.")) &&
                message.contains(QStringLiteral("Předpisy poslední dávky (2) nejsou označeny jako exportované")))
        << message.toStdString();

    // The first batch stands in DOUBLE and is marked.
    ASSERT_EQ(Rows("POH1"), 3);
    ExpectRow("POH1", 2, {{"DOKLAD", "0260043"}, {"ICOODB", "45678901"}, {"VARIABIL", "8001"}});
    EXPECT_EQ(Rows("FAKTUR"), 3);
    EXPECT_EQ(Rows("UCT2"), 3);
    const auto doklad = [this](int id) {
        return Value(QStringLiteral("SELECT Double_Doklad FROM Predpisy WHERE ID = %1").arg(id)).toString();
    };
    EXPECT_EQ(doklad(p1), QStringLiteral("0260042"));
    EXPECT_EQ(doklad(p2), QStringLiteral("0260043"));
    // The second batch's firm was written before the failure and is flagged deleted again;
    // its marks, its payer's key and its notes are as they were.
    ASSERT_EQ(Rows("ICO"), 3);
    EXPECT_FALSE(Deleted("ICO", 1));
    EXPECT_TRUE(Deleted("ICO", 2));
    for (int unmarked : {p3, p4}) {
        const QString where = QStringLiteral(" FROM Predpisy WHERE ID = %1").arg(unmarked);
        EXPECT_FALSE(Value(QStringLiteral("SELECT Export") + where).toBool()) << unmarked;
        EXPECT_TRUE(Value(QStringLiteral("SELECT Double_Doklad") + where).isNull()) << unmarked;
    }
    // The symbol, the note and the payer's key are set in the agenda during an export, so each has
    // to return to its earlier state along with the mark.
    EXPECT_TRUE(Value(QStringLiteral("SELECT VS FROM Predpisy WHERE ID = %1").arg(p3)).isNull());
    EXPECT_EQ(Value(QStringLiteral("SELECT Poznamka FROM Predpisy WHERE ID = %1").arg(p3)).toString(), QStringLiteral("Smlouva č. 7"));
    EXPECT_TRUE(Value(QStringLiteral("SELECT Double_Klic FROM Najemnici WHERE ID = %1").arg(bezCisla_)).isNull());

    // A second run takes the rest under the next numbers: none was used up by the failed batch.
    kvrtest::prompt().clear();
    // The new key differs from the one on the deleted row, so the two firms cannot be mistaken for
    // each other in the checks.
    Export(true, {QStringLiteral("KVR4711X01")});
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{QStringLiteral("Export předpisů plateb dokončen !")});
    // Three rows from before and the two prescriptions left over, numbered on from 0260043 without
    // a gap.
    ASSERT_EQ(Rows("POH1"), 5);
    ExpectRow("POH1", 3, {{"DOKLAD", "0260044"}, {"ICOODB", "KVR4711X01"}, {"NAZODB", "Šťastný Ondřej"}, {"KCS", "300.00"}});
    ExpectRow("POH1", 4, {{"DOKLAD", "0260045"}, {"ICOODB", "4567890"}, {"KCS", "400.00"}});
    // Row 3 belongs to the third prescription, so the fourth one's journal line is row 4.
    ExpectRow("UCT2", 4, {{"DOKLAD", "0260045"}, {"KCS", "400.00"}, {"VARIABIL", "0260045"}});
    EXPECT_EQ(doklad(p4), QStringLiteral("0260045"));
}

TEST_P(PredpisyExportDoubleTest, APrescriptionThatFailsLeavesItsPayerWithoutTheKeyOfAnUnwrittenFirm)
{
    const int p1 = Predpis(bezCisla_, 100, QString());
    // An amount wider than DOUBLE's column fails after the payer's new firm is made.
    Polozka(p1, 1, QStringLiteral("Nájemné"), 123456789012.5, QStringLiteral("602000"));
    Export();
    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
    EXPECT_EQ(Rows("ICO"), 1);
    EXPECT_TRUE(Value(QStringLiteral("SELECT Double_Klic FROM Najemnici WHERE ID = %1").arg(bezCisla_)).isNull());
}

TEST_P(PredpisyExportDoubleTest, DocumentNumbersThatOutgrowTheirWidthStopTheRunBeforeWriting)
{
    dbf::DbfTable poh1;
    ASSERT_TRUE(poh1.open(File("POH1"), dbf::DbfTable::OpenMode::ReadWrite));
    // The last number becomes "98", two characters wide. The first prescription would get 99 and
    // the second 100, which no longer fits.
    ASSERT_TRUE(poh1.append({QDate(2025, 12, 2), QStringLiteral("FV"), QStringLiteral("98")}));
    // The table is closed before the export opens the same file.
    poh1.close();
    const int p1 = Predpis(cermak_, 100, QString());
    Predpis(druzstvo_, 100, QString());

    Export();

    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
    EXPECT_TRUE(kvrtest::prompt().texts().first().contains(QStringLiteral("přesáhla délku 2 znaků")));
    EXPECT_EQ(Rows("POH1"), 2);
    EXPECT_EQ(Rows("ICO"), 1);
    EXPECT_EQ(Value(QStringLiteral("SELECT Export FROM Predpisy WHERE ID = %1").arg(p1)).toBool(), false);
}

// The refusal of a period is told after the run has let the data file go: while the clerk
// reads it, another station takes its write lock at once.
TEST_P(PredpisyExportDoubleTest, TheRefusalOfThePeriodStandsWithTheDataFileFree)
{
    // No person has the ID 9999, which is enough to have the period refused.
    CermakABezPlatce(9999, 200);
    QStringList locks;
    // The callback runs while the message is on show, the moment at which a lock still held would
    // keep other stations out.
    kvrtest::prompt().whileShown([&] { locks = kvrtest::LocksAtOnce({connection->FileName()}); });

    Export();

    // One file was tried, and the empty text says its lock was obtained without an error.
    EXPECT_EQ(locks, QStringList{QString()});
    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
    EXPECT_TRUE(kvrtest::prompt().texts().first().startsWith(QStringLiteral("Předpisy období 01/2026 nelze exportovat")));
}

// A prescription whose payer is not in the register is found before DOUBLE's tables are
// touched: one message names it and nothing is written or marked.
TEST_P(PredpisyExportDoubleTest, APayerMissingFromTheRegisterStopsThePeriodBeforeAnythingIsWritten)
{
    const auto [p1, p2] = CermakABezPlatce(9999, 200);

    Export();

    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
    const QString message = kvrtest::prompt().texts().first();
    EXPECT_TRUE(message.startsWith(QStringLiteral("Předpisy období 01/2026 nelze exportovat"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("předpis %1 (VS 8001): plátce (ID 9999) není v evidenci osob").arg(p2)))
        << message.toStdString();
    // The blank after the number matters: without it "předpis 1" would also be found in "předpis
    // 12".
    EXPECT_FALSE(message.contains(QStringLiteral("předpis %1 ").arg(p1)));
    // Not even step 0 was reported, so the refusal comes before the writing stage begins.
    EXPECT_TRUE(steps_.isEmpty());
    EXPECT_EQ(Rows("POH1"), 1);
    EXPECT_EQ(Rows("ICO"), 1);
    EXPECT_EQ(Rows("FAKTUR"), 1);
    EXPECT_EQ(Value(QStringLiteral("SELECT Count(*) FROM Predpisy WHERE Export = True")).toInt(), 0);
}

// The month a unit stood empty is prescribed without a payer: nobody is asked to pay it, so
// it stays out of DOUBLE and unmarked, the rest go, and the closing message names the unit.
TEST_P(PredpisyExportDoubleTest, AnEmptyUnitsMonthIsLeftOutAndTheRestExported)
{
    // Payer 0 means that nobody is to pay, unlike the unknown ID 9999 above, which stops the whole
    // period.
    const auto [p1, p2] = CermakABezPlatce(0, 9548);

    Export();

    const QStringList texts = kvrtest::prompt().texts();
    ASSERT_EQ(texts.size(), 1) << texts.join(u'\n').toStdString();
    EXPECT_TRUE(texts.first().startsWith(QStringLiteral("Export předpisů plateb dokončen !"))) << texts.first().toStdString();
    // The expected amount goes through the same Format call, so the test does not fix the
    // separators itself.
    EXPECT_TRUE(texts.first().contains(
        QStringLiteral("Dům Lipová 1 / Byt 1: předpis %1, %2 Kč")
            .arg(p2)
            .arg(vb::Format(QVariant::fromValue(vb::Currency::fromUnits(9548)), QStringLiteral("Standard")))))
        << texts.first().toStdString();
    // The prescription left out is not counted in the total either.
    EXPECT_EQ(steps_, (QList<std::pair<int, int>>{{0, 1}, {1, 1}}));
    EXPECT_EQ(Rows("POH1"), 2);
    EXPECT_EQ(Value(QStringLiteral("SELECT Export FROM Predpisy WHERE ID = %1").arg(p1)).toBool(), true);
    EXPECT_EQ(Value(QStringLiteral("SELECT Export FROM Predpisy WHERE ID = %1").arg(p2)).toBool(), false);
}

TEST_P(PredpisyExportDoubleTest, MissingTablesAreReportedAndNothingIsWritten)
{
    Predpis(cermak_, 100, QString());
    double_.setStatusFirma(QStringLiteral("F9|Jiná"));
    Export();
    EXPECT_EQ(kvrtest::prompt().texts(),
              QStringList{QStringLiteral("Nelze připojit potřebné tabulky databází účetnictví DOUBLE 9.x!")});
    // The prescriptions were already chosen when the tables turned out to be missing, but no step
    // followed.
    EXPECT_EQ(steps_, (QList<std::pair<int, int>>{{0, 1}}));
    EXPECT_EQ(Rows("POH1"), 1);
}

// A table of the firm's list gone from its folder, or one that cannot be opened (a folder in its
// place): the clerk reads which one, where and why, in Czech; nothing is written.
TEST_P(PredpisyExportDoubleTest, ATableThatCannotBeOpenedIsNamedInCzech)
{
    Predpis(cermak_, 100, QString());
    const QString path = QDir::toNativeSeparators(File("DOKLADY"));
    // Removed once for both cases. The second one needs the name free, since a folder cannot be
    // made where a file of that name stands.
    ASSERT_TRUE(QFile::remove(File("DOKLADY")));
    const struct {
        const char* what;
        bool folder;
        QString told;
    } cases[] = {
        {"gone", false, QStringLiteral("Soubor %1 nebyl nalezen.").arg(path)},
        {"a folder", true, QStringLiteral("Soubor %1 není soubor, ale složka.").arg(path)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.folder) {
            // A folder named like the table: the path exists but cannot be opened as a file, and
            // the message has to tell this from a missing one.
            ASSERT_TRUE(QDir().mkpath(File("DOKLADY")));
        }
        kvrtest::prompt().clear();
        Export();
        ASSERT_EQ(kvrtest::prompt().texts().size(), 1) << kvrtest::prompt().texts().join(u'|').toStdString();
        EXPECT_TRUE(kvrtest::prompt().texts().first().startsWith(
            QStringLiteral("Tabulku DOKLADY účetnictví DOUBLE 9.x nelze otevřít: ") + c.told))
            << kvrtest::prompt().texts().first().toStdString();
        EXPECT_EQ(Rows("POH1"), 1);
    }
}

// Runs every fixture test under both code pages; the lambda replaces the index in the test names
// with the name of the encoding.
INSTANTIATE_TEST_SUITE_P(CodePages, PredpisyExportDoubleTest, ::testing::Values(1, 2),
                         [](const auto& info) { return info.param == 1 ? "Kamenicky" : "Latin2"; });

// The name is more than a label: cases beginning with "nothing" are the ones expected to need a
// made-up key.
struct FirmKeyCase {
    const char* name;
    DoublePlatce platce;
    const char* expected;
};

TEST(DoubleFirmaTest, TheKeyOfANewFirmFollowsTheFirstRuleThatApplies)
{
    const auto p = [](const char* klic, const char* rcico, const char* sipo, const char* vs, const char* clen) {
        DoublePlatce platce;
        platce.Double_Klic = QString::fromUtf8(klic);
        platce.RCICO = QString::fromUtf8(rcico);
        platce.SIPO = QString::fromUtf8(sipo);
        platce.VariabilniSymbol = QString::fromUtf8(vs);
        platce.ClenskeCislo = QString::fromUtf8(clen);
        return platce;
    };
    // Most cases also fill the fields of lower rank, so a rule applied too early would give
    // another key. The order is own key, RCICO, SIPO, variable symbol, membership number, made-up
    // key; RCICO is passed over when empty or all zeros.
    const FirmKeyCase cases[] = {
        {"own key cut to 10", p("ABCDEFGHIJKL", "12345678", "1", "2", "3"), "ABCDEFGHIJ"},
        {"birth number without its slash", p("", "755101/1234", "1", "2", "3"), "7551011234"},
        {"company number cut to 10", p("", "123456789012", "", "", ""), "1234567890"},
        {"zeros: SIPO as stored, not cut", p("", "00000000", "123456789012", "2", "3"), "123456789012"},
        {"empty: variable symbol cut to 10", p("", "", "", "98765432109", "3"), "9876543210"},
        {"membership number not cut", p("", "00000000", "", "", "ČLEN-0000001"), "ČLEN-0000001"},
        {"nothing: a made-up key", p("", "", "", "", ""), "KVR0000042"},
    };
    for (const auto& c : cases) {
        // The generator returns a fixed key, which may appear only in the last case. With 3 as the
        // second argument the accented key comes back unchanged.
        EXPECT_EQ(DoubleFirma::Klic(c.platce, 3, [] { return QStringLiteral("KVR0000042"); }), QString::fromUtf8(c.expected))
            << c.name;
        // JeGenerovany has to agree with Klic on when no field of the payer is usable.
        EXPECT_EQ(DoubleFirma::JeGenerovany(c.platce), QByteArray(c.name).startsWith("nothing")) << c.name;
    }
}

TEST(DoubleFirmaTest, AMadeUpKeyIsANewTemporaryNameOfTenCharacters)
{
    const QString first = DoubleFirma::GenerovanyKlic();
    EXPECT_TRUE(first.startsWith(QStringLiteral("KVR"))) << first.toStdString();
    EXPECT_LE(first.size(), 10);
    // Two calls in a row must differ, otherwise two payers without a number would share one firm.
    EXPECT_NE(first, DoubleFirma::GenerovanyKlic());
}

TEST(DoubleFirmaTest, KeysAndNamesAreConvertedIntoDoublesCodePage)
{
    DoublePlatce platce;
    platce.ClenskeCislo = QStringLiteral("Č1");
    // The generator can be empty here because the membership number already provides the key.
    const QString klic = DoubleFirma::Klic(platce, 1, {});
    // The key comes back already converted: encoding it as code page 852 has to give the very
    // bytes "Č1" has in Kamenický. Encoding it as Kamenický again would convert it twice.
    EXPECT_EQ(codepage::CodePage::ibm852().fromUnicode(klic), codepage::CodePage::kamenicky().fromUnicode(QStringLiteral("Č1")));
}

} // namespace
