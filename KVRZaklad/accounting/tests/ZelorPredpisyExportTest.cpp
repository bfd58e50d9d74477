/*
 * Runs the export engine against small databases built afresh and compares the rows it leaves on
 * both sides with literal expected ones. The fixture builders write one data file and one Zelor
 * file under fixed names, Export drives the engine over them with fixed dates and settings, and
 * Select reads tables back as text. The fixtures' row numbers, counters and symbols are shared by
 * the expectations of nearly all tests, so a changed fixture row shifts many expected values.
 * Later tests break the input, vary batch sizes, or hold a file's write lock to show what survives
 * a failed or contested run. Tests that run several cases must delete both files and clear the
 * recorded prompts between them.
 */
#include "KVRZaklad/accounting/cPredpisyExport.h"
#include "KVRZaklad/accounting/PredpisyKExportu.h"

#include "KVRZaklad/accounting/tests/UctovaOsnovaTestSupport.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Statement.h"
#include "platform/core/jet/TableDefs.h"
#include "platform/core/jet/TableDef.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/testsupport/OtherStation.h"
#include "platform/testsupport/ScriptedPrompt.h"
#include "platform/testsupport/TestHome.h"
#include "tools/kvrfixtures/lib/AccountingFixtures.h"
#include "tools/kvrfixtures/lib/FixtureDatabase.h"

#include <QDateTime>
#include <functional>
#include <utility>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using kvrfixtures::Columns;
using kvrfixtures::FixtureTable;
using kvrfixtures::IdColumn;

namespace {

using Rows = QList<QStringList>;

// The period's rent prescriptions: two of a natural person (one without items), one of a firm
// under its own symbol and due date, one of a payer already in Zelor's address book; besides
// them a prescription of another kind and one of another period, neither exported.
QString ZelorExportDataFile()
{
    // The file name is fixed, so a test that builds the fixture repeatedly removes the old file
    // first.
    const QString file = kvrtest::path(u"Data.mdb"_s);
    // Row order matters: the payers get IDs 1, 2 and 3, and the prescriptions refer to them by
    // those numbers. Payer 2 has a ten-character RCICO, of which the export keeps eight
    // (1234567890 becomes 12345678), and a house number without a street. Payer 1 has an RCICO
    // too, but as TypPoplatnika 1 he must end up with no ICO in Zelor.
    const FixtureTable persons = FixtureTable(u"Najemnici"_s, QStringList{IdColumn(), u"TypPoplatnika LONG"_s}
                                                                 << Columns({u"Prijmeni"_s, u"Jmeno"_s, u"Titul"_s, u"ObchJmeno"_s,
                                                                             u"RCICO"_s, u"DIC"_s, u"Ulice"_s, u"CisloPopisne"_s,
                                                                             u"Obec"_s, u"PSC"_s},
                                                                            u"TEXT(60)"_s))
                                     .rows({u"TypPoplatnika"_s, u"Prijmeni"_s, u"Jmeno"_s, u"Titul"_s, u"ObchJmeno"_s, u"RCICO"_s,
                                            u"DIC"_s, u"Ulice"_s, u"CisloPopisne"_s, u"Obec"_s, u"PSC"_s},
                                           {{1, u"Novák"_s, u"Jan"_s, u"Ing."_s, QVariant(), u"7001011234"_s, QVariant(),
                                             u"Lipová"_s, u"12"_s, u"Brno"_s, u"60200"_s},
                                            {2, QVariant(), QVariant(), QVariant(), u"Stavby O'Neil s.r.o."_s, u"1234567890"_s,
                                             u"CZ12345678"_s, QVariant(), u"7"_s, QVariant(), QVariant()},
                                            {1, u"Dvořák"_s, u"Petr"_s, QVariant(), QVariant(), QVariant(), QVariant(),
                                             u"Hlavní"_s, u"1"_s, u"Brno"_s, u"60200"_s}});
    // Rows get IDs 1 to 6 in this order, and the tests address them by number. Row 1 has neither
    // symbol nor due date, so the run has to supply both; row 2 brings its own and must keep them.
    // Row 3 totals zero and has no items, yet is still posted. Row 5 differs from the exported
    // ones by TypPredpisu, row 6 by Obdobi. Pasport 14 of row 4 is what the empty unit test looks
    // up.
    const FixtureTable predpisy =
        FixtureTable(u"Predpisy"_s, QStringList{IdColumn(), u"Obdobi TEXT(6)"_s, u"TypPredpisu LONG"_s, u"Export BIT"_s,
                                                u"Najemnik LONG"_s, u"VS TEXT(10)"_s, u"Splatno DATETIME"_s,
                                                u"Celkem CURRENCY"_s, u"Pasport LONG"_s, u"Poznamka MEMO"_s})
            .rows({u"Obdobi"_s, u"TypPredpisu"_s, u"Export"_s, u"Najemnik"_s, u"VS"_s, u"Splatno"_s, u"Celkem"_s,
                   u"Pasport"_s, u"Poznamka"_s},
                  {{u"202604"_s, 1, false, 1, QVariant(), QVariant(), QVariant::fromValue(vb::Currency::fromUnits(1500)), 11,
                    u"duben"_s},
                   {u"202604"_s, 1, false, 2, u"7777"_s, QDate(2026, 4, 20), QVariant::fromValue(vb::Currency::fromUnits(800)),
                    12, QVariant()},
                   {u"202604"_s, 1, false, 1, u""_s, QVariant(), QVariant::fromValue(vb::Currency::fromUnits(0)), 13, QVariant()},
                   {u"202604"_s, 1, false, 3, QVariant(), QVariant(), QVariant::fromValue(vb::Currency::fromUnits(300)), 14,
                    QVariant()},
                   {u"202604"_s, 2, false, 1, QVariant(), QVariant(), QVariant::fromValue(vb::Currency::fromUnits(99)), 11,
                    QVariant()},
                   {u"202605"_s, 1, false, 1, QVariant(), QVariant(), QVariant::fromValue(vb::Currency::fromUnits(1500)), 11,
                    QVariant()}});
    // The items of prescription 1 are stored with Poradi 2 before Poradi 1, so expecting them in
    // Poradi order proves that the export sorts them. The Poradi 2 item lacks text, account and
    // Osvobozeni, which makes the export fall back to its defaults. Prescription 3 has no item
    // here, and the item of prescription 6 belongs to another period. Item sums match the totals,
    // for example 1000 + 500 = 1500.
    const FixtureTable polozky =
        FixtureTable(u"PredpisyPolozky"_s, QStringList{IdColumn(), u"Predpis LONG"_s, u"Poradi LONG"_s, u"Popis TEXT(80)"_s,
                                                       u"Castka CURRENCY"_s, u"UcetZelor TEXT(6)"_s, u"Osvobozeni LONG"_s})
            .rows({u"Predpis"_s, u"Poradi"_s, u"Popis"_s, u"Castka"_s, u"UcetZelor"_s, u"Osvobozeni"_s},
                  {{1, 2, QVariant(), QVariant::fromValue(vb::Currency::fromUnits(500)), QVariant(), QVariant()},
                   {1, 1, u"Nájemné"_s, QVariant::fromValue(vb::Currency::fromUnits(1000)), u"602100"_s, 1},
                   {2, 1, u"Služby"_s, QVariant::fromValue(vb::Currency::fromUnits(800)), u"324100"_s, 0},
                   {4, 1, u"Nájemné"_s, QVariant::fromValue(vb::Currency::fromUnits(300)), u"602100"_s, 0},
                   {6, 1, u"Nájemné"_s, QVariant::fromValue(vb::Currency::fromUnits(1500)), u"602100"_s, 0}});
    // EXPECT is used here and in the other helpers because a GoogleTest ASSERT can't stand in a
    // function that returns a value. A failed write is reported, and the test then goes on with
    // the path.
    jet::Error error;
    EXPECT_TRUE(kvrfixtures::WriteDatabase(file, {persons, predpisy, polozky}, &error)) << error.description.toStdString();
    return file;
}

// The two flags of the shape say whether Zelor has the Faktury table and whether its table ID has
// the RowGUID column; the default has both. The three receivables inserted below take IDs 1 to 3,
// so the tests find exported ones by ID > 3, and the address book row takes ID 1.
QString ZelorExportZelorFile(const kvrfixtures::ZelorShape& shape = {})
{
    const QString file = kvrtest::path(u"Zelor.mdb"_s);
    jet::Error error;
    EXPECT_TRUE(kvrfixtures::WriteZelorDatabase(file, shape, &error)) << error.description.toStdString();
    // The series has issued 7 numbers; the highest symbol of April 2026 is sequence 7, others
    // (another month, another series) do not count.
    accountingtest::RunSql(file, u"UPDATE DokladoveRady SET Doklad = 7 WHERE Kod IN ('FV', 'ZF')"_s);
    // A symbol is a six-digit sequence followed by month and year: 0000070426 is sequence 7 of
    // 04/26. For series 2 the next one is therefore 0000080426. The row below has the higher
    // sequence 99, but in March, and the one after it has 50 in April, but in series 3, where the
    // next symbol is 0000510426.
    accountingtest::RunSql(file, u"INSERT INTO Pohledavky (DokladovaRada, PoradoveCislo, VariabilniSymbol) VALUES (2, 7, '0000070426')"_s);
    accountingtest::RunSql(file, u"INSERT INTO Pohledavky (DokladovaRada, PoradoveCislo, VariabilniSymbol) VALUES (2, 6, '0000990326')"_s);
    accountingtest::RunSql(file, u"INSERT INTO Pohledavky (DokladovaRada, PoradoveCislo, VariabilniSymbol) VALUES (3, 5, '0000500426')"_s);
    // Payer 3 is a firm of Zelor already.
    accountingtest::RunSql(file, u"INSERT INTO Adresar (ZkracenyNazev, Nazev, KVR_Record) VALUES ('Dvořák', 'Dvořák Petr', 3)"_s);
    return file;
}

// Turns a cell into the text used in the expected rows, so that whole tables compare as lists of
// strings.
QString ZelorExportCell(const QVariant& value)
{
    // Null is tested first, since a Null can still carry a column type and would otherwise reach
    // the conversions below. The dash lets an expected row tell a missing value from a stored one.
    if (value.isNull())
        return u"-"_s;
    // The time of day is dropped, so expected rows hold plain dates.
    if (value.userType() == QMetaType::QDateTime)
        return value.toDateTime().toString(u"yyyy-MM-dd"_s);
    if (value.userType() == QMetaType::Bool)
        return value.toBool() ? u"1"_s : u"0"_s;
    return vb::CStr(value);
}

// Opens the file anew for each query, so what it sees is what has been written to the file, not
// the state of an engine's connection. If the file or the query fails, it records a test failure
// and returns no rows, so an expected empty result can't pass unnoticed that way.
Rows Select(const QString& file, const QString& sql)
{
    Rows rows;
    const auto db = jet::Database::open(file);
    EXPECT_TRUE(db);
    if (!db)
        return rows;
    auto statement = db->query(sql);
    EXPECT_TRUE(statement) << sql.toStdString() << db->lastError().description.toStdString();
    while (statement && statement->next()) {
        QStringList row;
        for (int i = 0; i < statement->columnCount(); ++i)
            row << ZelorExportCell(statement->value(i));
        rows << row;
    }
    return rows;
}

// What a test can see of a run besides the files: the progress reports as pairs of done and total,
// in order, and the number of commits counted by the engine over both files together.
struct ZelorExportRun {
    QList<QPair<qint32, qint32>> steps;
    qint32 commits = 0;
};

// PoVyberu runs once, when the run has chosen its prescriptions.
ZelorExportRun Export(const QString& data, const QString& zelor, qint32 rada = 2, bool onlyNew = true, qint32 davka = 500,
                      qint32 kus = 500, std::function<void()> PoVyberu = {})
{
    // The connection is created and closed here; the engine merely borrows it. Every call gets a
    // new connection and a new engine, so consecutive runs share nothing but the files, as two
    // separate sittings would.
    auto connection = std::make_shared<cConnection>();
    connection->setFileName(data);
    ZelorExportRun run;
    cPredpisyExport engine;
    engine.setConnectionKVR(connection);
    engine.setZelorSource(zelor);
    // The period and the values below reappear in the expected rows: 202604 as ObdobiDPH 4 and
    // KVRObdobi, Stredisko 2 on receivables, lines and ledger rows, and the user in the change
    // log.
    engine.setObdobi(u"202604"_s);
    engine.setOnlyNew(onlyNew);
    engine.setDokladovaRada(rada);
    engine.setStrediskaUse(true);
    engine.setStredisko(2);
    engine.setVystaveno(QDate(2026, 4, 1));
    // This date shows up as Plneni, and for posted receivables also as DatumZauctovani and the
    // ledger's Datum, so it differs from the issue date to keep the two apart.
    engine.setPlneni(QDate(2026, 4, 2));
    // Used for prescriptions without a due date of their own; prescription 2 keeps April 20.
    engine.setSplatno(QDate(2026, 4, 15));
    engine.setUserID(1);
    // Davka is how many prescriptions go into one batch, Kus how many rows go to the writer at a
    // time. Neither may change the result, which the batch tests check with small values.
    engine.setDavka(davka);
    engine.setKus(kus);
    // The lambda holds run and PoVyberu by reference. That works because both outlive the engine,
    // which is local to this function and declared after them.
    engine.ProcessStep = [&](qint32 done, qint32 total) {
        run.steps << qMakePair(done, total);
        // The first report, with done at 0, comes after the prescriptions are chosen and before
        // any is written. The exchange empties PoVyberu before calling the old value, so the hook
        // can't run a second time. An empty hook is skipped.
        if (PoVyberu && done == 0)
            std::exchange(PoVyberu, nullptr)();
    };
    engine.ExportujPredpisy();
    // The engine lets go of the connection before it is closed, as the engine itself lives on to
    // the end of the function. Its commit count is read afterwards, when nothing more can be
    // committed.
    engine.setConnectionKVR(nullptr);
    connection->CloseConnection();
    run.commits = engine.Commits();
    return run;
}

// ID > 3 leaves out the three receivables that the fixture puts there. Ordering by ID gives
// posting order, so the rows line up with prescriptions 1 to 4.
const QString kNewReceivables = u"SELECT PoradoveCislo, VariabilniSymbol, Firma, Stredisko, Zakazka, Splatno, ObdobiDPH, "
                                "CastkaSDPH, Castka, Uzivatel, KodKVR, KVRSign, Zauctovat, DatumZauctovani, Popis, TypDokladu, "
                                "Vystaveno, Plneni FROM Pohledavky WHERE ID > 3 ORDER BY ID"_s;

} // namespace

// The period's items as one read gives them, repeated texts shared: the values each row gives read
// alone, a Null and a number written raw into a text column among them.
TEST(ZelorPredpisyExport, ThePeriodsItemsReadAsEachOfTheirRowsReadAlone)
{
    jet::Error error;
    const auto db = jet::Database::open(ZelorExportDataFile(), &error);
    ASSERT_TRUE(db) << error.description.toStdString();
    // Adds a second item to prescription 4 with a text that already occurs, to exercise the
    // sharing, and with an account given as a bare number. The native statement stores that number
    // as it is, so reading it back yields an integer although the column is a text one. Osvobozeni
    // is left out and stays Null.
    ASSERT_TRUE(db->executeNative(u"INSERT INTO PredpisyPolozky (Predpis, Poradi, Popis, Castka, UcetZelor) VALUES (4, 2, 'Nájemné', 7, 602100)"_s));
    const auto items = PredpisyKExportu::NactiPolozky(*db, u"202604"_s, true);
    // Prescription 6 is excluded by number because its period is 202605, so the bulk read must not
    // return it. The order by Poradi has to match the order inside the lists, as the rows are
    // compared by position.
    auto rows = db->queryNative(u"SELECT Predpis, Castka, Popis, UcetZelor, Osvobozeni FROM PredpisyPolozky WHERE Predpis <> 6 "
                                "ORDER BY Predpis, Poradi"_s);
    ASSERT_TRUE(rows);
    // Counts per prescription how many of its items have been compared. A prescription met for the
    // first time starts at 0, the default that QHash gives a new key.
    QHash<qint32, qsizetype> next;
    int read = 0;
    while (rows->next()) {
        const qint32 predpis = rows->value(0).toInt();
        const PredpisyKExportu::Polozka& item = items.value(predpis).at(next[predpis]++);
        EXPECT_EQ(item.Castka, rows->value(1));
        EXPECT_EQ(item.Popis, rows->value(2));
        EXPECT_EQ(item.UcetZelor, rows->value(3));
        EXPECT_EQ(item.Osvobozeni, rows->value(4));
        ++read;
    }
    // The five rows are two of prescription 1, one of prescription 2 and two of prescription 4
    // with the added one. Counting them keeps the loop from passing on an empty result. The map
    // has three keys, as prescription 3 has no items and so no entry.
    EXPECT_EQ(read, 5);
    EXPECT_EQ(items.size(), 3);
    // Comparing with a qint64 shows that the raw number is not turned into text on the way, not
    // even by the sharing of repeated texts.
    EXPECT_EQ(items.value(4).at(1).UcetZelor, QVariant(qint64(602100)));
    EXPECT_EQ(items.value(4).at(1).Popis, QVariant(u"Nájemné"_s));
    // Index 1 is the second item by Poradi, the one stored without a text; its Null must survive
    // as Null.
    EXPECT_TRUE(items.value(1).at(1).Popis.isNull());
}

TEST(ZelorPredpisyExport, StandInComesWithAndWithoutInvoicesAndDocumentGuids)
{
    struct Case {
        kvrfixtures::ZelorShape shape;
        bool faktury;
        bool rowGuid;
    };
    const Case cases[] = {{{}, true, true}, {{false, false}, false, false}};
    for (const Case& c : cases) {
        const QString file = kvrtest::path(u"Tvar%1%2.mdb"_s.arg(c.faktury).arg(c.rowGuid));
        ASSERT_TRUE(kvrfixtures::WriteZelorDatabase(file, c.shape));
        const auto db = jet::Database::open(file);
        EXPECT_EQ(db->tableDefs().contains(u"Faktury"_s), c.faktury);
        EXPECT_EQ(db->tableDefs().Item(u"ID"_s)->Fields().contains(u"RowGUID"_s), c.rowGuid);
        EXPECT_TRUE(db->tableDefs().contains(u"FakturyUhrady"_s));
    }
}

// The full expected result of an ordinary run, table by table: address book, receivables, counter,
// lines, ledger, change log, invoices and the marks in the data file. A second run on the same
// files then has to find nothing left to do.
TEST(ZelorPredpisyExport, PostsThePeriodWithLedgerAndInvoices)
{
    const QString data = ZelorExportDataFile();
    const QString zelor = ZelorExportZelorFile();
    const ZelorExportRun run = Export(data, zelor);

    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{u"Export předpisů nájemného ukončen !"_s});
    // One report before the first prescription and one after each. The total is 4, as the
    // prescription of the other kind and the one of the other period are not counted.
    EXPECT_EQ(run.steps, (QList<QPair<qint32, qint32>>{{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}}));
    // One commit on each file for the whole run.
    EXPECT_EQ(run.commits, 2);
    // Payer 1 becomes a firm once, the firm of payer 2 with its company numbers cut; payer 3 is reused.
    EXPECT_EQ(Select(zelor, u"SELECT ID, ZkracenyNazev, Nazev, ICO, DIC, Ulice, Mesto, PSC, KVR_Record FROM Adresar ORDER BY ID"_s),
              (Rows{{u"1"_s, u"Dvořák"_s, u"Dvořák Petr"_s, u"-"_s, u"-"_s, u"-"_s, u"-"_s, u"-"_s, u"3"_s},
                    {u"2"_s, u"Novák Jan"_s, u"Novák Jan Ing."_s, u"-"_s, u"-"_s, u"Lipová 12"_s, u"Brno"_s, u"60200"_s, u"1"_s},
                    {u"3"_s, u"Stavby O'Neil s.r.o."_s, u"Stavby O'Neil s.r.o."_s, u"12345678"_s, u"CZ12345678"_s, u" 7"_s,
                     u"-"_s, u"-"_s, u"2"_s}}));
    // Number and symbol advance separately. Prescription 2 uses up number 9 but keeps its symbol
    // 7777, so prescription 3 gets number 10 with symbol sequence 9, and prescription 4 number 11
    // with sequence 10. Prescriptions 1 and 3 share firm 2, being of the same payer.
    EXPECT_EQ(Select(zelor, kNewReceivables),
              (Rows{{u"8"_s, u"0000080426"_s, u"2"_s, u"2"_s, u"-"_s, u"2026-04-15"_s, u"4"_s, u"1500"_s, u"1500"_s, u"1"_s,
                     u"11"_s, u"1"_s, u"1"_s, u"2026-04-02"_s, u"předpis nájemného"_s, u"1"_s, u"2026-04-01"_s, u"2026-04-02"_s},
                    {u"9"_s, u"7777"_s, u"3"_s, u"2"_s, u"-"_s, u"2026-04-20"_s, u"4"_s, u"800"_s, u"800"_s, u"1"_s, u"12"_s,
                     u"1"_s, u"1"_s, u"2026-04-02"_s, u"předpis nájemného"_s, u"1"_s, u"2026-04-01"_s, u"2026-04-02"_s},
                    {u"10"_s, u"0000090426"_s, u"2"_s, u"2"_s, u"-"_s, u"2026-04-15"_s, u"4"_s, u"0"_s, u"0"_s, u"1"_s, u"13"_s,
                     u"1"_s, u"1"_s, u"2026-04-02"_s, u"předpis nájemného"_s, u"1"_s, u"2026-04-01"_s, u"2026-04-02"_s},
                    {u"11"_s, u"0000100426"_s, u"1"_s, u"2"_s, u"-"_s, u"2026-04-15"_s, u"4"_s, u"300"_s, u"300"_s, u"1"_s,
                     u"14"_s, u"1"_s, u"1"_s, u"2026-04-02"_s, u"předpis nájemného"_s, u"1"_s, u"2026-04-01"_s, u"2026-04-02"_s}}));
    // The counter stood at 7 and four receivables were numbered, which leaves 11.
    EXPECT_EQ(Select(zelor, u"SELECT Doklad FROM DokladoveRady WHERE ID = 2"_s), (Rows{{u"11"_s}}));
    // PoradiDoklad counts from 1 within each receivable. The second row shows the defaults for an
    // item without account, text and Osvobozeni. Receivable 6 is missing, as its prescription has
    // no items; for the same reason it has no ledger rows below, where a debit equals the sum of
    // its credits, such as 1000 + 500 = 1500 for receivable 4.
    EXPECT_EQ(Select(zelor, u"SELECT Pohledavka, Ucet, Castka, Popis, Stredisko, Zakazka, Osvobozeni, KodKVR, KVRSign, PoradiDoklad "
                            "FROM PohledavkyUcty ORDER BY ID"_s),
              (Rows{{u"4"_s, u"602100"_s, u"1000"_s, u"Nájemné"_s, u"2"_s, u"-"_s, u"1"_s, u"11"_s, u"1"_s, u"1"_s},
                    {u"4"_s, u"000000"_s, u"500"_s, u"Předpis nájemného"_s, u"2"_s, u"-"_s, u"0"_s, u"11"_s, u"1"_s, u"2"_s},
                    {u"5"_s, u"324100"_s, u"800"_s, u"Služby"_s, u"2"_s, u"-"_s, u"0"_s, u"12"_s, u"1"_s, u"1"_s},
                    {u"7"_s, u"602100"_s, u"300"_s, u"Nájemné"_s, u"2"_s, u"-"_s, u"0"_s, u"14"_s, u"1"_s, u"1"_s}}));
    // Credit rows per line, then one debit row per receivable with lines, on the series account.
    EXPECT_EQ(Select(zelor, u"SELECT Pohledavka, Ucet, MD, DAL, [Text], CisloDokladu, DokladovaRada, VS, Firma, ObdobiDPH, "
                            "Stredisko, Osvobozeni, KodKVR, TypDokladu, Datum FROM HlavniKniha ORDER BY ID"_s),
              (Rows{{u"4"_s, u"602100"_s, u"-"_s, u"1000"_s, u"Nájemné"_s, u"8"_s, u"2"_s, u"0000080426"_s, u"2"_s, u"4"_s,
                     u"2"_s, u"1"_s, u"11"_s, u"1"_s, u"2026-04-02"_s},
                    {u"4"_s, u"000000"_s, u"-"_s, u"500"_s, u"Předpis nájemného"_s, u"8"_s, u"2"_s, u"0000080426"_s, u"2"_s,
                     u"4"_s, u"2"_s, u"0"_s, u"11"_s, u"1"_s, u"2026-04-02"_s},
                    {u"4"_s, u"311000"_s, u"1500"_s, u"-"_s, u"předpis nájemného"_s, u"8"_s, u"2"_s, u"0000080426"_s, u"2"_s,
                     u"4"_s, u"2"_s, u"-"_s, u"11"_s, u"1"_s, u"2026-04-02"_s},
                    {u"5"_s, u"324100"_s, u"-"_s, u"800"_s, u"Služby"_s, u"9"_s, u"2"_s, u"7777"_s, u"3"_s, u"4"_s, u"2"_s,
                     u"0"_s, u"12"_s, u"1"_s, u"2026-04-02"_s},
                    {u"5"_s, u"311000"_s, u"800"_s, u"-"_s, u"předpis nájemného"_s, u"9"_s, u"2"_s, u"7777"_s, u"3"_s, u"4"_s,
                     u"2"_s, u"-"_s, u"12"_s, u"1"_s, u"2026-04-02"_s},
                    {u"7"_s, u"602100"_s, u"-"_s, u"300"_s, u"Nájemné"_s, u"11"_s, u"2"_s, u"0000100426"_s, u"1"_s, u"4"_s,
                     u"2"_s, u"0"_s, u"14"_s, u"1"_s, u"2026-04-02"_s},
                    {u"7"_s, u"311000"_s, u"300"_s, u"-"_s, u"předpis nájemného"_s, u"11"_s, u"2"_s, u"0000100426"_s, u"1"_s,
                     u"4"_s, u"2"_s, u"-"_s, u"14"_s, u"1"_s, u"2026-04-02"_s}}));
    // One log row per receivable, including receivable 6 without lines. Datum holds the time of
    // the run, so just its year is compared.
    EXPECT_EQ(Select(zelor, u"SELECT Tabulka, Doklad, [User], Operace, Popis, Year(Datum) FROM ZmenyDokladu ORDER BY ID"_s),
              (Rows{{u"Pohledavky"_s, u"4"_s, u"1"_s, u"1"_s, u"Export předpisu nájemného se systému KVR"_s,
                     QString::number(QDate::currentDate().year())},
                    {u"Pohledavky"_s, u"5"_s, u"1"_s, u"1"_s, u"Export předpisu nájemného se systému KVR"_s,
                     QString::number(QDate::currentDate().year())},
                    {u"Pohledavky"_s, u"6"_s, u"1"_s, u"1"_s, u"Export předpisu nájemného se systému KVR"_s,
                     QString::number(QDate::currentDate().year())},
                    {u"Pohledavky"_s, u"7"_s, u"1"_s, u"1"_s, u"Export předpisu nájemného se systému KVR"_s,
                     QString::number(QDate::currentDate().year())}}));
    // Receivable 6 gets an invoice too, with amount 0, although the ledger skips it. KUhrade
    // equals Castka, as nothing has been paid yet. The GUIDs are new in each run, so the check
    // goes no further than their length of 32. In this series Zavazek is 0 and the account 311000,
    // unlike the advance series.
    EXPECT_EQ(Select(zelor, u"SELECT Pohledavka, Typ, Zdroj, DokladovaRada, PoradoveCislo, HKUcet, Firma, Stredisko, Zavazek, VS, "
                            "Castka, KUhrade, KodKVR, KVRSign, KVRObdobi, Splatno, Len(RowGUID) FROM Faktury ORDER BY ID"_s),
              (Rows{{u"4"_s, u"1"_s, u"1"_s, u"2"_s, u"8"_s, u"311000"_s, u"2"_s, u"2"_s, u"0"_s, u"0000080426"_s, u"1500"_s,
                     u"1500"_s, u"11"_s, u"1"_s, u"202604"_s, u"2026-04-15"_s, u"32"_s},
                    {u"5"_s, u"1"_s, u"1"_s, u"2"_s, u"9"_s, u"311000"_s, u"3"_s, u"2"_s, u"0"_s, u"7777"_s, u"800"_s, u"800"_s,
                     u"12"_s, u"1"_s, u"202604"_s, u"2026-04-20"_s, u"32"_s},
                    {u"6"_s, u"1"_s, u"1"_s, u"2"_s, u"10"_s, u"311000"_s, u"2"_s, u"2"_s, u"0"_s, u"0000090426"_s, u"0"_s,
                     u"0"_s, u"13"_s, u"1"_s, u"202604"_s, u"2026-04-15"_s, u"32"_s},
                    {u"7"_s, u"1"_s, u"1"_s, u"2"_s, u"11"_s, u"311000"_s, u"1"_s, u"2"_s, u"0"_s, u"0000100426"_s, u"300"_s,
                     u"300"_s, u"14"_s, u"1"_s, u"202604"_s, u"2026-04-15"_s, u"32"_s}}));
    // The symbol is written back and also put in front of the existing note, so "duben" stays
    // after the line break. Prescription 2 gets such a note too, though its symbol was there
    // already. Rows 5 and 6 must remain exactly as the fixture wrote them.
    EXPECT_EQ(Select(data, u"SELECT ID, Export, VS, Poznamka FROM Predpisy ORDER BY ID"_s),
              (Rows{{u"1"_s, u"1"_s, u"0000080426"_s, u"VS=0000080426;\r\nduben"_s},
                    {u"2"_s, u"1"_s, u"7777"_s, u"VS=7777;\r\n"_s},
                    {u"3"_s, u"1"_s, u"0000090426"_s, u"VS=0000090426;\r\n"_s},
                    {u"4"_s, u"1"_s, u"0000100426"_s, u"VS=0000100426;\r\n"_s},
                    {u"5"_s, u"0"_s, u"-"_s, u"-"_s},
                    {u"6"_s, u"0"_s, u"-"_s, u"-"_s}}));

    // Only new ones: nothing is left of the period; the run still ends with its message.
    kvrtest::prompt().clear();
    // With nothing to choose the run still reports once, as 0 of 0.
    const ZelorExportRun again = Export(data, zelor);
    EXPECT_EQ(again.steps, (QList<QPair<qint32, qint32>>{{0, 0}}));
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{u"Export předpisů nájemného ukončen !"_s});
    // Three from the fixture and four from the first run; the second adds none.
    EXPECT_EQ(Select(zelor, u"SELECT Count(*) FROM Pohledavky"_s), (Rows{{u"7"_s}}));
}

// Ledger rows need both the Faktury table and a series that isn't the advance one. The first case
// lacks the second condition, the other the first. Receivables, their lines and the change log are
// written either way, but Zauctovat and DatumZauctovani stay Null.
TEST(ZelorPredpisyExport, AdvanceSeriesAndZelorWithoutInvoicesLeaveTheLedgerAlone)
{
    struct Case {
        bool faktury;
        qint32 rada;
        Rows invoices;
    };
    // In series 3 the four invoices carry Zavazek 1 and account 324000. The list of the second
    // case is never compared, since that Zelor has no Faktury table to read.
    const Case cases[] = {{true, 3, {{u"1"_s, u"324000"_s}, {u"1"_s, u"324000"_s}, {u"1"_s, u"324000"_s}, {u"1"_s, u"324000"_s}}},
                          {false, 2, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rada);
        // Both cases build their files under the same names, so the previous case's files have to
        // go first.
        QFile::remove(kvrtest::path(u"Data.mdb"_s));
        QFile::remove(kvrtest::path(u"Zelor.mdb"_s));
        const QString data = ZelorExportDataFile();
        const QString zelor = ZelorExportZelorFile({c.faktury, true});
        Export(data, zelor, c.rada);
        EXPECT_EQ(Select(zelor, u"SELECT Count(*) FROM HlavniKniha"_s), (Rows{{u"0"_s}}));
        EXPECT_EQ(Select(zelor, u"SELECT Count(*) FROM PohledavkyUcty"_s), (Rows{{u"4"_s}}));
        EXPECT_EQ(Select(zelor, u"SELECT Count(*) FROM ZmenyDokladu"_s), (Rows{{u"4"_s}}));
        // The same ID limit as elsewhere; the count of 4 means that none of the exported
        // receivables was marked as posted to the ledger.
        EXPECT_EQ(Select(zelor, u"SELECT Count(*) FROM Pohledavky WHERE ID > 3 AND Zauctovat IS NULL AND DatumZauctovani IS NULL"_s),
                  (Rows{{u"4"_s}}));
        if (c.faktury) {
            EXPECT_EQ(Select(zelor, u"SELECT Zavazek, HKUcet FROM Faktury ORDER BY ID"_s), c.invoices);
        }
        // The advance series continues its own counter; the symbols continue the series' own highest one.
        EXPECT_EQ(Select(zelor, u"SELECT PoradoveCislo, VariabilniSymbol FROM Pohledavky WHERE ID > 3 ORDER BY ID"_s),
                  c.rada == 3 ? (Rows{{u"8"_s, u"0000510426"_s}, {u"9"_s, u"7777"_s}, {u"10"_s, u"0000520426"_s}, {u"11"_s, u"0000530426"_s}})
                              : (Rows{{u"8"_s, u"0000080426"_s}, {u"9"_s, u"7777"_s}, {u"10"_s, u"0000090426"_s}, {u"11"_s, u"0000100426"_s}}));
        kvrtest::prompt().clear();
    }
}

// A prescription is undone as a whole: receivable, lines, ledger rows, log entry, new firm and the
// number it took. Those finished before it are committed, those after it are not attempted.
TEST(ZelorPredpisyExport, FailureInTheMiddleUndoesThatPrescriptionOnly)
{
    struct Case {
        const char* name;
        QString breakSql;          // run on Zelor before the export
        QString breakDataSql;      // run on the data file before the export
        QString logged;
    };
    const Case cases[] = {
        // Zelor rejects the invoice of the second prescription.
        {"invoice rejected", u"CREATE UNIQUE INDEX JedinyVS ON Faktury (VS)"_s, QString(), u"cPredpisyExport.ExportujPredpisy: "_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(kvrtest::path(u"Data.mdb"_s));
        QFile::remove(kvrtest::path(u"Zelor.mdb"_s));
        const QString data = ZelorExportDataFile();
        const QString zelor = ZelorExportZelorFile();
        if (!c.breakSql.isEmpty()) {
            // With the unique index in place and a row already holding 7777, the invoice of
            // prescription 2 is the first to clash. By then its firm and receivable precede it in
            // the run's work, so the checks below can see whether these were taken back.
            accountingtest::RunSql(zelor, c.breakSql);
            accountingtest::RunSql(zelor, u"INSERT INTO Faktury (VS) VALUES ('7777')"_s);
        }
        if (!c.breakDataSql.isEmpty())
            accountingtest::RunSql(data, c.breakDataSql);
        const ZelorExportRun run = Export(data, zelor);
        // No report for the second prescription and none for the later ones, so the run stopped at
        // the failure. There are still two commits, which keep the first prescription in both
        // files.
        EXPECT_EQ(run.steps, (QList<QPair<qint32, qint32>>{{0, 4}, {1, 4}}));
        EXPECT_EQ(run.commits, 2);
        EXPECT_FALSE(kvrtest::prompt().texts().contains(u"Export předpisů nájemného ukončen !"_s));
        EXPECT_GE(accountingtest::LogCount(c.logged), 1) << accountingtest::LogText().toStdString();
        // The first stays posted and marked; of the second nothing is left, its number not used up.
        EXPECT_EQ(Select(zelor, u"SELECT PoradoveCislo, VariabilniSymbol FROM Pohledavky WHERE ID > 3"_s),
                  (Rows{{u"8"_s, u"0000080426"_s}}));
        // The counter went from 7 to 8 for the first prescription; the 9 that the second had taken
        // is free again.
        EXPECT_EQ(Select(zelor, u"SELECT Doklad FROM DokladoveRady WHERE ID = 2"_s), (Rows{{u"8"_s}}));
        // Two lines and, below, three ledger rows (two credits and one debit) belong to
        // prescription 1 alone.
        EXPECT_EQ(Select(zelor, u"SELECT Count(*) FROM PohledavkyUcty"_s), (Rows{{u"2"_s}}));
        EXPECT_EQ(Select(zelor, u"SELECT Count(*) FROM HlavniKniha"_s), (Rows{{u"3"_s}}));
        EXPECT_EQ(Select(zelor, u"SELECT Count(*) FROM ZmenyDokladu"_s), (Rows{{u"1"_s}}));
        // The fixture's firm and the one created for payer 1. The firm of payer 2 was undone
        // together with his prescription.
        EXPECT_EQ(Select(zelor, u"SELECT Count(*) FROM Adresar"_s), (Rows{{u"2"_s}}));
        EXPECT_EQ(Select(data, u"SELECT ID, Export, VS FROM Predpisy WHERE Obdobi = '202604' AND TypPredpisu = 1 ORDER BY ID"_s),
                  (Rows{{u"1"_s, u"1"_s, u"0000080426"_s}, {u"2"_s, u"0"_s, u"7777"_s}, {u"3"_s, u"0"_s, u""_s}, {u"4"_s, u"0"_s, u"-"_s}}));
        kvrtest::prompt().clear();
    }
}

// The path is never created, so the run has to fail before choosing or marking anything. It leaves
// exactly one log entry, no commit and no closing message.
TEST(ZelorPredpisyExport, MissingZelorDatabaseWritesNothing)
{
    const QString data = ZelorExportDataFile();
    const ZelorExportRun run = Export(data, kvrtest::path(u"Chybi.mdb"_s));
    EXPECT_FALSE(kvrtest::prompt().texts().contains(u"Export předpisů nájemného ukončen !"_s));
    EXPECT_EQ(run.commits, 0);
    EXPECT_EQ(accountingtest::LogCount(u"KVRZaklad.cPredpisyExport.ExportujPredpisy: "_s), 1);
    EXPECT_EQ(Select(data, u"SELECT Count(*) FROM Predpisy WHERE Export = True"_s), (Rows{{u"0"_s}}));
}

namespace {

// What an export leaves in Zelor and the data file, the invoices' GUIDs and the log's times aside.
QList<Rows> ZelorExportOutcome(const QString& data, const QString& zelor)
{
    // The row IDs are compared as well, so two outcomes are equal just when rows were also created
    // in the same order. The receivables must stay at index 1, where the batch test checks their
    // number. The invoices are read by selected columns, as their GUID would differ between any
    // two runs.
    return {Select(zelor, u"SELECT * FROM Adresar ORDER BY ID"_s), Select(zelor, u"SELECT * FROM Pohledavky ORDER BY ID"_s),
            Select(zelor, u"SELECT * FROM PohledavkyUcty ORDER BY ID"_s), Select(zelor, u"SELECT * FROM HlavniKniha ORDER BY ID"_s),
            Select(zelor, u"SELECT ID, Tabulka, Doklad, [User], Operace, Popis FROM ZmenyDokladu ORDER BY ID"_s),
            Select(zelor, u"SELECT ID, Pohledavka, PoradoveCislo, VS, Castka, KVRObdobi FROM Faktury ORDER BY ID"_s),
            Select(zelor, u"SELECT Doklad FROM DokladoveRady ORDER BY ID"_s),
            Select(data, u"SELECT ID, Export, VS, Poznamka FROM Predpisy ORDER BY ID"_s)};
}

// Has to run before the fixture builders whenever a test uses them repeatedly. QFile::remove
// merely returns false for a file that doesn't exist, so the first call in a test does no harm.
void ZelorExportFresh()
{
    QFile::remove(kvrtest::path(u"Data.mdb"_s));
    QFile::remove(kvrtest::path(u"Zelor.mdb"_s));
}

} // namespace

// A prescription whose payer is not in the register (deleted, or never there) is found before
// anything is written: one message names each such prescription, and neither file changes.
TEST(ZelorPredpisyExport, APayerMissingFromTheRegisterStopsThePeriodBeforeAnythingIsWritten)
{
    const struct {
        const char* name;
        QString breakDataSql;
        QStringList named;
    } cases[] = {
        {"payer deleted", u"DELETE FROM Najemnici WHERE ID = 2"_s,
         {u"předpis 2 (VS 7777): plátce (ID 2) není v evidenci osob"_s}},
        {"payer never there", u"UPDATE Predpisy SET Najemnik = 77 WHERE ID IN (3, 4)"_s,
         {u"předpis 3 (bez VS): plátce (ID 77) není v evidenci osob"_s,
          u"předpis 4 (bez VS): plátce (ID 77) není v evidenci osob"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ZelorExportFresh();
        const QString data = ZelorExportDataFile();
        const QString zelor = ZelorExportZelorFile();
        accountingtest::RunSql(data, c.breakDataSql);
        // Taken after the payer was removed or changed, so a difference found later can come from
        // the run alone.
        const QList<Rows> before = ZelorExportOutcome(data, zelor);
        const ZelorExportRun run = Export(data, zelor);
        EXPECT_EQ(run.commits, 0);
        EXPECT_EQ(ZelorExportOutcome(data, zelor), before);
        const QStringList texts = kvrtest::prompt().texts();
        ASSERT_EQ(texts.size(), 1) << texts.join(u'\n').toStdString();
        EXPECT_TRUE(texts.first().startsWith(u"Předpisy období 04/2026 nelze exportovat"_s)) << texts.first().toStdString();
        EXPECT_TRUE(texts.first().contains(u"Do účetnictví nebylo nic zapsáno."_s));
        for (const QString& named : c.named)
            EXPECT_TRUE(texts.first().contains(named)) << texts.first().toStdString();
        // Counting the word with its trailing space, in lower case, catches prescriptions named
        // without cause. The heading "Předpisy období" doesn't match, as the search is
        // case-sensitive and the word there goes on with another letter.
        EXPECT_EQ(texts.first().count(u"předpis "_s), c.named.size());
        kvrtest::prompt().clear();
    }
}

// The refusal of a period is told after the run has let both files go: while the clerk reads
// it, another station takes either file's write lock at once.
TEST(ZelorPredpisyExport, TheRefusalOfThePeriodStandsWithBothFilesFree)
{
    ZelorExportFresh();
    const QString data = ZelorExportDataFile();
    const QString zelor = ZelorExportZelorFile();
    accountingtest::RunSql(data, u"DELETE FROM Najemnici WHERE ID = 2"_s);
    QStringList locks;
    // The callback runs while the message is up and tries both write locks. If no message
    // appeared, locks would stay an empty list and the comparison with two entries below would
    // fail, so the test can't pass without the prompt.
    kvrtest::prompt().whileShown([&] { locks = kvrtest::LocksAtOnce({data, zelor}); });

    const ZelorExportRun run = Export(data, zelor);

    EXPECT_EQ(run.commits, 0);
    EXPECT_EQ(locks, QStringList({QString(), QString()}));
    const QStringList texts = kvrtest::prompt().texts();
    ASSERT_EQ(texts.size(), 1) << texts.join(u'\n').toStdString();
    EXPECT_TRUE(texts.first().startsWith(u"Předpisy období 04/2026 nelze exportovat"_s)) << texts.first().toStdString();
    kvrtest::prompt().clear();
}

// The months their units stood empty are prescribed without a payer: nobody is asked to pay
// them, so they stay out of Zelor and unmarked, the rest are posted, and the closing message
// names the units left out.
TEST(ZelorPredpisyExport, EmptyUnitsMonthsAreLeftOutAndTheRestPosted)
{
    ZelorExportFresh();
    const QString data = ZelorExportDataFile();
    const QString zelor = ZelorExportZelorFile();
    // Payer 0 means that nobody occupies the unit, and such a prescription is skipped. A payer
    // number that is missing from the register, like 77 in the test above, stops the whole period
    // instead.
    accountingtest::RunSql(data, u"UPDATE Predpisy SET Najemnik = 0 WHERE ID = 4"_s);
    // The fixture has no such table, so the test supplies it. Row 14 is the Pasport of
    // prescription 4, and its Dum and Objekt form the unit's name in the message.
    accountingtest::RunSql(data, u"CREATE TABLE sqlPasporFullPath (ID INTEGER, Dum TEXT, Objekt TEXT)"_s);
    accountingtest::RunSql(data, u"INSERT INTO sqlPasporFullPath VALUES (14, 'Květinová 228/2', 'byt č. 01')"_s);
    const ZelorExportRun run = Export(data, zelor);
    // The total is 3, not 4: a prescription left out is not counted in the progress either.
    EXPECT_EQ(run.steps, (QList<QPair<qint32, qint32>>{{0, 3}, {1, 3}, {2, 3}, {3, 3}}));
    EXPECT_EQ(Select(data, u"SELECT ID, Export FROM Predpisy WHERE Obdobi = '202604' AND TypPredpisu = 1 ORDER BY ID"_s),
              (Rows{{u"1"_s, u"1"_s}, {u"2"_s, u"1"_s}, {u"3"_s, u"1"_s}, {u"4"_s, u"0"_s}}));
    // Three receivables stood there before: three more, none of them the empty unit's.
    EXPECT_EQ(Select(zelor, u"SELECT Count(*) FROM Pohledavky"_s), (Rows{{u"6"_s}}));
    const QStringList texts = kvrtest::prompt().texts();
    ASSERT_EQ(texts.size(), 1) << texts.join(u'\n').toStdString();
    // The prompt is checked by its start, not as a whole, because here the list of empty units
    // follows the usual closing sentence in the same message.
    EXPECT_TRUE(texts.first().startsWith(u"Export předpisů nájemného ukončen !"_s)) << texts.first().toStdString();
    EXPECT_TRUE(texts.first().contains(u"Tyto jednotky byly v období 04/2026 neobsazené"_s)) << texts.first().toStdString();
    EXPECT_TRUE(texts.first().contains(u"Květinová 228/2 / byt č. 01: předpis 4, "_s)) << texts.first().toStdString();
    EXPECT_TRUE(texts.first().contains(u"předpis 4, 300,00 Kč"_s)) << texts.first().toStdString();
    kvrtest::prompt().clear();
}

// Batches of any size, their rows handed to the writer in parts of any size, leave what posting
// one prescription at a time leaves; a failure inside a later batch keeps the batches before it
// and the prescriptions of its own batch before the failing one.
TEST(ZelorPredpisyExport, BatchesLeaveWhatSinglePrescriptionsLeave)
{
    ZelorExportFresh();
    // A batch size of 1 gives the reference outcome that the other sizes are held against.
    Export(ZelorExportDataFile(), ZelorExportZelorFile(), 2, true, 1);
    const QList<Rows> single = ZelorExportOutcome(kvrtest::path(u"Data.mdb"_s), kvrtest::path(u"Zelor.mdb"_s));
    // Three receivables of the fixture plus four exported. Without this check, runs that posted
    // nothing would all be equal and the comparisons below would pass.
    ASSERT_EQ(single.at(1).size(), 7);
    // The pairs are Davka and Kus. 2 splits the four prescriptions evenly, 3 leaves a last batch
    // of one, and 500 takes them all at once; the small Kus values cut a batch's rows into several
    // parts. The first element is spelled out as std::pair because bare braces give the list no
    // element type.
    for (const auto& [davka, kus] : {std::pair{2, 500}, {3, 500}, {500, 500}, {2, 1}, {3, 2}, {500, 1}, {500, 3}}) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(davka).arg(kus).toStdString());
        ZelorExportFresh();
        const ZelorExportRun run = Export(ZelorExportDataFile(), ZelorExportZelorFile(), 2, true, davka, kus);
        EXPECT_EQ(run.steps, (QList<QPair<qint32, qint32>>{{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}}));
        // Batches are not transactions of their own: two batches of two prescriptions still end in
        // one commit on each file.
        EXPECT_EQ(run.commits, 2);
        EXPECT_EQ(ZelorExportOutcome(kvrtest::path(u"Data.mdb"_s), kvrtest::path(u"Zelor.mdb"_s)), single);
        kvrtest::prompt().clear();
    }
}

// The failing prescription is the third, so the batch sizes place it differently: alone in its
// batch with 1, first in the second batch with 2, last in the first batch with 3, and in the
// middle with 500. The result has to be the same in each case.
TEST(ZelorPredpisyExport, FailureInALaterBatchKeepsTheOnesBeforeIt)
{
    for (const auto& [davka, kus] : {std::pair{1, 500}, {2, 500}, {3, 500}, {3, 1}, {500, 1}, {500, 2}}) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(davka).arg(kus).toStdString());
        ZelorExportFresh();
        const QString data = ZelorExportDataFile();
        const QString zelor = ZelorExportZelorFile();
        // Zelor rejects the invoice of the third prescription, whose symbol is taken.
        accountingtest::RunSql(zelor, u"CREATE UNIQUE INDEX JedinyVS ON Faktury (VS)"_s);
        // Prescription 2 keeps 7777, so the third is the one that is given sequence 9, the symbol
        // taken here.
        accountingtest::RunSql(zelor, u"INSERT INTO Faktury (VS) VALUES ('0000090426')"_s);
        const ZelorExportRun run = Export(data, zelor, 2, true, davka, kus);
        EXPECT_EQ(run.steps, (QList<QPair<qint32, qint32>>{{0, 4}, {1, 4}, {2, 4}}));
        EXPECT_EQ(run.commits, 2);
        EXPECT_FALSE(kvrtest::prompt().texts().contains(u"Export předpisů nájemného ukončen !"_s));
        EXPECT_EQ(Select(zelor, u"SELECT ID, PoradoveCislo, VariabilniSymbol FROM Pohledavky WHERE ID > 3"_s),
                  (Rows{{u"4"_s, u"8"_s, u"0000080426"_s}, {u"5"_s, u"9"_s, u"7777"_s}}));
        // 7 plus the two receivables that stayed; the number taken for the third is given back.
        EXPECT_EQ(Select(zelor, u"SELECT Doklad FROM DokladoveRady WHERE ID = 2"_s), (Rows{{u"9"_s}}));
        // Receivable 4 has two credits and one debit, receivable 5 one of each.
        EXPECT_EQ(Select(zelor, u"SELECT Pohledavka, Count(*) FROM HlavniKniha GROUP BY Pohledavka"_s),
                  (Rows{{u"4"_s, u"3"_s}, {u"5"_s, u"2"_s}}));
        EXPECT_EQ(Select(zelor, u"SELECT Doklad FROM ZmenyDokladu ORDER BY ID"_s), (Rows{{u"4"_s}, {u"5"_s}}));
        // The row planted above has no Pohledavka and is filtered out.
        EXPECT_EQ(Select(zelor, u"SELECT Pohledavka FROM Faktury WHERE Pohledavka IS NOT NULL ORDER BY ID"_s),
                  (Rows{{u"4"_s}, {u"5"_s}}));
        EXPECT_EQ(Select(data, u"SELECT ID, Export, VS FROM Predpisy WHERE Obdobi = '202604' AND TypPredpisu = 1 ORDER BY ID"_s),
                  (Rows{{u"1"_s, u"1"_s, u"0000080426"_s}, {u"2"_s, u"1"_s, u"7777"_s}, {u"3"_s, u"0"_s, u""_s}, {u"4"_s, u"0"_s, u"-"_s}}));
        // A later run takes up where this one stopped, with the numbers that were given back.
        accountingtest::RunSql(zelor, u"DROP INDEX JedinyVS ON Faktury"_s);
        kvrtest::prompt().clear();
        // Prescriptions 1 and 2 are marked by now, so this run chooses 3 and 4. The planted
        // invoice is still there, but with the index dropped its symbol no longer blocks the
        // third.
        Export(data, zelor, 2, true, davka, kus);
        // Numbers, symbols and even row IDs continue without a gap: 6 and 7 follow the 5 of the
        // first run.
        EXPECT_EQ(Select(zelor, u"SELECT ID, PoradoveCislo, VariabilniSymbol FROM Pohledavky WHERE ID > 5"_s),
                  (Rows{{u"6"_s, u"10"_s, u"0000090426"_s}, {u"7"_s, u"11"_s, u"0000100426"_s}}));
        // Receivable 6 comes from the prescription without items, so just receivable 7 has ledger
        // rows, a credit and a debit.
        EXPECT_EQ(Select(zelor, u"SELECT Pohledavka, Count(*) FROM HlavniKniha WHERE Pohledavka > 5 GROUP BY Pohledavka"_s),
                  (Rows{{u"7"_s, u"2"_s}}));
        kvrtest::prompt().clear();
    }
}

// Another workstation writes Zelor: the batches' writer waits for the file and then posts all;
// a file held past the wait ends the run with nothing of it posted or marked, and a later run
// posts everything.
TEST(ZelorPredpisyExport, AZelorFileHeldByAnotherStationIsWaitedForOrLeftWhole)
{
    // The lock wait is a static setting shared by the whole process, so it is saved here and put
    // back after the run. Otherwise the short wait would carry over to the repeated export and to
    // later tests.
    const int wait = jet::Database::lockWait();
    for (const bool released : {true, false}) {
        SCOPED_TRACE(released ? "released" : "held");
        ZelorExportFresh();
        const QString data = ZelorExportDataFile();
        const QString zelor = ZelorExportZelorFile();
        kvrtest::OtherStation other(zelor);
        // The update changes no value, but as a write it takes the file's lock and keeps it until
        // the other station commits or rolls back.
        ASSERT_EQ(other.Hold({u"UPDATE DokladoveRady SET Nazev = Nazev WHERE ID = 1"_s}), QString());
        // When the file is released, the usual wait has to outlast the delay of 300 before the
        // other station commits. When it is held, the wait is cut to 100 so that the run gives up
        // soon.
        if (released)
            other.CommitAfter(300);
        else
            jet::Database::setLockWait(100);
        const ZelorExportRun run = Export(data, zelor, 2, true, 500, 2);
        jet::Database::setLockWait(wait);
        // The other station must let go before the later export, which needs the write lock
        // itself.
        if (!released)
            other.Rollback();
        EXPECT_EQ(kvrtest::prompt().texts().contains(u"Export předpisů nájemného ukončen !"_s), released)
            << kvrtest::prompt().texts().join(u'|').toStdString();
        EXPECT_EQ(Select(zelor, u"SELECT Count(*) FROM Pohledavky WHERE ID > 3"_s), (Rows{{released ? u"4"_s : u"0"_s}}));
        // The marks in the data file have to agree with the receivables: a run that could not
        // write Zelor leaves none.
        EXPECT_EQ(Select(data, u"SELECT Count(*) FROM Predpisy WHERE Export = True"_s), (Rows{{released ? u"4"_s : u"0"_s}}));
        // A held file is named as such, in the clerk's words.
        EXPECT_EQ(kvrtest::prompt().texts().join(u'|').contains(u"Soubor dat právě zapisuje jiná pracovní stanice"_s), !released)
            << kvrtest::prompt().texts().join(u'|').toStdString();
        kvrtest::prompt().clear();
        if (!released) {
            // Runs with the normal wait again and with nothing marked, so it chooses all four
            // prescriptions.
            Export(data, zelor, 2, true, 500, 2);
            EXPECT_EQ(Select(zelor, u"SELECT Count(*) FROM Pohledavky WHERE ID > 3"_s), (Rows{{u"4"_s}}));
            kvrtest::prompt().clear();
        }
    }
}

// Two stations export the period "only new" at once: the second chooses its prescriptions while
// the first has chosen its own and not yet written them. The first holds the data file from its
// choice to its commit; the second, held longer than its wait, posts nothing, and every
// prescription is a receivable once.
TEST(ZelorPredpisyExport, TwoStationsExportingThePeriodAtOncePostEveryPrescriptionOnce)
{
    const int wait = jet::Database::lockWait();
    ZelorExportFresh();
    const QString data = ZelorExportDataFile();
    const QString zelor = ZelorExportZelorFile();
    bool druha = false;
    // The second export runs inside the first one's initial progress report, on the same thread.
    // This fixes the order of events without timing: the first has chosen and is paused, and can't
    // go on until the second returns.
    Export(data, zelor, 2, true, 500, 2, [&] {
        druha = true;
        // The first can't release its lock while the second waits, so a longer wait could not
        // help. The usual one is restored before the first export goes on to write.
        jet::Database::setLockWait(100);
        // The second station reaches the same files through paths of its own. The default
        // arguments give it "only new" and no hook, so the nesting ends here.
        Export(kvrtest::SecondStationPath(data), kvrtest::SecondStationPath(zelor));
        jet::Database::setLockWait(wait);
    });

    // Shows that the hook really ran; without the second export the counts below would hold
    // anyway.
    EXPECT_TRUE(druha);
    // Four, not eight: the second station had the same prescriptions open to it, but posted none.
    EXPECT_EQ(Select(zelor, u"SELECT Count(*) FROM Pohledavky WHERE ID > 3"_s), (Rows{{u"4"_s}}));
    EXPECT_EQ(Select(data, u"SELECT Count(*) FROM Predpisy WHERE Export = True"_s), (Rows{{u"4"_s}}));
    EXPECT_TRUE(kvrtest::prompt().texts().join(u'|').contains(u"Soubor dat právě zapisuje jiná pracovní stanice"_s))
        << kvrtest::prompt().texts().join(u'|').toStdString();
}
