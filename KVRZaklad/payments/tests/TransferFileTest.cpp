// The payments transfer file: written whole and stamped, read back all or nothing.
#include "KVRZaklad/payments/PrijatePlatbyPrenos.h"
#include "KVRZaklad/payments/cPrijatePlatby.h"
#include "KVRZaklad/payments/tests/PaymentsFixture.h"
#include "platform/core/codepage/CodePage.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbDate.h"
#include "platform/testsupport/ScriptedPrompt.h"
#include "platform/testsupport/TestFiles.h"
#include "platform/testsupport/TestHome.h"

#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <algorithm>

using paymentstest::Kc;

namespace {

// The export names its file after this date and stamps it into the rows it writes, so a fixed day
// lets the tests expect Uhrady_20261217.txt and the stamp literally, whatever day they run.
const QDate kDen(2026, 12, 17);

// Each test drives PrijatePlatbyPrenos against the fixture's database and its own temporary
// directory. WriteFile and WriteBytes pass the content through WholeHeader, so a case can list
// three columns and still present all 21; WriteAsGiven skips that step, for cases where the
// completed header would hide what is being tested. Outcomes are read in three places: the return
// value of Import, the rows in PrijatePlatby, and the texts collected by kvrtest::prompt().
class TransferFileTest : public paymentstest::PaymentsTest {
protected:
    // Decodes as windows-1250, the code page the export writes, so Czech letters can be compared
    // as ordinary strings. The open is checked with EXPECT because ASSERT needs a function
    // returning void; when it fails the text is empty, and splitting that gives one part, which
    // the size checks of the callers reject.
    QString ReadFile(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return codepage::CodePage::windows1250().toUnicode(file.readAll());
    }
    // For text that windows-1250 can hold. Cases about another code page encode their own bytes
    // and call WriteBytes, since going through here would turn them into proper windows-1250.
    void WriteFile(const QString& path, const QString& text) { WriteBytes(path, codepage::CodePage::windows1250().fromUnicode(text)); }
    // A case names the columns it is about; the others the export writes follow them empty
    // (a header without the date or amount, or in another code page, is left as it is).
    void WriteBytes(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        // ASSERT leaves only this helper, not the test that called it. Opening with WriteOnly
        // truncates, so a case may write over the file of the case before it under the same name.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(WholeHeader(bytes));
    }
    // The file exactly as given.
    void WriteAsGiven(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Completes a short header to the 21 columns and pads each payment line to match. With
    // RowGUID, Datum and Castka given, 18 columns are appended to the header and 18 tabs to each
    // line. The padding is the same for every line, so a line with a wrong number of fields stays
    // wrong: under a header of 6 columns, a line of 5 fields becomes 20 of 21, and one of 7
    // becomes 22.
    static QByteArray WholeHeader(const QByteArray& bytes)
    {
        static const QList<QByteArray> columns = {
            "ID(3)", "PredpisID(3)", "NajemnikID(3)", "PasportID(3)", "Datum(7)", "Obdobi(202)", "Doklad(202)",
            "Castka(6)", "Mena(202)", "KodSIPO(202)", "Poznamka(203)", "ImportSIPO(11)", "ImportZelor(11)",
            "ExportZelor(11)", "VS(202)", "RowGUID(202)", "Popis(202)", "Vystavil(202)", "PohodaUhrada(3)",
            "Export(7)", "Import(7)"};
        // Byte for byte as Latin-1, whatever the file's code page; its own line ends kept.
        static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
        // Latin-1 maps each byte to the character of the same number and back, so bytes of IBM 852
        // or Kamenický text pass through unchanged. Decoding by a real code page here could alter
        // the very bytes a case is about.
        const QString text = QString::fromLatin1(bytes);
        const auto first = lineEnd.match(text);
        // The first line end found is used for the whole result, so a file written with lone CR or
        // LF keeps them. The pattern tries CR LF before the single characters; otherwise each CR
        // LF would count as two breaks with an empty line between. Text without a line end gets CR
        // LF after its header.
        const QString eol = first.hasMatch() ? first.captured() : QStringLiteral("\r\n");
        QStringList lines = text.split(lineEnd);
        const QStringList named = lines.first().toLower().split(u'\t');
        const auto has = [&](const QString& column) { return named.contains(column.toLower()); };
        // Bytes are returned untouched when they hold a NUL, as UTF-16 and database content do, or
        // when one of the three columns is missing or has another type. Castka(202) therefore
        // reaches the import as the case wrote it. A UTF-8 byte-order mark has the same effect,
        // because it sticks to the first name and RowGUID(202) is no longer found.
        if (bytes.contains('\0') || !has(QStringLiteral("RowGUID(202)")) || !has(QStringLiteral("Datum(7)"))
            || !has(QStringLiteral("Castka(6)")))
            return bytes;
        QString added;
        for (const QByteArray& column : columns) {
            // The name is compared up to and including the bracket. "import(" is then not taken
            // for present because of "importsipo(", while a column declared with a different type
            // still counts as present and isn't added a second time.
            const QString name = QString::fromLatin1(column.left(column.indexOf('(') + 1)).toLower();
            if (std::none_of(named.cbegin(), named.cend(), [&](const QString& n) { return n.startsWith(name); }))
                added += u'\t' + QString::fromLatin1(column);
        }
        // One tab for each appended column: the tabs separate fields, so each adds one empty field
        // at the end of a line.
        const QString empty(added.count(u'\t'), u'\t');
        QString whole = lines.first() + added + eol;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            // Splitting text that ends in a line end leaves an empty last part. Padding it would
            // add a line made of tabs alone, which the import would read as another payment. An
            // empty line in the middle is padded like the others.
            if (lines.at(i).isEmpty() && i == lines.size() - 1)
                break;
            whole += lines.at(i) + empty + eol;
        }
        return whole.toLatin1();
    }
    // Reads the key by which a file and the table recognise the same payment. Fetch it while the
    // row exists; a test that deletes the row needs the value afterwards.
    QString RowGUID(int id)
    {
        return Scalar(QStringLiteral("SELECT RowGUID FROM PrijatePlatby WHERE ID=%1;").arg(id)).toString();
    }
    // Removed with its contents when the fixture object ends. GoogleTest builds a new fixture for
    // each test, so files with the same name in two tests never meet.
    QTemporaryDir dir;
};

TEST_F(TransferFileTest, ExportWritesTheDayFileAndStampsTheRowsAfterwards)
{
    const int a = InsertPlatba(ids.novak, QStringLiteral("202611"), 1234.5);
    // The note holds the characters that have a meaning in the file: CR LF ends a line, a tab ends
    // a field, and the backslash starts an escape. Unescaped, this one payment would fall apart
    // into two lines and extra fields, and the count of lines below would fail.
    passporttest::Execute(*connection, QStringLiteral("UPDATE PrijatePlatby SET Poznamka = 'řádek 1' & Chr(13) & Chr(10) & "
                                                      "'a' & Chr(9) & 'b\\c' WHERE ID=%1;").arg(a));
    const QString path = PrijatePlatbyPrenos(connection).Export(dir.path(), kDen);
    // The test creates no Exporty directory in the fresh temporary one, so the export has to make
    // it itself. An ASSERT is used because everything after it reads the file.
    ASSERT_EQ(path, dir.path() + QStringLiteral("/Exporty/Uhrady_20261217.txt"));
    const QStringList lines = ReadFile(path).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 3);   // header, one payment, the empty rest after the last CR LF
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("ID(3)\t")));
    EXPECT_TRUE(lines[0].contains(QStringLiteral("Castka(6)")));
    // The amount is written with a decimal point and no grouping, whatever the regional settings;
    // the tabs on both sides prove that it is the whole field and not a part of a longer number.
    EXPECT_TRUE(lines[1].contains(QStringLiteral("\t1234.5\t")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("řádek 1\\r\\na\\tb\\\\c")));
    // The stamp equals the day passed to Export, not the day the test runs. It also decides what a
    // later export picks up, which the two calls below rely on.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Export FROM PrijatePlatby WHERE ID=%1;").arg(a)).toDate(), kDen);

    // Stamped the same day: written again; a later day's export holds the header alone.
    EXPECT_EQ(ReadFile(PrijatePlatbyPrenos(connection).Export(dir.path(), kDen)).split(QStringLiteral("\r\n")).size(), 3);
    // Row a already carries the stamp of the 17th, so the export for the 18th leaves it out: two
    // parts remain, the header and the empty rest after its CR LF.
    EXPECT_EQ(ReadFile(PrijatePlatbyPrenos(connection).Export(dir.path(), kDen.addDays(1))).split(QStringLiteral("\r\n")).size(),
              2);
}

TEST_F(TransferFileTest, ImportInsertsOrOverwritesByRowGUIDButNeverALinkedPayment)
{
    const int a = InsertPlatba(ids.novak, QStringLiteral("202611"), 1234.5);
    const int b = InsertPlatba(ids.novak, QStringLiteral("202611"), 100);
    passporttest::Execute(*connection, QStringLiteral("UPDATE PrijatePlatby SET Poznamka = 'x' & Chr(9) & 'y' WHERE ID=%1;").arg(a));
    const QString path = PrijatePlatbyPrenos(connection).Export(dir.path(), kDen);
    ASSERT_FALSE(path.isEmpty());
    // Kept now because row a is deleted later, and its GUID is then the only way to find the
    // payment after it is inserted again.
    const QString guidA = RowGUID(a);
    // In the target: a changed, b linked and changed, a third one gone.
    passporttest::Execute(*connection, QStringLiteral("UPDATE PrijatePlatby SET Castka = 1, Poznamka = Null;"));
    // A link to a prescription is what protects a payment from being overwritten. Row b gets one
    // here, while row a stays free, so the same file has to treat the two differently.
    InsertLink(InsertPredpis(ids.novak, QStringLiteral("202611"), 100, 100), b, 1);

    PrijatePlatbyPrenos::Pocty pocty;
    ASSERT_TRUE(PrijatePlatbyPrenos(connection).Import(path, &pocty));
    // The three outcomes add up to the number of payments read: 2 = 0 new + 1 overwritten + 1
    // kept.
    EXPECT_EQ(pocty.Precteno, 2);
    EXPECT_EQ(pocty.Nove, 0);
    EXPECT_EQ(pocty.Prepsano, 1);
    EXPECT_EQ(pocty.Ponechano, 1);

    EXPECT_EQ(Count(QStringLiteral("PrijatePlatby")), 2);
    // Both rows held 1 before the import. Row a takes 1234.5 and its note from the file, with the
    // escaped tab turned back into a real one; row b keeps 1 although the file says 100 for it.
    EXPECT_EQ(vb::CCur(Scalar(QStringLiteral("SELECT Castka FROM PrijatePlatby WHERE ID=%1;").arg(a))), Kc(1234.5));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Poznamka FROM PrijatePlatby WHERE ID=%1;").arg(a)).toString(), QStringLiteral("x\ty"));
    EXPECT_EQ(vb::CCur(Scalar(QStringLiteral("SELECT Castka FROM PrijatePlatby WHERE ID=%1;").arg(b))), Kc(1));

    // With row a gone, the same file now brings a payment the table doesn't know. The same
    // counters are passed again, and Prepsano is expected to drop from 1 to 0, so Import has to
    // start them afresh and not add to what they held.
    passporttest::Execute(*connection, QStringLiteral("DELETE FROM PrijatePlatby WHERE ID=%1;").arg(a));
    ASSERT_TRUE(PrijatePlatbyPrenos(connection).Import(path, &pocty));
    EXPECT_EQ(pocty.Nove, 1);
    EXPECT_EQ(pocty.Prepsano, 0);
    EXPECT_EQ(pocty.Ponechano, 1);
    EXPECT_EQ(PrijatePlatbyPrenos::Zprava(path, pocty),
              QStringLiteral("Soubor úhrad %1 byl načten.\n\nPlateb v souboru: 2\nNově uloženo: 1\nPřepsáno dříve uložených: 0\n"
                             "Ponecháno beze změny (už přiřazené k předpisům): 1")
                  .arg(QDir::toNativeSeparators(path)));
    EXPECT_EQ(Count(QStringLiteral("PrijatePlatby"), QStringLiteral("RowGUID='%1'").arg(guidA)), 1);
    // The payment returns under its old RowGUID but with a new ID. The ID in the file is not used
    // as the key of the inserted row, so nothing may be matched by it after an import.
    EXPECT_EQ(Count(QStringLiteral("PrijatePlatby"), QStringLiteral("ID=%1").arg(a)), 0);
}

// The export writes notes as they are: no-break spaces between their words come back as they went.
TEST_F(TransferFileTest, TheExportOfNotesWithNoBreakSpacesReadsBack)
{
    // The import treats a no-break space inside a word as a sign of a wrong code page, as the
    // Kamenický case further down shows. Here the same character stands between words, together
    // with a dash and Czech quotation marks, and must not lead to a refusal.
    const QString note = QStringLiteral("Nájem\u00a0byt\u00a0č.\u00a05, v\u00a0Praze – „záloha“");
    const int a = InsertPlatba(ids.novak, QStringLiteral("202611"), 1234.5);
    passporttest::Execute(*connection, QStringLiteral("UPDATE PrijatePlatby SET Poznamka = '%1' WHERE ID=%2;").arg(note).arg(a));
    const QString path = PrijatePlatbyPrenos(connection).Export(dir.path(), kDen);
    ASSERT_FALSE(path.isEmpty());
    passporttest::Execute(*connection, QStringLiteral("DELETE FROM PrijatePlatby;"));
    // Cleared so that the text printed if the import fails comes from this import alone.
    kvrtest::prompt().clear();
    ASSERT_TRUE(PrijatePlatbyPrenos(connection).Import(path)) << kvrtest::prompt().texts().join(QString()).toStdString();
    // The query has no condition, so it depends on the table having been emptied: the only row is
    // the one just imported.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Poznamka FROM PrijatePlatby;")).toString(), note);
}

TEST_F(TransferFileTest, MalformedFileIsRefusedWithItsLineAndStoresNothing)
{
    // A RowGUID is written as 32 hexadecimal digits, without braces or hyphens.
    const QString good = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
    const QString header = QStringLiteral("ID(3)\tRowGUID(202)\tDatum(7)\tCastka(6)\tImportSIPO(11)\tObdobi(202)\r\n");
    const QString day = QStringLiteral("2026-11-30");
    const struct {
        const char* name;
        QString text;
        QString message;
    } cases[] = {
        {"bad RowGUID", header + QStringLiteral("1\t%1\t%2\t5\tTrue\t\r\n2\tx' OR '1'='1\t%2\t5\tTrue\t\r\n").arg(good, day),
         QStringLiteral("Řádek 3")},
        {"too many fields", header + QStringLiteral("1\t%1\t%2\t5\tTrue\t\tnavíc\r\n").arg(good, day), QStringLiteral("Řádek 2")},
        {"too few fields", header + QStringLiteral("1\t%1\t%2\t5\tTrue\r\n").arg(good, day), QStringLiteral("Řádek 2")},
        // Under a header of every column, which leaves the line as it is.
        {"two fields", QString::fromLatin1(WholeHeader(header.toLatin1())) + QStringLiteral("1\t%1\r\n").arg(good),
         QStringLiteral("má 2 pole místo 21.")},
        {"regional amount", header + QStringLiteral("1\t%1\t%2\t5,5\tTrue\t\r\n").arg(good, day), QStringLiteral("Řádek 2")},
        {"unknown column", QStringLiteral("RowGUID(202)\tDROP TABLE(202)\r\n"), QStringLiteral("Řádek 1")},
        {"header without types", QStringLiteral("RowGUID\tCastka\r\n"), QStringLiteral("Řádek 1")},
        {"empty file", QString(), QStringLiteral("prázdný")},
    };
    for (const auto& c : cases) {
        // The prompt collects texts until it is cleared. Without this, a message left from an
        // earlier case could satisfy the check of a later one, since several expect the same
        // "Řádek 2".
        kvrtest::prompt().clear();
        const QString path = dir.path() + QStringLiteral("/Uhrady_x.txt");
        WriteFile(path, c.text);
        EXPECT_FALSE(PrijatePlatbyPrenos(connection).Import(path)) << c.name;
        // Zero also where a good payment stands before the bad line: a file is checked in full
        // before any row of it stays in the table.
        EXPECT_EQ(Count(QStringLiteral("PrijatePlatby")), 0) << c.name;
        EXPECT_TRUE(kvrtest::prompt().texts().join(QString()).contains(c.message)) << c.name;
    }
    // A flag is True or False in any case, any other word refuses the file; an empty field is Null.
    kvrtest::prompt().clear();
    WriteFile(dir.path() + QStringLiteral("/Uhrady_y.txt"),
              header + QStringLiteral("7\t%1\t%2\t12.25\ttrue\t202611\r\n").arg(good, day)
                  + QStringLiteral("8\t%1\t%2\t3\tano\t\r\n").arg(QStringLiteral("A").repeated(32), day));
    EXPECT_FALSE(PrijatePlatbyPrenos(connection).Import(dir.path() + QStringLiteral("/Uhrady_y.txt")));
    EXPECT_EQ(kvrtest::prompt().texts(),
              QStringList{QStringLiteral("Řádek 3 souboru úhrad: hodnota \"ano\" ve sloupci ImportSIPO není True ani False.")});
    EXPECT_EQ(Count(QStringLiteral("PrijatePlatby")), 0);
    WriteFile(dir.path() + QStringLiteral("/Uhrady_y.txt"),
              header + QStringLiteral("7\t%1\t%2\t12.25\ttrue\t202611\r\n").arg(good, day)
                  + QStringLiteral("8\t%1\t%2\t3\tFALSE\t\r\n").arg(QStringLiteral("A").repeated(32), day));
    ASSERT_TRUE(PrijatePlatbyPrenos(connection).Import(dir.path() + QStringLiteral("/Uhrady_y.txt")));
    EXPECT_TRUE(Scalar(QStringLiteral("SELECT ImportSIPO FROM PrijatePlatby WHERE RowGUID='%1';").arg(good)).toBool());
    // The row is found by Obdobi Is Null, so this also depends on an empty field being stored as
    // Null and not as an empty string. With an empty string the query would find no row.
    EXPECT_FALSE(Scalar(QStringLiteral("SELECT ImportSIPO FROM PrijatePlatby WHERE Obdobi Is Null;")).toBool());
    EXPECT_EQ(Count(QStringLiteral("PrijatePlatby"), QStringLiteral("Obdobi Is Null")), 1);
    EXPECT_EQ(vb::CCur(Scalar(QStringLiteral("SELECT Castka FROM PrijatePlatby WHERE RowGUID='%1';").arg(good))), Kc(12.25));
}

// A payment needs its date and amount, each within what a payment can be; one line outside
// refuses the file, named by its line, and nothing is stored.
TEST_F(TransferFileTest, APaymentWithoutAUsableDateOrAmountRefusesTheFile)
{
    const QString first = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
    const QString second = QStringLiteral("B").repeated(32);
    const QString header = QStringLiteral("RowGUID(202)\tDatum(7)\tCastka(6)\r\n");
    const auto file = [&](const QString& datum, const QString& castka) {
        return header + QStringLiteral("%1\t2026-11-30\t100\r\n%2\t%3\t%4\r\n").arg(first, second, datum, castka);
    };
    // The accepted years run from 1990 to the year after the current one. The bound moves with the
    // calendar, so the cases and the expected message are built from it; fixed years would fail
    // once the bound passed them.
    const int nextYear = vb::Date().year() + 1;
    // Amounts meet two different refusals. One of fifteen digits isn't taken as an amount at all
    // and is quoted as written; 2147483648 is read, found outside the range and shown formatted in
    // crowns. The limit lies between 999999999.99, which is accepted, and 1000000000, refused here
    // with a minus sign. The date 1899-12-30 is day zero of VB dates, the value an empty date
    // easily turns into, so it must not pass for a real one.
    const struct {
        const char* name;
        QString text;
        QString message;   // empty: imported
    } cases[] = {
        {"only RowGUID in the header", QStringLiteral("RowGUID(202)\r\n%1\r\n").arg(first),
         QStringLiteral("Řádek 1 souboru úhrad: záhlaví nemá sloupec Datum.")},
        {"no amount column", QStringLiteral("RowGUID(202)\tDatum(7)\r\n%1\t2026-11-30\r\n").arg(first),
         QStringLiteral("Řádek 1 souboru úhrad: záhlaví nemá sloupec Castka.")},
        {"fifteen digits", file(QStringLiteral("2026-11-30"), QStringLiteral("999999999999999")),
         QStringLiteral("Řádek 3 souboru úhrad: částka \"999999999999999\" není částka v korunách")},
        {"fifteen digits below zero", file(QStringLiteral("2026-11-30"), QStringLiteral("-922337203685478")),
         QStringLiteral("Řádek 3 souboru úhrad: částka \"-922337203685478\"")},
        {"beyond a payment", file(QStringLiteral("2026-11-30"), QStringLiteral("2147483648")),
         QStringLiteral("Řádek 3 souboru úhrad: částka 2 147 483 648,00 Kč je mimo rozsah platby")},
        {"beyond a payment below zero", file(QStringLiteral("2026-11-30"), QStringLiteral("-1000000000")),
         QStringLiteral("Řádek 3 souboru úhrad: částka -1 000 000 000,00 Kč je mimo rozsah platby")},
        {"empty amount", file(QStringLiteral("2026-11-30"), QString()), QStringLiteral("Řádek 3 souboru úhrad: platba nemá částku.")},
        {"empty date", file(QString(), QStringLiteral("5")), QStringLiteral("Řádek 3 souboru úhrad: platba nemá datum.")},
        {"date far ahead", file(QStringLiteral("9999-12-31"), QStringLiteral("5")),
         QStringLiteral("Řádek 3 souboru úhrad: datum 9999-12-31 není v letech 1990 až %1.").arg(nextYear)},
        {"date two years ahead", file(QStringLiteral("%1-01-01").arg(nextYear + 1), QStringLiteral("5")),
         QStringLiteral("Řádek 3 souboru úhrad: datum")},
        {"date before the office", file(QStringLiteral("1899-12-30"), QStringLiteral("5")), QStringLiteral("Řádek 3 souboru úhrad: datum")},
        // What a payment can be: the largest amount a SIPO line carries, next year (a negative one
        // is asked about, ANegativePaymentAndARepeatedOneAreAskedAbout).
        {"the largest payment", file(QStringLiteral("%1-12-31").arg(nextYear), QStringLiteral("999999999.99")), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kvrtest::prompt().clear();
        passporttest::Execute(*connection, QStringLiteral("DELETE FROM PrijatePlatby;"));
        const QString path = dir.path() + QStringLiteral("/Uhrady_w.txt");
        WriteFile(path, c.text);
        // An empty message means the file has to be accepted, so one comparison serves both kinds
        // of case.
        EXPECT_EQ(PrijatePlatbyPrenos(connection).Import(path), c.message.isEmpty());
        const QString shown = kvrtest::prompt().texts().join(QString());
        EXPECT_EQ(Count(QStringLiteral("PrijatePlatby")), c.message.isEmpty() ? 2 : 0);
        // An accepted file must pass in silence: any text shown, even a question, fails the case.
        EXPECT_TRUE(c.message.isEmpty() ? shown.isEmpty() : shown.contains(c.message)) << shown.toStdString();
    }
}

TEST_F(TransferFileTest, FieldsAreReadByTheTableAndOnlyWindows1250IsAccepted)
{
    const QString guid = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
    // Castka stands before Datum and PredpisID after both, unlike in the export, so fields have to
    // be found by the names in the header and not by position.
    const QString header = QStringLiteral("RowGUID(202)\tCastka(6)\tDatum(7)\tPredpisID(3)\tPoznamka(203)\r\n");
    // The import refuses a prescription number the database doesn't hold, so the accepted file has
    // to name a real one.
    const int predpis = InsertPredpis(ids.novak, QStringLiteral("202611"), 12.5, 12.5);
    const QString good = header + QStringLiteral("%1\t12.5\t2026-11-30\t%2\tÚhrada nájmu – září, Šťastný\r\n").arg(guid).arg(predpis);
    // The period holds six characters: the second payment is refused before anything is stored.
    const QString tooLong = QStringLiteral("RowGUID(202)\tDatum(7)\tCastka(6)\tObdobi(202)\r\n%1\t2026-11-30\t1\t202611\r\n"
                                           "%2\t2026-11-30\t2\t2026111\r\n")
                                .arg(guid, QStringLiteral("B").repeated(32));
    // The encoder writes no byte-order mark by default. The case with a mark puts the two bytes in
    // front by hand, and the case without one uses the output as it is.
    QStringEncoder utf16(QStringEncoder::Utf16LE);
    const QByteArray cp1250 = codepage::CodePage::windows1250().fromUnicode(good);
    // The sample with NUL bytes is given with its length, because a plain C string would end at
    // the first of them. In the Mac case the literal is split after \x87, since the d of "doba" is
    // itself a hexadecimal digit and would be drawn into the escape. That byte reads as ‡ in
    // windows-1250, which is how the message comes to quote „Tlakov‡“. In Kamenický the á of
    // "nájmu" reads as a no-break space, giving „n jmu“.
    const struct {
        const char* name;
        QByteArray bytes;
        QString message;   // empty: imported
    } cases[] = {
        {"money declared as text",
         QStringLiteral("RowGUID(202)\tCastka(202)\r\n%1\tsto korun\r\n").arg(guid).toLatin1(),
         QStringLiteral("sloupec Castka má v záhlaví typ 202, v tabulce plateb typ 6")},
        {"date declared as text", QStringLiteral("RowGUID(202)\tDatum(202)\r\n%1\tzítra\r\n").arg(guid).toLatin1(),
         QStringLiteral("sloupec Datum má v záhlaví typ 202")},
        {"number declared as text",
         QStringLiteral("RowGUID(202)\tPredpisID(202)\r\n%1\tx\r\n").arg(guid).toLatin1(),
         QStringLiteral("sloupec PredpisID má v záhlaví typ 202")},
        {"money declared as a number", QStringLiteral("RowGUID(202)\tCastka(3)\r\n%1\t12\r\n").arg(guid).toLatin1(),
         QStringLiteral("sloupec Castka má v záhlaví typ 3")},
        // Told as written: the number it would overflow to is no type the header gave.
        {"a type of 20 digits", QStringLiteral("RowGUID(202)\tCastka(12345678901234567890)\r\n%1\t12\r\n").arg(guid).toLatin1(),
         QStringLiteral("sloupec Castka má v záhlaví typ 12345678901234567890, v tabulce plateb typ 6")},
        {"a column twice", QStringLiteral("RowGUID(202)\tCastka(6)\tcastka(6)\r\n").toLatin1(),
         QStringLiteral("sloupec Castka je v záhlaví dvakrát")},
        {"UTF-8 with Czech letters", good.toUtf8(), QStringLiteral("je uložen v kódování UTF-8.")},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + header.toUtf8(), QStringLiteral("kódování UTF-8 se značkou BOM")},
        {"UTF-16 with a byte-order mark", "\xFF\xFE" + QByteArray(utf16(good)), QStringLiteral("kódování UTF-16")},
        {"UTF-16 without a mark", utf16(good), QStringLiteral("kódování UTF-16")},
        {"IBM 852", codepage::CodePage::ibm852().fromUnicode(good),
         QStringLiteral("je uložen v kódování IBM 852 (Latin 2 pro DOS). Soubor úhrad musí být v kódování windows-1250")},
        {"a database under the file's name", QByteArray("\0\x01\0\0Standard Jet DB\0\0\0\0\xb5n\x03b`\t\xc2U", 31),
         QStringLiteral("není textový soubor úhrad (obsahuje binární data, např. databázi). Soubor úhrad je text, jak jej zapisuje "
                        "export úhrad; nic nebylo načteno.")},
        {"ISO 8859-2", codepage::CodePage::iso88592().fromUnicode(good),
         QStringLiteral("je uložen v kódování ISO 8859-2. Soubor úhrad musí být v kódování windows-1250")},
        {"Kamenický, not IBM 852", codepage::CodePage::kamenicky().fromUnicode(QString(good).replace(u'–', u'-')),
         QStringLiteral("není v kódování windows-1250: na řádku 2 jsou ve slově „n\u00a0jmu“ znaky nezlomitelná mezera (U+00A0), „›“, "
                        "které český text na tom místě nemá. Soubor úhrad musí být v kódování windows-1250, jak jej zapisuje "
                        "export úhrad; nic nebylo načteno.")},
        {"Mac", header.toLatin1() + guid.toLatin1() + "\t12.5\t2026-11-30\t7\tTlakov\x87 n\x87" "doba\r\n",
         QStringLiteral("není v kódování windows-1250: na řádku 2 je ve slově „Tlakov‡“ znak „‡“, který český text na tom místě nemá.")},
        {"a line the table refuses after a good one", codepage::CodePage::windows1250().fromUnicode(tooLong),
         QStringLiteral("Řádek 3 souboru úhrad: text ve sloupci Obdobi má 7 znaků, sloupec jich pojme nejvýše 6.")},
        {"windows-1250, memo declared as text", cp1250, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kvrtest::prompt().clear();
        passporttest::Execute(*connection, QStringLiteral("DELETE FROM PrijatePlatby;"));
        const QString path = dir.path() + QStringLiteral("/Uhrady_z.txt");
        // These bytes are already encoded, so they go through WriteBytes; WriteFile would encode
        // them again.
        WriteBytes(path, c.bytes);
        EXPECT_EQ(PrijatePlatbyPrenos(connection).Import(path), c.message.isEmpty());
        const QString shown = kvrtest::prompt().texts().join(QString());
        if (!c.message.isEmpty()) {
            EXPECT_EQ(Count(QStringLiteral("PrijatePlatby")), 0);   // nothing, not even the good lines
            EXPECT_TRUE(shown.contains(c.message)) << shown.toStdString();
            // A refused file is no failure of the program: no source and number after the text.
            EXPECT_FALSE(shown.contains(QStringLiteral("Uhrady_Import"))) << shown.toStdString();
            EXPECT_FALSE(shown.contains(QStringLiteral("chyba "))) << shown.toStdString();
            // The checks below describe the stored payment and apply only to the accepted file.
            continue;
        }
        EXPECT_TRUE(shown.isEmpty()) << shown.toStdString();
        EXPECT_EQ(Count(QStringLiteral("PrijatePlatby")), 1);
        EXPECT_EQ(vb::CCur(Scalar(QStringLiteral("SELECT Castka FROM PrijatePlatby;"))), Kc(12.5));
        // Each stored value is read back in the type of its column: money, date, number and text.
        // A field placed in the wrong column would show in at least one of the four.
        EXPECT_EQ(Scalar(QStringLiteral("SELECT Datum FROM PrijatePlatby;")).toDate(), QDate(2026, 11, 30));
        EXPECT_EQ(Scalar(QStringLiteral("SELECT PredpisID FROM PrijatePlatby;")).toInt(), predpis);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT Poznamka FROM PrijatePlatby;")).toString(),
                  QStringLiteral("Úhrada nájmu – září, Šťastný"));
    }
}

} // namespace

namespace {

// Payments no clerk could have meant refuse the file, named by their line, and nothing is stored;
// trailing zeros of whole hellers stay accepted.
TEST_F(TransferFileTest, PaymentsNoClerkCouldHaveMeantRefuseTheFile)
{
    const QString first = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
    const QString second = QStringLiteral("B").repeated(32);
    const QString header = QStringLiteral("RowGUID(202)\tDatum(7)\tCastka(6)\tObdobi(202)\tNajemnikID(3)\tVystavil(202)\tVS(202)"
                                          "\tPredpisID(3)\tPasportID(3)\r\n");
    const QString novak = QString::number(ids.novak);
    // Inserted once for all cases. The deletion in the loop empties PrijatePlatby alone, so the
    // prescription stays valid throughout.
    const QString predpis = QString::number(InsertPredpis(ids.novak, QStringLiteral("202611"), 100, 100));
    const QString byt = QString::number(ids.byt1);
    // The order of the joined fields has to match the header above, as nothing else ties a value
    // to its column. The optional ones default to empty fields, not to missing ones, so each line
    // has nine.
    const auto line = [&](const QString& guid, const QString& castka, const QString& obdobi, const QString& payer,
                          const QString& vystavil = QString(), const QString& vs = QString(),
                          const QString& predpisID = QString(), const QString& pasportID = QString()) {
        return QStringList{guid, QStringLiteral("2026-11-30"), castka, obdobi, payer, vystavil, vs, predpisID, pasportID}.join(u'\t')
               + QStringLiteral("\r\n");
    };
    // Names a prescription and a unit as well, so that the case with another payer can repeat this
    // line in full and differ in NajemnikID alone.
    const QString good = line(first, QStringLiteral("100"), QStringLiteral("202611"), novak, QString(), QString(), predpis, byt);
    const struct {
        const char* name;
        QString second;
        QString message;   // empty: imported
    } cases[] = {
        {"four decimals", line(second, QStringLiteral("1234.5678"), QStringLiteral("202611"), novak),
         QStringLiteral("Řádek 3 souboru úhrad: částka \"1234.5678\" není v celých haléřích (nejvýše dvě desetinná místa).")},
        {"a tenth of a heller", line(second, QStringLiteral("0.0001"), QStringLiteral("202611"), novak),
         QStringLiteral("Řádek 3 souboru úhrad: částka \"0.0001\" není v celých haléřích")},
        {"period of no month", line(second, QStringLiteral("5"), QStringLiteral("999999"), novak),
         QStringLiteral("Řádek 3 souboru úhrad: období \"999999\" není měsíc roku v letech 1990 až")},
        {"period in words", line(second, QStringLiteral("5"), QStringLiteral("leden"), novak),
         QStringLiteral("Řádek 3 souboru úhrad: období \"leden\" není měsíc roku")},
        {"period of zeros", line(second, QStringLiteral("5"), QStringLiteral("000000"), novak),
         QStringLiteral("Řádek 3 souboru úhrad: období \"000000\" není měsíc roku")},
        {"month thirteen", line(second, QStringLiteral("5"), QStringLiteral("202613"), novak),
         QStringLiteral("Řádek 3 souboru úhrad: období \"202613\" není měsíc roku")},
        {"unknown payer", line(second, QStringLiteral("5"), QStringLiteral("202611"), QStringLiteral("987654")),
         QStringLiteral("Řádek 3 souboru úhrad: plátce 987654 (NajemnikID) v této databázi není.")},
        {"payer below zero", line(second, QStringLiteral("5"), QStringLiteral("202611"), QStringLiteral("-5")),
         QStringLiteral("Řádek 3 souboru úhrad: plátce -5 (NajemnikID) v této databázi není.")},
        {"the same payment with another amount", line(first, QStringLiteral("100.01"), QStringLiteral("202611"), novak),
         QStringLiteral("Řádek 3 souboru úhrad: platba RowGUID %1 je už na řádku 2 s jinou částkou (100,00 Kč, zde 100,01 Kč).")
             .arg(first)},
        {"the same payment with another payer",
         line(first, QStringLiteral("100"), QStringLiteral("202611"), QString::number(ids.dvorak), QString(), QString(), predpis, byt),
         QStringLiteral("Řádek 3 souboru úhrad: platba RowGUID %1 je už na řádku 2 s jinou hodnotou ve sloupci NajemnikID "
                        "(\"%2\", zde \"%3\").")
             .arg(first, novak)
             .arg(ids.dvorak)},
        {"issuer too long", line(second, QStringLiteral("5"), QStringLiteral("202611"), novak, QStringLiteral("V").repeated(70)),
         QStringLiteral("Řádek 3 souboru úhrad: text ve sloupci Vystavil má 70 znaků, sloupec jich pojme nejvýše 50.")},
        {"variable symbol too long",
         line(second, QStringLiteral("5"), QStringLiteral("202611"), novak, QString(), QStringLiteral("12345678901234567890")),
         QStringLiteral("Řádek 3 souboru úhrad: text ve sloupci VS má 20 znaků, sloupec jich pojme nejvýše 10.")},
        {"unknown prescription",
         line(second, QStringLiteral("5"), QStringLiteral("202611"), novak, QString(), QString(), QStringLiteral("987654"), byt),
         QStringLiteral("Řádek 3 souboru úhrad: předpis 987654 (PredpisID) v této databázi není.")},
        {"unknown unit",
         line(second, QStringLiteral("5"), QStringLiteral("202611"), novak, QString(), QString(), predpis, QStringLiteral("987654")),
         QStringLiteral("Řádek 3 souboru úhrad: objekt 987654 (PasportID) v této databázi není.")},
        // What a clerk does mean.
        {"no prescription, no unit",
         line(second, QStringLiteral("5"), QStringLiteral("202611"), novak, QString(), QString(), QStringLiteral("0"), QString()),
         QString()},
        {"whole hellers written with four decimals", line(second, QStringLiteral("12.5000"), QString(), QString()), QString()},
        {"no payer", line(second, QStringLiteral("5"), QStringLiteral("202611"), QStringLiteral("0")), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kvrtest::prompt().clear();
        passporttest::Execute(*connection, QStringLiteral("DELETE FROM PrijatePlatby;"));
        const QString path = dir.path() + QStringLiteral("/Uhrady_v.txt");
        WriteFile(path, header + good + c.second);
        EXPECT_EQ(PrijatePlatbyPrenos(connection).Import(path), c.message.isEmpty());
        const QString shown = kvrtest::prompt().texts().join(QString());
        EXPECT_TRUE(c.message.isEmpty() ? shown.isEmpty() : shown.contains(c.message)) << shown.toStdString();
        EXPECT_EQ(Count(QStringLiteral("PrijatePlatby")), c.message.isEmpty() ? 2 : 0);
    }
}

} // namespace

namespace {

// A negative payment and a payment written again with the same values are named and asked about
// before anything is stored: kept (the repeated one once) on Yes, the file not read on No.
TEST_F(TransferFileTest, ANegativePaymentAndARepeatedOneAreAskedAbout)
{
    const QString header = QStringLiteral("RowGUID(202)\tDatum(7)\tCastka(6)\r\n");
    const QString first = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
    const QString second = QStringLiteral("B").repeated(32);
    const QString path = dir.path() + QStringLiteral("/Uhrady_z.txt");
    const struct {
        const char* name;
        QString lines;
        QString asked;
        // A repeated payment counts once, so two lines in the file give 1 row; the refund and the
        // payment before it give 2.
        int stored;   // on Yes
        QString told; // after the import on Yes
    } cases[] = {
        {"a refund of 5 000", QStringLiteral("%1\t2026-11-30\t100\r\n%2\t2026-11-30\t-5000\r\n").arg(first, second),
         QStringLiteral("Výše přijaté platby je záporná na tomto řádku souboru %1:\n\nřádek 3: platba z 2026-11-30, RowGUID %2, "
                        "-5 000,00 Kč\n\nUložit platby přesto? (Ne: soubor se nenačte, žádná platba se neuloží.)")
             .arg(QDir::toNativeSeparators(path), second),
         2, QString()},
        {"a payment written twice", QStringLiteral("%1\t2026-11-30\t100\r\n%1\t2026-11-30\t100\r\n").arg(first),
         QStringLiteral("Tatáž platba se stejnými hodnotami je zapsána znovu na tomto řádku souboru %1:\n\nřádek 3: platba "
                        "RowGUID %2 je už na řádku 2\n\nUložit každou takovou platbu jen jednou? (Ne: soubor se nenačte, žádná "
                        "platba se neuloží.)")
             .arg(QDir::toNativeSeparators(path), first),
         1, QStringLiteral("\nŘádků opakujících platbu (uložena jednou): 1")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(path, header + c.lines);
        // No comes first and must leave the table empty; Yes then reads the same file again. The
        // deletion before each pass keeps the second count from including rows of an earlier case.
        for (const prompt::Answer answer : {prompt::Answer::No, prompt::Answer::Yes}) {
            passporttest::Execute(*connection, QStringLiteral("DELETE FROM PrijatePlatby;"));
            kvrtest::prompt().clear();
            // The answer has to be ready before Import runs, because the question is asked in the
            // middle of the call. It comes after clear() so that it belongs to this pass.
            kvrtest::prompt().answer(answer);
            PrijatePlatbyPrenos::Pocty pocty;
            EXPECT_EQ(PrijatePlatbyPrenos(connection).Import(path, &pocty), answer == prompt::Answer::Yes);
            // Stops the test before front() is taken of an empty list, which has no defined
            // result.
            ASSERT_FALSE(kvrtest::prompt().shown().empty());
            // The full text is compared, since the clerk decides by it: it names the line, the
            // RowGUID and what answering No means.
            EXPECT_EQ(kvrtest::prompt().shown().front().text, c.asked);
            EXPECT_EQ(Count(QStringLiteral("PrijatePlatby")), answer == prompt::Answer::Yes ? c.stored : 0);
            if (answer == prompt::Answer::Yes) {
                // endsWith shows where the summary stops. For the refund nothing follows the count
                // of kept payments; for the repeated one a line with the number of repeats
                // follows, so that line appears only when there is something to report.
                EXPECT_TRUE(PrijatePlatbyPrenos::Zprava(path, pocty).endsWith(
                    QStringLiteral("Ponecháno beze změny (už přiřazené k předpisům): 0") + c.told));
            }
        }
    }
}

// The program keeps payments in crowns: a payment of another currency refuses the file, named by
// its line; CZK and no currency are read.
TEST_F(TransferFileTest, APaymentInAnotherCurrencyRefusesTheFile)
{
    const QString header = QStringLiteral("RowGUID(202)\tDatum(7)\tCastka(6)\tMena(202)\r\n");
    // Carries CZK, so a refusal in any case comes from the second payment, whose currency is the
    // one being tested.
    const QString first = QStringLiteral("0123456789ABCDEF0123456789ABCDEF\t2026-11-30\t100\tCZK\r\n");
    const struct {
        const char* name;
        QString mena;
        QString message;   // empty: imported
    } cases[] = {
        {"an unknown code", QStringLiteral("XYZ"), QStringLiteral("Řádek 3 souboru úhrad: měna \"XYZ\" není CZK; platby se vedou v korunách.")},
        {"euros", QStringLiteral("EUR"), QStringLiteral("Řádek 3 souboru úhrad: měna \"EUR\" není CZK")},
        {"crowns", QStringLiteral("CZK"), QString()},
        {"none", QString(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kvrtest::prompt().clear();
        passporttest::Execute(*connection, QStringLiteral("DELETE FROM PrijatePlatby;"));
        const QString path = dir.path() + QStringLiteral("/Uhrady_m.txt");
        WriteFile(path, header + first + QStringLiteral("%1\t2026-11-30\t5\t%2\r\n").arg(QStringLiteral("B").repeated(32), c.mena));
        EXPECT_EQ(PrijatePlatbyPrenos(connection).Import(path), c.message.isEmpty());
        const QString shown = kvrtest::prompt().texts().join(QString());
        EXPECT_TRUE(c.message.isEmpty() ? shown.isEmpty() : shown.contains(c.message)) << shown.toStdString();
        EXPECT_EQ(Count(QStringLiteral("PrijatePlatby")), c.message.isEmpty() ? 2 : 0);
    }
}

} // namespace

namespace {

// An export saved again by a DOS program: its only Czech letters stand in one note, which reads
// as "Pýeplatek ýeçen ź. 5" in windows-1250 — ç and ź are no Czech letters.
TEST_F(TransferFileTest, AnExportWhoseOneNoteIsInIbm852IsRefused)
{
    const QString note = QStringLiteral("Přeplatek řešen č. 5");
    const int a = InsertPlatba(ids.novak, QStringLiteral("202611"), 1234.5, QStringLiteral("0000010326"));
    InsertPlatba(ids.dvorak, QStringLiteral("202611"), 100);
    passporttest::Execute(*connection, QStringLiteral("UPDATE PrijatePlatby SET Poznamka = '%1' WHERE ID=%2;").arg(note).arg(a));
    const QString path = PrijatePlatbyPrenos(connection).Export(dir.path(), kDen);
    ASSERT_FALSE(path.isEmpty());
    const QString text = ReadFile(path);
    ASSERT_TRUE(text.contains(note));
    // The whole file is encoded again, as a program saving it would do, not just the note. Header,
    // numbers and GUIDs are ASCII and keep their bytes, which leaves the four letters ř, ř, š and
    // č as the only evidence of the code page.
    const QByteArray bytes = codepage::CodePage::ibm852().fromUnicode(text);
    // Nothing but the note's letters beyond ASCII.
    ASSERT_EQ(std::count_if(bytes.begin(), bytes.end(), [](char c) { return uchar(c) >= 0x80; }), 4);
    // Confirms the premise of the test with the code page tables themselves: ř reads as ý, š as ç
    // and č as ź. If a table changed, this would fail here and not as a puzzling result of the
    // import.
    ASSERT_TRUE(codepage::CodePage::windows1250().toUnicode(bytes).contains(QStringLiteral("Pýeplatek ýeçen ź. 5")));
    // The exported header already has the columns WholeHeader looks for, so nothing is appended
    // and the file stays as the export laid it out.
    WriteBytes(path, bytes);
    passporttest::Execute(*connection, QStringLiteral("DELETE FROM PrijatePlatby;"));
    kvrtest::prompt().clear();
    EXPECT_FALSE(PrijatePlatbyPrenos(connection).Import(path));
    const QString shown = kvrtest::prompt().texts().join(QString());
    // Four letters are enough to name the code page and not merely to say that windows-1250 is
    // wrong.
    EXPECT_TRUE(shown.contains(QStringLiteral("je uložen v kódování IBM 852 (Latin 2 pro DOS). Soubor úhrad musí být v kódování "
                                              "windows-1250, jak jej zapisuje export úhrad; nic nebylo načteno.")))
        << shown.toStdString();
    EXPECT_EQ(Count(QStringLiteral("PrijatePlatby")), 0);
}

// Payments of 0,00 Kč (which the export itself writes) are named before anything is stored, as
// the payment card asks of one: kept on Yes, the file not read on No. A negative ID is refused
// naming its line; a header without a column the export writes, naming the column.
TEST_F(TransferFileTest, NoCrownsAreAskedOfANegativeIdAndAMissingColumnRefused)
{
    const QString header = QStringLiteral("ID(3)\tRowGUID(202)\tDatum(7)\tCastka(6)\r\n");
    const QString first = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
    const QString second = QStringLiteral("B").repeated(32);
    const QString path = dir.path() + QStringLiteral("/Uhrady_n.txt");
    WriteFile(path, header + QStringLiteral("1\t%1\t2026-11-30\t0\r\n2\t%2\t2026-11-30\t5\r\n").arg(first, second));
    // The table isn't emptied between the two answers: No has to leave it empty by itself,
    // otherwise the count after Yes could not be trusted.
    for (const prompt::Answer answer : {prompt::Answer::No, prompt::Answer::Yes}) {
        kvrtest::prompt().clear();
        kvrtest::prompt().answer(answer);
        EXPECT_EQ(PrijatePlatbyPrenos(connection).Import(path), answer == prompt::Answer::Yes);
        ASSERT_FALSE(kvrtest::prompt().shown().empty());
        const QString asked = kvrtest::prompt().shown().front().text;
        EXPECT_TRUE(asked.startsWith(QStringLiteral("Výše přijaté platby je 0,00 Kč na tomto řádku souboru"))) << asked.toStdString();
        EXPECT_TRUE(asked.contains(QStringLiteral("řádek 2: platba z 2026-11-30, RowGUID %1").arg(first))) << asked.toStdString();
        EXPECT_EQ(Count(QStringLiteral("PrijatePlatby")), answer == prompt::Answer::Yes ? 2 : 0);
    }
    // For the missing column the header is completed first and Import, the last one appended, is
    // then taken out. The second replacement removes one tab from the end of the payment line, so
    // header and line both have 20 fields. Without it the line would have one field too many, a
    // different fault from the one being tested.
    const struct {
        const char* name;
        QByteArray bytes;
        QString message;
    } cases[] = {
        {"a negative ID", WholeHeader(codepage::CodePage::windows1250().fromUnicode(
                              header + QStringLiteral("1\t%1\t2026-11-30\t5\r\n-5\t%2\t2026-11-30\t5\r\n").arg(first, second))),
         QStringLiteral("Řádek 3 souboru úhrad: ID -5 je záporné; číslo platby je kladné.")},
        {"no column Import", WholeHeader(codepage::CodePage::windows1250().fromUnicode(
                                 header + QStringLiteral("1\t%1\t2026-11-30\t5\r\n").arg(first)))
                                 .replace("\tImport(7)", "").replace("\t\r\n", "\r\n"),
         QStringLiteral("Řádek 1 souboru úhrad: záhlaví nemá sloupec Import, který export úhrad zapisuje")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        passporttest::Execute(*connection, QStringLiteral("DELETE FROM PrijatePlatby;"));
        kvrtest::prompt().clear();
        // WriteBytes would complete the header and put the removed column back, so these bytes are
        // written unchanged.
        WriteAsGiven(path, c.bytes);
        EXPECT_FALSE(PrijatePlatbyPrenos(connection).Import(path));
        EXPECT_TRUE(kvrtest::prompt().texts().join(QString()).contains(c.message)) << kvrtest::prompt().texts().join(QString()).toStdString();
        EXPECT_EQ(Count(QStringLiteral("PrijatePlatby")), 0);
    }
}

} // namespace

// A file of one long line, or a long field that is no value, is refused by the field's beginning.
TEST_F(TransferFileTest, ALongFieldThatIsNoValueIsQuotedByItsBeginning)
{
    const QString header = QStringLiteral("ID(3)\tRowGUID(202)\tDatum(7)\tCastka(6)\tImportSIPO(11)\tObdobi(202)\r\n");
    // A quoted field is cut to 40 characters and closed with an ellipsis. The fields below have 1
    // << 20 = 1048576 characters, which no message could show whole.
    const QString shown = QStringLiteral("A").repeated(40) + u'…';
    const struct {
        const char* name;
        QString text;
        QString message;
    } cases[] = {
        {"one long line", QStringLiteral("A").repeated(1 << 20),
         QStringLiteral("Řádek 1 souboru úhrad: záhlaví \"%1\" není sloupec s typem.").arg(shown)},
        {"a long amount", header + QStringLiteral("1\t0123456789ABCDEF0123456789ABCDEF\t2026-11-30\t%1\tTrue\t\r\n")
                                       .arg(QStringLiteral("A").repeated(1 << 20)),
         QStringLiteral("Řádek 2 souboru úhrad: částka \"%1\" není částka v korunách (číslice s desetinnou tečkou).").arg(shown)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kvrtest::prompt().clear();
        const QString path = dir.path() + QStringLiteral("/Uhrady_d.txt");
        WriteFile(path, c.text);
        EXPECT_FALSE(PrijatePlatbyPrenos(connection).Import(path));
        // Equality with the complete message proves that the rest of the long field is nowhere in
        // it; searching for a part would not notice.
        EXPECT_EQ(kvrtest::prompt().texts(), QStringList{c.message});
        EXPECT_EQ(Count(QStringLiteral("PrijatePlatby")), 0);
    }
}

// The program's GUIDs are upper case: one written in lower case by another program is the same
// payment, and is stored as the program writes it.
TEST_F(TransferFileTest, ARowGuidInLowerCaseIsStoredInUpperCase)
{
    const int a = InsertPlatba(ids.novak, QStringLiteral("202611"), 100);
    const QString stored = RowGUID(a);
    // The premise of the test: if the program stored lower case, toLower() below would change
    // nothing and the match would prove nothing.
    ASSERT_EQ(stored, stored.toUpper());
    const QString header = QStringLiteral("RowGUID(202)\tDatum(7)\tCastka(6)\r\n");
    const QString path = dir.path() + QStringLiteral("/Uhrady_g.txt");
    // The first line is row a in lower case with a new amount, the second a GUID the table doesn't
    // hold. One has to overwrite and the other to insert. A comparison that minded case would
    // insert both and leave row a at 100.
    WriteFile(path, header + QStringLiteral("%1\t2026-11-30\t250\r\n%2\t2026-11-30\t30\r\n")
                                 .arg(stored.toLower(), QStringLiteral("abcdef0123456789abcdef0123456789")));
    PrijatePlatbyPrenos::Pocty pocty;
    ASSERT_TRUE(PrijatePlatbyPrenos(connection).Import(path, &pocty));
    EXPECT_EQ(pocty.Prepsano, 1);
    EXPECT_EQ(pocty.Nove, 1);
    // The comparison is made on QString and minds case, so it would notice if the overwriting had
    // put the lower-case form from the file into the row.
    EXPECT_EQ(RowGUID(a), stored);
    EXPECT_EQ(vb::CCur(Scalar(QStringLiteral("SELECT Castka FROM PrijatePlatby WHERE ID=%1;").arg(a))), Kc(250));
    EXPECT_EQ(Count(QStringLiteral("PrijatePlatby WHERE RowGUID = 'ABCDEF0123456789ABCDEF0123456789'")), 1);
}

// A copy saved by another program with other line ends is the same file; a refusal never carries
// a line break of the file into its message.
TEST_F(TransferFileTest, ACopyWithOtherLineEndsIsRead)
{
    const QString guid = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
    // The @ marks stand for line ends and are replaced by each kind in turn. The break within the
    // note is written as a backslash and an n, so it belongs to the field and comes back as a line
    // feed whichever line end the file uses.
    const QString lines = QStringLiteral("RowGUID(202)\tDatum(7)\tCastka(6)\tPoznamka(203)@%1\t2026-11-30\t12.5\tÚhrada\\nzáří@").arg(guid);
    for (const char* end : {"\n", "\r", "\r\n"}) {
        // Shown in hexadecimal because the characters themselves are invisible in a trace: 0a, 0d
        // or 0d0a.
        SCOPED_TRACE(QByteArray(end).toHex().toStdString());
        passporttest::Execute(*connection, QStringLiteral("DELETE FROM PrijatePlatby;"));
        kvrtest::prompt().clear();
        const QString path = dir.path() + QStringLiteral("/Uhrady_l.txt");
        WriteFile(path, QString(lines).replace(u'@', QLatin1String(end)));
        EXPECT_TRUE(PrijatePlatbyPrenos(connection).Import(path)) << kvrtest::prompt().texts().join(u'|').toStdString();
        EXPECT_EQ(Count(QStringLiteral("PrijatePlatby")), 1);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT Poznamka FROM PrijatePlatby;")).toString(), QStringLiteral("Úhrada\nzáří"));
    }
    // A bad second line is named by its number, in a message of one line.
    const QString path = dir.path() + QStringLiteral("/Uhrady_l.txt");
    WriteFile(path, QStringLiteral("RowGUID(202)\tDatum(7)\tCastka(6)\n%1\t2026-11-30\tsto\n").arg(guid));
    kvrtest::prompt().clear();
    EXPECT_FALSE(PrijatePlatbyPrenos(connection).Import(path));
    // The amount is the last field of its line. If LF alone were not recognised as a line end, it
    // would be drawn into the quoted value and break the message in two.
    EXPECT_EQ(kvrtest::prompt().texts(),
              QStringList{QStringLiteral("Řádek 2 souboru úhrad: částka \"sto\" není částka v korunách (číslice s desetinnou tečkou).")});
}

// Random bytes are no text in any form: never said to be UTF-16.
TEST_F(TransferFileTest, RandomBytesAreNoTextFile)
{
    const QString path = dir.path() + QStringLiteral("/Uhrady_r.txt");
    for (int seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        // The seed is the number of the pass, so each run produces the same forty files and a
        // failure can be repeated from the number in the trace.
        QRandomGenerator random(seed);
        QByteArray bytes(4096, '\0');
        // Drawn from all 256 values, NUL among them. About 16 of the 4096 bytes come out as NUL,
        // and UTF-16 text is full of NULs too, so their presence alone must not decide for UTF-16.
        for (char& b : bytes)
            b = char(random.bounded(256));
        WriteBytes(path, bytes);
        kvrtest::prompt().clear();
        EXPECT_FALSE(PrijatePlatbyPrenos(connection).Import(path));
        const QString shown = kvrtest::prompt().texts().join(QString());
        EXPECT_TRUE(shown.contains(QStringLiteral("není textový soubor úhrad (obsahuje binární data, např. databázi)")))
            << shown.toStdString();
    }
}

// A windows-1250 export in which one note was written in IBM 852: "Přeplatek řešen" reads as
// "Pýeplatek ýeçen", which no Czech text holds; the file is refused, not stored garbled.
TEST_F(TransferFileTest, AWindows1250ExportWithOneNoteInIbm852IsRefused)
{
    const QString header = QStringLiteral("RowGUID(202)\tDatum(7)\tCastka(6)\tPoznamka(203)\r\n");
    const QByteArray bytes = codepage::CodePage::windows1250().fromUnicode(
                                 header + QStringLiteral("0123456789ABCDEF0123456789ABCDEF\t2026-11-30\t100\tNájem září, Šťastný\r\n"))
                             + "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB\t2026-11-30\t5\t"
                             + codepage::CodePage::ibm852().fromUnicode(QStringLiteral("Přeplatek řešen")) + "\r\n";
    ASSERT_TRUE(codepage::CodePage::windows1250().toUnicode(bytes).contains(QStringLiteral("Pýeplatek ýeçen")));
    const QString path = dir.path() + QStringLiteral("/Uhrady_m.txt");
    WriteBytes(path, bytes);
    kvrtest::prompt().clear();
    EXPECT_FALSE(PrijatePlatbyPrenos(connection).Import(path));
    const QString shown = kvrtest::prompt().texts().join(QString());
    EXPECT_TRUE(shown.contains(QStringLiteral("není v kódování windows-1250: na řádku 3 je ve slově „ýeçen“ znak „ý“, který český "
                                              "text na tom místě nemá")))
        << shown.toStdString();
    EXPECT_EQ(Count(QStringLiteral("PrijatePlatby")), 0);
}

// Neither a FIFO (whose opening waits for a writer) nor a device (read without end) is taken for
// the transfer file: refused at once, naming what it is.
TEST_F(TransferFileTest, AFifoOrADeviceIsNoTransferFile)
{
    const QString path = dir.path() + QStringLiteral("/Uhrady_r.txt");
    // The helper puts something other than a regular file at the path and runs the lambda for it.
    // The kind has to be found out before opening, because opening a FIFO for reading would leave
    // the test waiting.
    kvrtest::eachNotAFile(path, [&] {
        kvrtest::prompt().clear();
        EXPECT_FALSE(PrijatePlatbyPrenos(connection).Import(path));
        const QString shown = kvrtest::prompt().texts().join(QString());
        // The expected text breaks off before the name of the kind, since that differs from one
        // run of the lambda to the next.
        EXPECT_TRUE(shown.contains(QStringLiteral("Soubor %1 není soubor, ale ").arg(path))) << shown.toStdString();
        EXPECT_EQ(Count(QStringLiteral("PrijatePlatby")), 0);
    });
}
