/*
 * Runs the upgrade steps 16 to 20 against a data file and checks the tables, columns, relations,
 * properties and rows they leave behind. Every step is run twice in a row in some test, since a
 * step must leave finished work alone when it meets it again; steps 16 to 19 are also stopped
 * halfway and run again once the cause is gone. A step reports failure by throwing vb::VbError,
 * which errorOf turns into a number to compare with 0. Step 16 reads its code book from disk, so
 * writeConstructionTypes has to come before Run.
 */
#include "KVRdata/testsupport/AccessFixture.h"
#include "platform/testsupport/TestHome.h"
#include "KVRdata/testsupport/UpgradeFixture.h"

#include "KVRdata/access/cDAODBServices.h"
#include "KVRdata/upgrades/cImportData.h"
#include "KVRdata/upgrades/cRevize16.h"
#include "KVRdata/upgrades/cRevize17.h"
#include "KVRdata/upgrades/cRevize18.h"
#include "KVRdata/upgrades/cRevize19.h"
#include "KVRdata/upgrades/cRevize20.h"
#include "KVRdata/upgrades/cUpgradeSchema.h"
#include "platform/core/codepage/CodePage.h"
#include "platform/core/vberror/VbError.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace upgradetest;

namespace {

// Two groups (G1, G2) and three items (I1 to I3), so a full load stores 2 + 3 = 5 rows. I2 leaves
// its unit and note empty. I3 carries the bytes 0xE8 0x9A, which are "čš" in windows-1250, and its
// note has no closing tab. The blank line at the end must add no row.
const QByteArray goodCodeBook = "G1\t1\t1\tStavba\tI1\t1\tZdivo\tm2\tPozn\t\r\n"
                                "G1\t1\t1\tStavba\tI2\t2\tStrecha\t\t\t\r\n"
                                "G2\t2\t5\tByt\tI3\t1\tOkna \xe8\x9a\tks\tbez konce\r\n"
                                "\r\n";

// Gives 0 when f returns normally, otherwise the number of the VbError it threw. Exceptions of
// other types pass through and fail the test by themselves, since GoogleTest reports an uncaught
// exception as a failure.
int errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const vb::VbError& e) {
        return e.number();
    }
    return 0;
}

} // namespace

TEST(UpgradeStepsTest, NextTabFieldWalksTheFields)
{
    const QString line = QStringLiteral("a\t\tccc\tzbytek");
    // The five calls below look alike but must yield successive fields, so the position travels
    // through start and tab, which have to live outside the loop.
    qint32 start = 0;
    qint32 tab = 2;
    QStringList fields;
    for (int i = 0; i < 5; ++i)
        fields << cImportData::NextTabField(line, start, tab);
    // Text after the last tab is not a field: "zbytek" has no closing tab, so the fourth call
    // gives an empty string, and so does the fifth, past the end.
    EXPECT_EQ(fields, (QStringList{QStringLiteral("a"), QString(), QStringLiteral("ccc"), QString(), QString()}));
}

TEST(UpgradeStepsTest, RecordsEndAtAnyLineEndAndTrailingEmptyLinesAreNoRecords)
{
    // An empty line between two records counts as a record of its own (a, blank, b gives three),
    // whereas empty lines at the end are dropped. CR LF together is one line end, not two.
    const struct {
        const char* text;
        QStringList records;
    } cases[] = {
        {"", {}},
        {"a\r\nb", {QStringLiteral("a"), QStringLiteral("b")}},
        {"a\rb\r\n", {QStringLiteral("a"), QStringLiteral("b")}},
        // A copy saved by a Unix tool, or by a DOS one with its end-of-file mark.
        {"a\nb\r\n\r\n", {QStringLiteral("a"), QStringLiteral("b")}},
        {"a\r\nb\r\n\x1a", {QStringLiteral("a"), QStringLiteral("b")}},
        {"a\r\n\r\nb", {QStringLiteral("a"), QString(), QStringLiteral("b")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cImportData::recordsOf(QString::fromLatin1(c.text)), c.records) << c.text;
}

TEST(UpgradeStepsTest, Step16BuildsTheProtocolsAndLoadsTheCodeBook)
{
    const auto db = dataFile();
    writeConstructionTypes(goodCodeBook);
    ASSERT_TRUE(db->Execute(QStringLiteral("INSERT INTO Meridla (Pasport) VALUES (1);")));
    // The reading refers to protocol 7, which has no row in MeridlaProtokoly after the step. Both
    // rows are stored before the step so that it has old data to convert.
    ASSERT_TRUE(db->Execute(QStringLiteral("INSERT INTO MeridlaHodnoty (Meridlo, Hodnota, Odecet, Protokol) VALUES (1, 5, #1/10/2003#, 7);")));
    cUpgradeSchema schema(*db);
    // The second pass must find the code book loaded; importing it on top of the first load would
    // give 10 rows instead of 5.
    for (int run = 0; run < 2; ++run) {
        ASSERT_EQ(errorOf([&] { cRevize16::Run(schema); }), 0) << run;
        EXPECT_EQ(scalar(*db, QStringLiteral("SELECT Count(*) FROM KonstrukceTypy")).toInt(), 5);
    }
    // Groups are the rows without a parent, here G1 and G2. An item's Parent holds the ID its
    // group got when it was stored, not the group's key from the file.
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT Count(*) FROM KonstrukceTypy WHERE Parent Is Null")).toInt(), 2);
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT Parent FROM KonstrukceTypy WHERE RowGUID='I2'")),
              scalar(*db, QStringLiteral("SELECT ID FROM KonstrukceTypy WHERE RowGUID='G1'")));
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT Nazev FROM KonstrukceTypy WHERE RowGUID='I3'")).toString(),
              QStringLiteral("Okna čš"));
    // An empty field is stored as Null, which arrives here as an invalid QVariant. The
    // unterminated "bez konce" of I3 is not kept as a note either.
    EXPECT_FALSE(scalar(*db, QStringLiteral("SELECT Jednotka FROM KonstrukceTypy WHERE RowGUID='I2'")).isValid());
    EXPECT_FALSE(scalar(*db, QStringLiteral("SELECT Poznamka FROM KonstrukceTypy WHERE RowGUID='I3'")).isValid());
    EXPECT_FALSE(db->TableDefs()->contains(QStringLiteral("MeridlaProtokol")));
    // The new protocol table starts empty, so the old value 7 would refer to nothing under the
    // relation checked below; the step has to clear it to Null.
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT Count(*) FROM MeridlaProtokoly")).toInt(), 0);
    EXPECT_FALSE(scalar(*db, QStringLiteral("SELECT Protokol FROM MeridlaHodnoty")).isValid());
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT Predchozi FROM MeridlaHodnoty")).toDouble(), 0.0);
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT Koeficient_UF FROM Meridla")).toDouble(), 1.0);
    EXPECT_TRUE(db->Relations()->contains(QStringLiteral("PasportyMeridlaProtokoly")));
    EXPECT_TRUE(db->Relations()->contains(QStringLiteral("MeridlaProtokolyMeridlaHodnoty")));
    for (const char* table : {"NajemneSlevy", "NajemZakladni", "VybaveniBytu", "Spolubydlici", "NajemneSlozky"})
        EXPECT_EQ(property(*db, QLatin1String(table), QStringLiteral("rEvidencniList"), QStringLiteral("Format")).toString(),
                  QStringLiteral("Yes/No")) << table;
    EXPECT_TRUE(hasColumn(*db, QStringLiteral("PocetObyvatel"), QStringLiteral("Protokol")));
    EXPECT_EQ(property(*db, QStringLiteral("MeridlaProtokoly"), QStringLiteral("TypProtokolu"), QStringLiteral("DisplayControl")).toInt(), 109);
}

TEST(UpgradeStepsTest, Step16WithoutACodeBookFailsAndLoadsItOnTheNextRun)
{
    removeConstructionTypes();
    const auto db = dataFile();
    cUpgradeSchema schema(*db);
    // The load comes before the change to Meridla, so without the file the run ends with
    // KonstrukceTypy empty and Koeficient_UF not yet added.
    EXPECT_NE(errorOf([&] { cRevize16::Run(schema); }), 0);
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT Count(*) FROM KonstrukceTypy")).toInt(), 0);
    EXPECT_FALSE(hasColumn(*db, QStringLiteral("Meridla"), QStringLiteral("Koeficient_UF")));

    writeConstructionTypes(goodCodeBook);
    // The same data file is used again on purpose: the half-done state of the failed run is what
    // this run has to cope with.
    EXPECT_EQ(errorOf([&] { cRevize16::Run(schema); }), 0);
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT Count(*) FROM KonstrukceTypy")).toInt(), 5);
}

// A code book that is not one is refused before a row is stored, in Czech with its line and
// field; the table stays empty, so the next run loads a sound file whole.
TEST(UpgradeStepsTest, BrokenCodeBooksStopTheImport)
{
    const QByteArray good = "G1\t1\t1\tA\tI1\t1\tB\t\t\t\r\n";
    // Limits are tried past their edge: order 40000 against 32767, a name of 101 characters
    // against 100, a line of 10000000 against 65536. The noun follows its number (1 pole, 2 pole,
    // 7 polí). In the Mac entry the literal is split after \x87 because the d of "doba" is a hex
    // digit and would be read into the escape.
    const struct {
        const char* name;
        // A QByteArray and not a C string, because the database sample holds zero bytes. Its
        // length is given outright: 15 characters, 3 written zeros and the literal's own
        // terminator make 19.
        QByteArray text;
        // Just the part that differs by case; the loop checks the beginning and end that all the
        // messages share.
        QString message;
    } cases[] = {
        {"empty file", "", QStringLiteral("soubor neobsahuje žádný řádek")},
        {"blank lines only", "\r\n\r\n", QStringLiteral("soubor neobsahuje žádný řádek")},
        {"letter in an order", good + "G1\t1\t1\tA\tI2\tx\tB\t\t\t\r\n",
         QStringLiteral("řádek 2 má v poli 6 (pořadí položky) hodnotu „x“, platí jen celé číslo od 0 do 32767")},
        {"order beyond the column", "G1\t1\t40000\tA\tI1\t1\tB\t\t\t\r\n",
         QStringLiteral("řádek 1 má v poli 3 (pořadí skupiny) hodnotu „40000“")},
        {"an object type of no object", "G1\t99\t1\tA\tI1\t1\tB\t\t\t\r\n",
         QStringLiteral("řádek 1 má v poli 2 (typ objektu) hodnotu „99“, platí jen 1 (budovy), 2 (byty) nebo 3 (nebyty)")},
        {"empty name", good + "G1\t1\t1\tA\tI2\t2\t\t\t\t\r\n",
         QStringLiteral("řádek 2 má v poli 7 (název položky) prázdnou hodnotu")},
        {"name beyond the column", "G1\t1\t1\t" + QByteArray(101, 'N') + "\tI1\t1\tB\t\t\t\r\n",
         QStringLiteral("řádek 1 má v poli 4 (název skupiny) text o 101 znacích, pole jich pojme nejvýše 100")},
        {"line cut short", good + "G1\t1\t1\tA\tI2\t2\tB\r\n",
         QStringLiteral("řádek 2 je zkrácený: má 7 polí, řádek číselníku jich má 9 oddělených tabulátorem")},
        {"a line of one field", good + "G1\r\n",
         QStringLiteral("řádek 2 je zkrácený: má 1 pole, řádek číselníku jich má 9 oddělených tabulátorem")},
        {"a line of two fields", "G1\t1\r\n",
         QStringLiteral("řádek 1 je zkrácený: má 2 pole, řádek číselníku jich má 9 oddělených tabulátorem")},
        {"a line of ten million characters", QByteArray(10'000'000, 'x') + "\r\n",
         QStringLiteral("řádek 1 je příliš dlouhý: má 10000000 znaků, řádek číselníku jich má nejvýše 65536")},
        {"empty line inside", good + "\r\nG2\t1\t1\tA\tI2\t1\tB\t\t\t\r\n", QStringLiteral("řádek 2 je zkrácený")},
        {"the same line twice", good + good, QStringLiteral("řádek 2 má klíč položky „I1“, který je už na řádku 1")},
        // Blanks around a key are no part of it.
        {"a key again with a blank", good + "G1\t1\t1\tA\t I1 \t2\tC\t\t\t\r\n",
         QStringLiteral("řádek 2 má klíč položky „I1“, který je už na řádku 1")},
        {"a field after the note", good + "G1\t1\t1\tA\tI2\t2\tB\tm2\tPozn\tnavíc\t\r\n",
         QStringLiteral("řádek 2 má víc než 9 polí oddělených tabulátorem: za poznámkou (pole 9) je ještě „navíc“")},
        {"an item under its group's key", "G1\t1\t1\tA\tG1\t1\tB\t\t\t\r\n",
         QStringLiteral("řádek 1 má klíč položky „G1“ stejný jako klíč skupiny")},
        {"group key again", good + "G2\t1\t1\tA\tI2\t1\tB\t\t\t\r\nG1\t1\t1\tA\tI3\t1\tB\t\t\t\r\n",
         QStringLiteral("řádek 3 má klíč skupiny „G1“, který je už na řádku 1; řádky jedné skupiny jdou za sebou")},
        {"a group of two names", good + "G1\t1\t1\tJinak\tI2\t2\tB\t\t\t\r\n",
         QStringLiteral("řádek 2 má u skupiny „G1“ jiný typ objektu, pořadí nebo název než řádek 1")},
        {"Mac", "G1\t1\t1\tTlakov\x87 n\x87" "doba\tI1\t1\tB\t\t\t\r\n",
         QStringLiteral("soubor není v kódování windows-1250 ani IBM 852: na řádku 1 je ve slově „Tlakov‡“ znak „‡“")},
        {"a database", QByteArray("Standard Jet DB\0\0\0", 19), QStringLiteral("soubor není textový")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew for each case, so that the count of 0 below speaks for this case alone.
        const auto db = dataFile();
        writeConstructionTypes(c.text);
        cUpgradeSchema schema(*db);
        // Stays empty when Run does not throw. The startsWith check then fails, so a broken code
        // book that gets accepted cannot pass unnoticed.
        QString message;
        try {
            cRevize16::Run(schema);
        } catch (const vb::VbError& e) {
            message = e.description();
        }
        // The message has to lead the user to the file, so it carries the full path with the
        // platform's own separators.
        EXPECT_TRUE(message.startsWith(QStringLiteral("Číselník konstrukcí %1 nelze načíst: ")
                                           .arg(QDir::toNativeSeparators(kvrtest::path(QStringLiteral("Konstrukce.txt"))))))
            << message.toStdString();
        EXPECT_TRUE(message.contains(c.message)) << message.toStdString();
        EXPECT_TRUE(message.endsWith(QStringLiteral("Nahraďte soubor souborem z instalace programu."))) << message.toStdString();
        // This matters most for the cases that begin with a sound line: a load that stored rows
        // while still reading would leave G1 and I1 behind.
        EXPECT_EQ(scalar(*db, QStringLiteral("SELECT Count(*) FROM KonstrukceTypy")).toInt(), 0);
    }
}

// A copy saved again by another program (UTF-8 with or without its mark, a DOS program's
// IBM 852, other line ends, a closing Ctrl+Z, keys between blanks) loads the same rows as the
// shipped windows-1250 file.
TEST(UpgradeStepsTest, TheCodeBookIsReadInTheCodePageItIsSavedIn)
{
    // Both lines belong to group KD01, so the load gives one group and two items, 3 rows. The
    // accented letters do the testing: á is 0xE1 in windows-1250 but 0xA0 in IBM 852, so a wrong
    // choice of code page shows up in the names.
    const QString text = QStringLiteral("KD01\t1\t1\tZáklady a svislé konstrukce\tKD0101\t1\tZáklady\tm3\t\t\r\n"
                                        "KD01\t1\t1\tZáklady a svislé konstrukce\tKD0104\t4\tVnitřní nosné zdivo\tm2\tčištění\t\r\n");
    const QByteArray cp1250 = codepage::CodePage::windows1250().fromUnicode(text);
    const struct {
        const char* name;
        // QByteArray::replace changes the array in place, hence the copies of cp1250. The last
        // entry turns the closing tab of a line into three, which adds two empty fields after the
        // ninth. Those are accepted, while a filled one is refused in
        // BrokenCodeBooksStopTheImport.
        QByteArray bytes;
    } cases[] = {
        {"windows-1250", cp1250},
        {"UTF-8", text.toUtf8()},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + text.toUtf8()},
        {"IBM 852", codepage::CodePage::ibm852().fromUnicode(text)},
        {"LF", QByteArray(cp1250).replace("\r\n", "\n")},
        {"CR", QByteArray(cp1250).replace("\r\n", "\r")},
        {"Ctrl+Z", cp1250 + "\x1a"},
        // Blanks around a key are no part of it: the two lines stay one group.
        {"blanks around keys", QByteArray(cp1250).replace("\tKD0104\t", "\t KD0104 \t").replace("\r\nKD01\t", "\r\nKD01 \t")},
        {"empty fields after the note", QByteArray(cp1250).replace("\t\r\n", "\t\t\t\r\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew for each spelling; rows left from the one before would satisfy the checks
        // even if this file were misread.
        const auto db = dataFile();
        writeConstructionTypes(c.bytes);
        cUpgradeSchema schema(*db);
        ASSERT_EQ(errorOf([&] { cRevize16::Run(schema); }), 0);
        // A group key kept with its blank would make a second group and so a fourth row. The
        // lookups by RowGUID below need the trimmed item key as well.
        EXPECT_EQ(scalar(*db, QStringLiteral("SELECT Count(*) FROM KonstrukceTypy")).toInt(), 3);
        EXPECT_EQ(scalar(*db, QStringLiteral("SELECT Nazev FROM KonstrukceTypy WHERE RowGUID='KD01'")).toString(),
                  QStringLiteral("Základy a svislé konstrukce"));
        EXPECT_EQ(scalar(*db, QStringLiteral("SELECT Nazev FROM KonstrukceTypy WHERE RowGUID='KD0104'")).toString(),
                  QStringLiteral("Vnitřní nosné zdivo"));
        EXPECT_EQ(scalar(*db, QStringLiteral("SELECT Poznamka FROM KonstrukceTypy WHERE RowGUID='KD0104'")).toString(),
                  QStringLiteral("čištění"));
    }
}

TEST(UpgradeStepsTest, Step19AddsColumnsAndSettingsOnce)
{
    const auto db = dataFile();
    ASSERT_TRUE(db->Execute(QStringLiteral("INSERT INTO VyuctovaniOsoby (Jmeno) VALUES ('A');")));
    // DOUBLEACTIVE is set before the step runs, to show that a value already chosen is kept and
    // not replaced by a default.
    ASSERT_TRUE(db->Execute(QStringLiteral("INSERT INTO ParametryKVR (UserID, ValueName, ValueType, ValueLong) VALUES (0, 'DOUBLEACTIVE', 3, 2002);")));
    cUpgradeSchema schema(*db);
    // Adding a column that already exists is an error in the database, so the second run succeeds
    // only if the step looks before it adds.
    for (int run = 0; run < 2; ++run)
        ASSERT_EQ(errorOf([&] { cRevize19::Run(schema); }), 0) << run;
    // The first pair names its type and the element type is deduced from it; the plain braces
    // after it could not be deduced alone.
    for (const auto& [table, column] : {std::pair{"Predpisy", "Potvrzeno"}, {"Predpisy", "Double_Doklad"},
                                        {"PrijatePlatby", "Export"}, {"PrijatePlatby", "Import"},
                                        {"Najemnici", "SpecifickySymbol"}, {"Najemnici", "Double_Klic"},
                                        {"VyuctovaniPolozkyObdobi", "ProvedenOdecet"}})
        EXPECT_TRUE(hasColumn(*db, QLatin1String(table), QLatin1String(column))) << table << column;
    // toBool gives false for Null too, so the next line also asks for a valid value: the old row
    // must hold a real False.
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT ProvedenOdecet FROM VyuctovaniOsoby")).toBool(), false);
    EXPECT_TRUE(scalar(*db, QStringLiteral("SELECT ProvedenOdecet FROM VyuctovaniOsoby")).isValid());
    EXPECT_EQ(property(*db, QStringLiteral("PrijatePlatby"), QStringLiteral("Import"), QStringLiteral("Format")).toString(),
              QStringLiteral("Short date"));
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT ValueLong FROM ParametryKVR WHERE ValueName='DOUBLEACTIVE'")).toInt(), 2002);
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT ValueLong FROM ParametryKVR WHERE ValueName='DOUBLECODEPAGE'")).toInt(), 1);
    // One setting was there and the first run adds three, which makes 4; the second run must add
    // none.
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT Count(*) FROM ParametryKVR")).toInt(), 4);
}

TEST(UpgradeStepsTest, Step20GivesReminderLinesAndTheLastSipoReportTheirColumnsOnce)
{
    const auto db = dataFile();
    ASSERT_TRUE(db->Execute(QStringLiteral("INSERT INTO UpominkyPredpisy (Upominka, Predpis, KUhrade) VALUES (1, 2, 120);")));
    cUpgradeSchema schema(*db);
    for (int run = 0; run < 2; ++run)
        ASSERT_EQ(errorOf([&] { cRevize20::Run(schema); }), 0) << run;
    for (const auto& [table, column] : {std::pair{"UpominkyPredpisy", "Obdobi"}, {"UpominkyPredpisy", "Popis"},
                                        {"UpominkyPredpisy", "TypPredpisu"}, {"UpominkyPredpisy", "Splatno"},
                                        {"SIPOZmenovySoubor", "Platce"}})
        EXPECT_TRUE(hasColumn(*db, QLatin1String(table), QLatin1String(column))) << table << column;
    // Unlike ProvedenOdecet in step 19, this new column stays Null in a row that was already
    // there, and the row's old amount is untouched.
    EXPECT_TRUE(scalar(*db, QStringLiteral("SELECT Obdobi FROM UpominkyPredpisy")).isNull());
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT KUhrade FROM UpominkyPredpisy")).toInt(), 120);
    EXPECT_EQ(property(*db, QStringLiteral("UpominkyPredpisy"), QStringLiteral("Splatno"), QStringLiteral("Format")).toString(),
              QStringLiteral("Short date"));
}

TEST(UpgradeStepsTest, Step19StopsAtAMissingTableAndFinishesWhenItIsThere)
{
    const auto db = dataFile();
    ASSERT_TRUE(db->Execute(QStringLiteral("DROP TABLE VyuctovaniOsoby;")));
    cUpgradeSchema schema(*db);
    EXPECT_NE(errorOf([&] { cRevize19::Run(schema); }), 0);
    // The step breaks off between two changes. VyuctovaniPolozkyObdobi is handled before the
    // dropped table and keeps its new column; Najemnici comes after it and has not been reached.
    EXPECT_TRUE(hasColumn(*db, QStringLiteral("VyuctovaniPolozkyObdobi"), QStringLiteral("ProvedenOdecet")));
    EXPECT_FALSE(hasColumn(*db, QStringLiteral("Najemnici"), QStringLiteral("Double_Klic")));

    // An ID column is enough, as the step adds what it needs. The next run passes over the column
    // added earlier and goes on to Najemnici.
    ASSERT_TRUE(db->Execute(QStringLiteral("CREATE TABLE VyuctovaniOsoby (ID COUNTER);")));
    EXPECT_EQ(errorOf([&] { cRevize19::Run(schema); }), 0);
    EXPECT_TRUE(hasColumn(*db, QStringLiteral("Najemnici"), QStringLiteral("Double_Klic")));
}

namespace {

// Reads a whole result into one string per row, with the fields joined by a bar, such as "2|Dum
// A"; a Null field becomes empty text. A null recordset gives an empty list, so a comparison with
// expected rows also catches a query that did not open. Queries that return several rows need
// ORDER BY, because SQL promises no order without it.
QStringList rowsOf(cDAODBServices& db, const QString& sql)
{
    QStringList rows;
    const auto rs = db.OpenRecordset(sql, 4);
    for (; rs && !rs->isEOF(); rs->MoveNext()) {
        QStringList values;
        for (int i = 0; i < rs->fieldCount(); ++i)
            values << rs->value(i).toString();
        rows << values.join(u'|');
    }
    return rows;
}

} // namespace

TEST(UpgradeStepsTest, Step18MovesTheClosingLinksOnce)
{
    const auto db = dataFile();
    settlementsAtRevision17(*db);
    cUpgradeSchema schema(*db);
    for (int run = 0; run < 2; ++run) {
        ASSERT_EQ(errorOf([&] { cRevize18::Run(schema); }), 0) << run;
        // Settlements 1 and 2 both belong to closing 1. The list must be the same after each run,
        // so the second one may neither copy the links again nor lose them.
        EXPECT_EQ(rowsOf(*db, QStringLiteral("SELECT Vyuctovani, Zaverka FROM VyuctovaniZaverkaVyuctovani ORDER BY Vyuctovani")),
                  (QStringList{QStringLiteral("1|1"), QStringLiteral("2|1")}));
    }
    // The old relation had the name that the link table now bears. The relation that replaces it
    // is named after both tables joined together, hence the repetition.
    EXPECT_FALSE(db->Relations()->contains(QStringLiteral("VyuctovaniZaverkaVyuctovani")));
    EXPECT_TRUE(db->Relations()->contains(QStringLiteral("VyuctovaniZaverkaVyuctovaniZaverkaVyuctovani")));
    EXPECT_EQ(rowsOf(*db, QStringLiteral("SELECT PasportID, PasportCaption FROM sqlVyuctovaniDomy WHERE ID=1 ORDER BY PasportID")),
              (QStringList{QStringLiteral("2|Dum A"), QStringLiteral("3|Dum B")}));
    EXPECT_EQ(rowsOf(*db, QStringLiteral("SELECT PasportID FROM sqlVyuctovaniDomy WHERE ID=4")), QStringList{QStringLiteral("3")});
    // Comes last because it destroys what the checks above read. The statement deletes just the
    // closings; the links have to go with them by a cascading delete.
    EXPECT_TRUE(db->Execute(QStringLiteral("DELETE FROM VyuctovaniZaverka;")));
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT Count(*) FROM VyuctovaniZaverkaVyuctovani")).toInt(), 0);
}

TEST(UpgradeStepsTest, Step18KeepsTheOldRelationUntilTheCopySucceeds)
{
    const auto db = dataFile();
    settlementsAtRevision17(*db);
    // A link table left by an interrupted run, with a column that refuses the copied rows.
    ASSERT_TRUE(db->Execute(QStringLiteral(
        "CREATE TABLE VyuctovaniZaverkaVyuctovani (Vyuctovani LONG NOT NULL, Zaverka LONG NOT NULL, Navic LONG NOT NULL);")));
    cUpgradeSchema schema(*db);
    // The copy does not fill Navic, which is NOT NULL, so storing the links fails. Removing the
    // old relation and creating the query both come after the copy, so neither may have happened
    // yet.
    EXPECT_NE(errorOf([&] { cRevize18::Run(schema); }), 0);
    EXPECT_TRUE(db->Relations()->contains(QStringLiteral("VyuctovaniZaverkaVyuctovani")));
    EXPECT_FALSE(db->QueryDefs()->contains(QStringLiteral("sqlVyuctovaniDomy")));

    // Without the extra column the table left behind is usable: the step has to accept it as it
    // stands and fill it with the 2 links.
    ASSERT_TRUE(db->Execute(QStringLiteral("ALTER TABLE VyuctovaniZaverkaVyuctovani DROP COLUMN Navic;")));
    EXPECT_EQ(errorOf([&] { cRevize18::Run(schema); }), 0);
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT Count(*) FROM VyuctovaniZaverkaVyuctovani")).toInt(), 2);
    EXPECT_FALSE(db->Relations()->contains(QStringLiteral("VyuctovaniZaverkaVyuctovani")));
}

TEST(UpgradeStepsTest, Step17KeepsTheOldAreasUntilTheirCopySucceeds)
{
    const auto db = dataFile();
    settlementsAtRevision17(*db);
    // 12.5 has an exact binary form, so the float comparisons below need no tolerance.
    ASSERT_TRUE(db->Execute(QStringLiteral("INSERT INTO Mistnosti (Pasport, SkutPlocha, PodlPlocha) VALUES (2, 12.5, 11);")));
    ASSERT_TRUE(db->Execute(QStringLiteral("ALTER TABLE Mistnosti DROP COLUMN ZapPlocha;")));
    cUpgradeSchema schema(*db);
    // The run fails for want of ZapPlocha at a point where the new Celkova_plocha is already added
    // but the old SkutPlocha still holds its value. Dropping the old column any earlier would lose
    // the area.
    EXPECT_NE(errorOf([&] { cRevize17::Run(schema); }), 0);
    EXPECT_TRUE(hasColumn(*db, QStringLiteral("Mistnosti"), QStringLiteral("Celkova_plocha")));
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT SkutPlocha FROM Mistnosti")).toFloat(), 12.5f);

    ASSERT_TRUE(db->Execute(QStringLiteral("ALTER TABLE Mistnosti ADD COLUMN ZapPlocha SINGLE;")));
    // The first pass has to copy 12.5 although Celkova_plocha is there from the failed run, and
    // then drop SkutPlocha. The second has no old column to read and must still succeed and leave
    // the value alone.
    for (int run = 0; run < 2; ++run)
        ASSERT_EQ(errorOf([&] { cRevize17::Run(schema); }), 0) << run;
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT Celkova_plocha FROM Mistnosti")).toFloat(), 12.5f);
    EXPECT_FALSE(hasColumn(*db, QStringLiteral("Mistnosti"), QStringLiteral("SkutPlocha")));
    EXPECT_EQ(property(*db, QStringLiteral("VyuctovaniPolozky"), QStringLiteral("Zmena_najemce"), QStringLiteral("DisplayControl")).toInt(), 106);
    EXPECT_TRUE(db->Relations()->contains(QStringLiteral("VyuctovaniPolozkyVyuctovaniMeridla")));
}
