// The Czech Post file of paid SIPO payments read into payments received, on exact bytes.
#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "KVRZaklad/payments/cPrijatePlatby.h"
#include "KVRZaklad/payments/cPrijatePlatbySipo.h"
#include "KVRZaklad/payments/tests/PaymentsFixture.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/codepage/CodePage.h"
#include "platform/core/jet/Database.h"
#include "platform/testsupport/OtherStation.h"
#include "platform/testsupport/ScriptedPrompt.h"
#include "platform/testsupport/TestFiles.h"
#include "platform/testsupport/TestHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>

using paymentstest::Kc;

namespace {

// A line of the file: ignored prefix, connection number, MMYYYY, fee code, amount, date, text.
QString SipoLine(const QString& cislo, const QString& mmyyyy, const QString& kod, const QString& castka,
                 const QString& datum, const QString& text = QString())
{
    // The fields stand at fixed places, counted from 0: prefix 0–5, number 6–15, period 16–21,
    // code 22–24, amount 25–33, date 34–43, text from 44. The justified calls pad but do not cut,
    // so an amount of ten characters moves the date and text one place to the right, and a date
    // shorter than ten characters has to bring its own trailing blank.
    return QStringLiteral("000001") + cislo.leftJustified(10) + mmyyyy + kod + castka.rightJustified(9) + datum + text;
}

// Common ground of the import tests: two tenants with known connection numbers, a temporary folder
// for the files, and one importer with its payments collection. GoogleTest builds a new fixture
// for each test, so what one test leaves in these members does not reach the next.
class SipoImportTest : public paymentstest::PaymentsTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because connection and ids, used right below, are taken from
        // it.
        PaymentsTest::SetUp();
        platby.setConnection(connection);
        passporttest::Execute(*connection, QStringLiteral("UPDATE Najemnici SET SIPO='1234567890' WHERE ID=%1;").arg(ids.novak));
        passporttest::Execute(*connection, QStringLiteral("UPDATE Najemnici SET SIPO='5555555555' WHERE ID=%1;").arg(ids.dvorak));
        // The tenants are read after both updates, so the payers built from them carry the numbers
        // 1234567890 and 5555555555. A test that changes SIPO later has to read them again and
        // replace platci, or the import would go by the old numbers.
        cADODBRecordset najemnici;
        najemnici.setMainConnection(connection);
        najemnici.OpenRecordset(QStringLiteral("SELECT * FROM sqlNajemnici;"), adoOpenStatic, adoLockReadOnly);
        platci = cPrijatePlatbySipo::NactiPlatce(najemnici);
    }
    // Writes the bytes exactly as given, with no line end added, and returns the full path.
    // WriteOnly truncates, so a loop may use one name for case after case. The QFile is closed
    // when the function returns, so the content is on disk before an import opens it.
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // Encodes in windows-1250 and ends every line with CR LF, the last one too. That last line end
    // matters: a file whose last line lacks it is refused as cut short, so tests of a cut file put
    // their bytes together themselves and call Write.
    QString WriteLines(const QString& name, const QStringList& lines)
    {
        QByteArray bytes;
        for (const QString& line : lines)
            bytes += codepage::CodePage::windows1250().fromUnicode(line) + "\r\n";
        return Write(name, bytes);
    }
    // Column and condition are put into the SQL as they stand, so the caller writes the quotes
    // round text. The condition should match a single row, which is why the tests give their lines
    // different codes, amounts or documents.
    QVariant Field(const QString& column, const QString& where)
    {
        return Scalar(QStringLiteral("SELECT %1 FROM PrijatePlatby WHERE %2;").arg(column, where));
    }

    QTemporaryDir dir;
    cPrijatePlatby platby;
    cPrijatePlatbySipo::Platci platci;
    // One importer may run several files within a test, so Chyba, Zprava and Odmitnut have to
    // speak of the latest run alone. Some tests rely on it, expecting an empty Zprava from a plain
    // file right after one that had something to tell.
    cPrijatePlatbySipo import;
};

// A good line of the Post's form; Cislo names the payer (Novák) unless given.
QString GoodLine(const QString& castka = QStringLiteral("100.00"), const QString& text = QStringLiteral("Nájem"))
{
    // Up to the date the line is 44 characters long, so the note begins at index 44. With the
    // default amount, places 25–33 hold three blanks and 100.00. Two calls with the same amount
    // give the same payment, which the import stores once; tests that need many rows vary the
    // amount.
    return SipoLine(QStringLiteral("1234567890"), QStringLiteral("032026"), QStringLiteral("111"), castka,
                    QStringLiteral("15.03.2026"), text);
}

TEST_F(SipoImportTest, LinesBecomePaymentsOfTheirPayers)
{
    // The three lines differ in fee code, by which their rows are found later. The second has a
    // trailing blank after 1.12.2026 to fill the ten places of the date, so its text still starts
    // at index 44. The third ends right after the date, the shortest form accepted here.
    const QString path = WriteLines(QStringLiteral("ZA12345678.001"),
                                    {SipoLine(QStringLiteral("1234567890"), QStringLiteral("032026"), QStringLiteral("111"),
                                              QStringLiteral("1234.50"), QStringLiteral("15.03.2026"), QStringLiteral("Nájem břízen")),
                                     SipoLine(QStringLiteral("9999999999"), QStringLiteral("122026"), QStringLiteral("222"),
                                              QStringLiteral("99,9"), QStringLiteral("1.12.2026 "), QStringLiteral("zahozeno")),
                                     SipoLine(QStringLiteral("5555555555"), QStringLiteral("012027"), QStringLiteral("333"),
                                              QStringLiteral("0"), QStringLiteral("02.01.2027"))});
    int read = 0;
    int stored = 0;
    // The line of 0,00 Kč is named first; the clerk keeps it.
    kvrtest::prompt().clear();
    // The answer is queued before the import runs, because the question comes up inside Importuj.
    kvrtest::prompt().answer(prompt::Answer::Yes);
    // The callback gets lines read, payments stored and the total. It overwrites read and stored
    // at every call, so after the import they hold the last report, which has to be 3 and 3.
    ASSERT_EQ(import.Importuj(platby, platci, path, [&](int precteno, int ulozeno, int celkem) {
        EXPECT_EQ(celkem, 3);
        read = precteno;
        stored = ulozeno;
    }), 3) << import.Chyba().toStdString();
    ASSERT_EQ(kvrtest::prompt().texts().size(), 1);
    EXPECT_TRUE(kvrtest::prompt().texts().first().startsWith(QStringLiteral("Výše přijaté platby je 0,00 Kč na tomto řádku souboru")));
    EXPECT_TRUE(kvrtest::prompt().texts().first().contains(QStringLiteral("řádek 3: spojové číslo 5555555555, období 01/2027, kód 333")))
        << kvrtest::prompt().texts().first().toStdString();
    EXPECT_EQ(read, 3);
    EXPECT_EQ(stored, 3);
    // The document comes from the file's extension: ZA12345678.001 gives SIPO001.
    EXPECT_EQ(Count(QStringLiteral("PrijatePlatby"), QStringLiteral("Doklad='SIPO001'")), 3);

    const QString found = QStringLiteral("KodSIPO='111'");
    EXPECT_EQ(Field(QStringLiteral("NajemnikID"), found).toInt(), ids.novak);
    // The line writes the period as month and year, 032026; the table keeps year and month,
    // 202603, so that text order is also time order.
    EXPECT_EQ(Field(QStringLiteral("Obdobi"), found).toString(), QStringLiteral("202603"));
    EXPECT_EQ(vb::CCur(Field(QStringLiteral("Castka"), found)), Kc(1234.5));
    EXPECT_EQ(Field(QStringLiteral("Datum"), found).toDate(), QDate(2026, 3, 15));
    EXPECT_EQ(Field(QStringLiteral("Poznamka"), found).toString(), QStringLiteral("Nájem břízen"));
    EXPECT_EQ(Field(QStringLiteral("Mena"), found).toString(), QStringLiteral("CZK"));
    EXPECT_EQ(Field(QStringLiteral("Popis"), found).toString(), QStringLiteral("platba SIPO"));
    EXPECT_TRUE(vb::CBool(Field(QStringLiteral("ImportSIPO"), found)));

    // Unknown number: no payer, the number in the note; a comma amount; a date without zeros.
    const QString unknown = QStringLiteral("KodSIPO='222'");
    // A payment whose number belongs to nobody is stored all the same, with NajemnikID Null, so
    // the money is not lost from the archive. The line's own text, zahozeno, gives way to the note
    // with the number, by which the clerk can find the payer.
    EXPECT_TRUE(Field(QStringLiteral("NajemnikID"), unknown).isNull());
    EXPECT_EQ(Field(QStringLiteral("Poznamka"), unknown).toString(), QStringLiteral("'Spojové číslo nenalezeno: 9999999999', "));
    EXPECT_EQ(Field(QStringLiteral("Obdobi"), unknown).toString(), QStringLiteral("202612"));
    EXPECT_EQ(vb::CCur(Field(QStringLiteral("Castka"), unknown)), Kc(99.9));
    EXPECT_EQ(Field(QStringLiteral("Datum"), unknown).toDate(), QDate(2026, 12, 1));

    // A line that ends with its date: payer found, no note; next year's period is accepted.
    const QString shortLine = QStringLiteral("KodSIPO='333'");
    EXPECT_EQ(Field(QStringLiteral("NajemnikID"), shortLine).toInt(), ids.dvorak);
    EXPECT_EQ(Field(QStringLiteral("Obdobi"), shortLine).toString(), QStringLiteral("202701"));
    EXPECT_EQ(vb::CCur(Field(QStringLiteral("Castka"), shortLine)), Kc(0));
    EXPECT_TRUE(Field(QStringLiteral("Poznamka"), shortLine).isNull());
    // The collection in memory and the count in the database must agree after a successful import.
    EXPECT_EQ(platby.Count(), 3);
    EXPECT_EQ(platby.PocetDokladuSIPO(QStringLiteral("SIPO001")), 3);
}

// Each line between two good ones: the file is refused, the line named with why, nothing stored.
// A long file is heard of while its lines are still being read, before anything is counted or
// stored, so that the window can paint meanwhile; the counts then run as before.
// The household's number passed to the flat's new tenant while the former tenant keeps it too:
// the line goes to whoever of them rents a unit on the payment's day; where none or both do,
// to nobody, and the import names the line.
TEST_F(SipoImportTest, ANumberOnTwoPersonsGivesTheOneWhoRentsOnThePaymentsDay)
{
    // Both tenants get one number, so the number alone no longer decides. The flats then overlap
    // on purpose: on 10 January 2027 the second tenant alone rents, on 10 February the first
    // alone, and on 10 March both do, each with a flat let for that month.
    passporttest::Execute(*connection, QStringLiteral("UPDATE Najemnici SET SIPO='4000008248' WHERE ID IN (%1, %2);").arg(ids.novak).arg(ids.dvorak));
    Najem(ids.byt1, ids.dvorak, QDate(2025, 1, 1), QDate(2027, 1, 14));
    Najem(ids.byt1, ids.novak, QDate(2027, 1, 15));
    Najem(ids.byt3, ids.novak, QDate(2027, 3, 1), QDate(2027, 3, 31));
    Najem(ids.byt2, ids.dvorak, QDate(2027, 3, 1), QDate(2027, 3, 31));
    cADODBRecordset najemnici;
    najemnici.setMainConnection(connection);
    najemnici.OpenRecordset(QStringLiteral("SELECT * FROM sqlNajemnici;"), adoOpenStatic, adoLockReadOnly);
    // Replaces the payers read in SetUp, which still know the two tenants under different numbers.
    platci = cPrijatePlatbySipo::NactiPlatce(najemnici);
    // All three lines carry the period 02/2027 and differ in day and amount. The second is paid on
    // 10 January, when the former tenant still rents, and goes to him although the period is
    // February: the day decides, not the period. The amounts are one heller apart so that each row
    // can be found by its Castka.
    const auto line = [](const char* den, const char* castka) {
        return SipoLine(QStringLiteral("4000008248"), QStringLiteral("022027"), QStringLiteral("111"), QLatin1String(castka),
                        QLatin1String(den));
    };
    const QString path = WriteLines(QStringLiteral("ZA12345678.007"),
                                    {line("10.02.2027", "6993.00"), line("10.01.2027", "6993.01"), line("10.03.2027", "6993.02")});
    ASSERT_EQ(import.Importuj(platby, platci, path), 3) << import.Chyba().toStdString();
    EXPECT_EQ(Field(QStringLiteral("NajemnikID"), QStringLiteral("Castka = 6993")).toInt(), ids.novak);
    EXPECT_EQ(Field(QStringLiteral("NajemnikID"), QStringLiteral("Castka = 6993.01")).toInt(), ids.dvorak);
    EXPECT_TRUE(Field(QStringLiteral("NajemnikID"), QStringLiteral("Castka = 6993.02")).isNull());
    // The third payment is stored without a payer and Zprava names its line. The amount is
    // formatted by the same toLocalString call style as a user would see it, so the check does not
    // spell out separators.
    EXPECT_TRUE(import.Zprava().contains(QStringLiteral("řádek 3: spojové číslo 4000008248, %1 Kč ze dne 10.3.2027 (")
                                             .arg(Kc(6993.02).toLocalString(2, true))))
        << import.Zprava().toStdString();
}

TEST_F(SipoImportTest, ALongFileIsHeardOfWhileItsLinesAreRead)
{
    QStringList lines;
    // The amounts run from 1 to 10000 so that no line repeats another. With equal amounts the
    // import would take them for one payment and store a single row.
    for (int i = 1; i <= 10000; ++i)
        lines << GoodLine(QString::number(i));
    const QString path = WriteLines(QStringLiteral("ZA12345678.002"), lines);
    QList<int> reading;
    int counted = 0;
    int stored = 0;
    ASSERT_EQ(import.Importuj(platby, platci, path, [&](int precteno, int ulozeno, int celkem) {
        // A total of 0 marks the reading phase, when the number of payments is not known yet. Once
        // a real total has been reported, no call with 0 may follow; the sum counted + stored
        // would then no longer be 0.
        if (celkem == 0) {
            EXPECT_EQ(ulozeno, 0);
            EXPECT_EQ(counted + stored, 0) << "lines are heard of only before the count";
            reading << precteno;
            return;
        }
        EXPECT_EQ(celkem, 10000);
        counted = precteno;
        stored = ulozeno;
    }), 10000) << import.Chyba().toStdString();
    // Reading is reported after every 4096 lines: 4096 and 8192 fit into 10000, the next multiple,
    // 12288, does not. The rest of the file brings no reading report of its own.
    EXPECT_EQ(reading, (QList<int>{4096, 8192}));
    EXPECT_EQ(counted, 10000);
    EXPECT_EQ(stored, 10000);
    EXPECT_EQ(Count(QStringLiteral("PrijatePlatby"), QStringLiteral("Doklad='SIPO002'")), 10000);
}

TEST_F(SipoImportTest, ALineNotOfThePostsFormRefusesTheWholeFile)
{
    const auto bytes = [](const QString& line) { return codepage::CodePage::windows1250().fromUnicode(line); };
    // A payment of 10 Kč of the period and date given.
    const auto dated = [&](const char* mmyyyy, const char* datum, const char* cislo = "1234567890", const char* kod = "111") {
        return bytes(SipoLine(QString::fromLatin1(cislo), QString::fromLatin1(mmyyyy), QString::fromLatin1(kod), QStringLiteral("10"),
                              QString::fromLatin1(datum)));
    };
    // The same good line stands before and after the bad one, so the expected line is 2 in every
    // case and the good neighbours show that one bad line is enough to refuse the file.
    const QByteArray good = bytes(GoodLine()) + "\r\n";
    // Positions in messages count from 1: the TAB put at index 40 is reported at 41, inside the
    // date. Cutting at 30 leaves five characters of the amount. The ten-digit amount is not cut by
    // SipoLine and reaches into the date's place, so it needs its own reason. The garbage bytes
    // leave out CR, LF and the DOS end mark 1A, so they stay one line.
    const struct {
        const char* what;
        QByteArray line;
        QString why;
    } cases[] = {
        {"truncated", bytes(GoodLine().left(30)), QStringLiteral("je zkrácený: má 30 znaků")},
        {"blanks", QByteArray(60, ' '), QStringLiteral("je prázdný")},
        {"empty", QByteArray(), QStringLiteral("je prázdný")},
        {"garbage bytes", QByteArray("\x01\x9f\x13garbage\x02\x03\x04\x05\x06\x07\x08\x0b\x0c\x0e\x0f\x10\x11\x12\x14\x15\x16\x17\x18"
                                     "\x19\x1b\x1c\x1d\x1e\x1f\x7f\x81\x83\x88\x90\x98"),
         QStringLiteral("obsahuje neplatný znak na pozici 1")},
        {"a TAB", bytes(GoodLine().replace(40, 1, u'\t')), QStringLiteral("obsahuje neplatný znak na pozici 41")},
        {"exponent", bytes(GoodLine(QStringLiteral("1e308"))), QStringLiteral("částka \"1e308\" není částka v korunách")},
        {"letter in the amount", bytes(GoodLine(QStringLiteral("12x4.00"))), QStringLiteral("částka \"12x4.00\" není částka v korunách")},
        {"three decimals", bytes(GoodLine(QStringLiteral("12.345"))), QStringLiteral("částka \"12.345\" není částka v korunách")},
        {"negative amount", bytes(GoodLine(QStringLiteral("-12.00"))), QStringLiteral("částka \"-12.00\" není částka v korunách")},
        {"no amount", bytes(GoodLine(QString())), QStringLiteral("částka \"\" není částka v korunách")},
        {"an amount of ten digits", bytes(GoodLine(QStringLiteral("1234567890"))),
         QStringLiteral("částka \"1234567890\" je delší než 9 znaků, které pro ni řádek má")},
        {"31 February", dated("022026", "31.02.2026"), QStringLiteral("datum úhrady \"31.02.2026\" není platné datum")},
        {"zero date", dated("022026", "00.00.0000"), QStringLiteral("datum úhrady \"00.00.0000\" není platné datum")},
        {"date too late", dated("022026", "01.01.2031"), QStringLiteral("datum úhrady \"01.01.2031\" není platné datum")},
        {"month 13", dated("132026", "15.03.2026"), QStringLiteral("období \"132026\" není měsíc a rok (MMRRRR)")},
        {"month 00", dated("002026", "15.03.2026"), QStringLiteral("období \"002026\" není měsíc a rok (MMRRRR)")},
        {"year far ahead", dated("012031", "15.03.2026"), QStringLiteral("období \"012031\" není měsíc a rok (MMRRRR)")},
        {"no connection number", dated("032026", "15.03.2026", ""), QStringLiteral("spojové číslo \"          \" není deset číslic")},
        {"letters in the number", dated("032026", "15.03.2026", "12345X7890"),
         QStringLiteral("spojové číslo \"12345X7890\" není deset číslic")},
        {"no fee code", dated("032026", "15.03.2026", "1234567890", "   "), QStringLiteral("chybí kód poplatku")},
    };
    for (const auto& c : cases) {
        // The name is the same for all cases; Write replaces the content each time. Because every
        // case must be refused, nothing is stored under this document between them.
        const QString path = Write(QStringLiteral("ZA1.001"), good + c.line + "\r\n" + good);
        EXPECT_EQ(import.Importuj(platby, platci, path), -1) << c.what;
        EXPECT_TRUE(import.Odmitnut()) << c.what;
        EXPECT_TRUE(import.Chyba().contains(QStringLiteral("řádek 2: ") + c.why)) << c.what << ": " << import.Chyba().toStdString();
        // The good first line must not be blamed along with the bad one.
        EXPECT_FALSE(import.Chyba().contains(QStringLiteral("řádek 1:"))) << c.what;
        EXPECT_TRUE(import.Chyba().contains(QStringLiteral("Žádná platba nebyla uložena."))) << c.what;
        // Both the table and the collection in memory stay empty, so there is neither a
        // half-stored file nor rows waiting for a later save.
        EXPECT_EQ(Count(QStringLiteral("PrijatePlatby")), 0) << c.what;
        EXPECT_EQ(platby.Count(), 0) << c.what;
    }
}

TEST_F(SipoImportTest, ManyBadLinesAreListedAHandfulThenCounted)
{
    QStringList lines{GoodLine()};
    for (int i = 0; i < 8; ++i)
        lines << GoodLine(QStringLiteral("x"));
    EXPECT_EQ(import.Importuj(platby, platci, WriteLines(QStringLiteral("ZA1.001"), lines)), -1);
    for (int line = 2; line <= 6; ++line)
        EXPECT_TRUE(import.Chyba().contains(QStringLiteral("řádek %1: ").arg(line))) << line;
    EXPECT_FALSE(import.Chyba().contains(QStringLiteral("řádek 7: ")));
    EXPECT_TRUE(import.Chyba().contains(QStringLiteral("a další (chybných řádků je celkem 8)"))) << import.Chyba().toStdString();
}

TEST_F(SipoImportTest, AnyLineEndIsReadAndEmptyLinesAtTheEndAreNoPayments)
{
    // Payments of one payer under fee codes 100, 101…: each line a payment of its own.
    const auto line = [](int i) {
        return codepage::CodePage::windows1250().fromUnicode(SipoLine(QStringLiteral("1234567890"), QStringLiteral("032026"),
                                                                      QString::number(100 + i), QStringLiteral("100.00"),
                                                                      QStringLiteral("15.03.2026")));
    };
    // The end follows each of the five lines, the tail comes once after the last. Tails hold empty
    // lines, a line of blanks or the DOS end mark 1A: at the end of a file these are neither
    // payments nor errors, whereas an empty line between payments refuses the file.
    const struct {
        const char* what;
        QByteArray end;
        QByteArray tail;
    } cases[] = {
        {"CR LF", "\r\n", ""},
        {"LF", "\n", ""},
        {"CR", "\r", ""},
        {"CR LF and empty lines", "\r\n", "\r\n\r\n   \r\n"},
        {"LF and a DOS end mark", "\n", "\x1a"},
    };
    for (const auto& c : cases) {
        QByteArray bytes;
        for (int i = 0; i < 5; ++i)
            bytes += line(i) + c.end;
        // The index of the case becomes the extension, padded to three digits: ZA1.000 to ZA1.004.
        // Each case is so stored under a document of its own, SIPO000 to SIPO004.
        const QString name = QStringLiteral("ZA1.%1").arg(&c - cases, 3, 10, QLatin1Char('0'));
        EXPECT_EQ(import.Importuj(platby, platci, Write(name, bytes + c.tail)), 5) << c.what << import.Chyba().toStdString();
    }
    // Five cases of five payments give 25 rows, all with the amount and date read. A line end left
    // in a field or a line split wrongly would change the count.
    EXPECT_EQ(Count(QStringLiteral("PrijatePlatby"), QStringLiteral("Castka = 100 AND Datum Is Not Null")), 25);
}

// A file cut short stores nothing: its last line without the line end every line of the Post's
// file has (cut inside a line, even inside the first line's note), or fewer lines than its
// accompanying file states in the Post's form; the line is named.
TEST_F(SipoImportTest, AFileCutShortIsRefusedNamingTheLine)
{
    // Thirty-six payments with amounts 100 to 135, so none repeats another. Every line has the
    // same length, 44 fixed characters and a note of 16, that is 60 bytes and 62 with CR LF. The
    // cuts below rely on this when they multiply the size of the first line.
    QByteArray whole;
    for (int i = 0; i < 36; ++i)
        whole += codepage::CodePage::windows1250().fromUnicode(GoodLine(QString::number(100 + i), QStringLiteral("Nájemné a služby")))
                 + "\r\n";
    const QByteArray first = whole.left(whole.indexOf("\r\n"));
    // The accompanying file is a single line. As the messages show, it states the period after the
    // organisation's code, 032026, and then the number of payments, right-justified in eight
    // places, here 36.
    const QString pruvodka = QStringLiteral("274512032026      3616032026\r\n");
    const QString notPost = QStringLiteral("průvodka %1 není ve tvaru průvodky České pošty");
    // The first cut is at 18 × 62 + 50 bytes: eighteen whole lines and 50 bytes of the nineteenth,
    // past its date and six letters into the note. All its fields can be read, and just the
    // missing line end shows the loss. Cut exactly at a line end, the file looks whole, and the
    // stated count alone tells that payments are missing.
    const struct {
        const char* what;
        QByteArray bytes;
        QString pz;
        QString says;   // empty: read
    } cases[] = {
        {"cut in the 19th line's note", whole.left(18 * (first.size() + 2) + 50), QString(), QStringLiteral("poslední řádek 19 je neúplný")},
        {"inside the first line's note", first.left(first.size() - 5), QString(), QStringLiteral("poslední řádek 1 je neúplný")},
        {"half the lines, the count stated", whole.left(18 * (first.size() + 2)), pruvodka,
         QStringLiteral("průvodka %1 uvádí 36 plateb, soubor jich má 18 (za řádkem 18 chybí 18 řádků)")},
        {"one line, the count stated", first + "\r\n", pruvodka,
         QStringLiteral("průvodka %1 uvádí 36 plateb, soubor jich má 1 (za řádkem 1 chybí 35 řádků)")},
        {"more lines than one stated", whole, QStringLiteral("274512032026       116032026\r\n"),
         QStringLiteral("průvodka %1 uvádí 1 platbu, soubor jich má 36 (řádky od 2 průvodka neuvádí)")},
        {"more lines than stated", whole + whole.left(first.size() + 2), pruvodka, QStringLiteral("řádky od 37 průvodka neuvádí")},
        {"whole, the count stated", whole, pruvodka, QString()},
        // An accompanying file not in the Post's form does not go with the file.
        {"whole, an accompanying file of another form", whole, QStringLiteral("PRUVODKA 274512\r\n"), notPost},
        {"whole, an empty accompanying file", whole, QStringLiteral("\r\n"), notPost},
        {"whole, a count of -1", whole, QStringLiteral("274512032026      -116032026\r\n"), notPost},
        {"whole, a count of 20 digits", whole, QStringLiteral("27451203202612345678901234567890123416032026\r\n"), notPost},
        {"whole, a second line", whole, pruvodka + pruvodka, notPost},
        {"whole, another period", whole, QStringLiteral("274512042026      3616042026\r\n"),
         QStringLiteral("průvodka %1 uvádí období 04/2026, řádek 1 souboru je platbou za období 03/2026")},
    };
    // Every case gets a new number, from 301 on, used as the extension of both files. The
    // accompanying file is found by that shared name, so a case without one does not pick up that
    // of an earlier case.
    int n = 300;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = QStringLiteral("ZA274512.%1").arg(++n);
        const QString pz = dir.filePath(QStringLiteral("PZ274512.%1").arg(n));
        QFile::remove(pz);
        // An empty string in the table means that no accompanying file is written at all. The case
        // of an empty accompanying file therefore holds a bare line end.
        if (!c.pz.isEmpty())
            Write(QFileInfo(pz).fileName(), c.pz.toLatin1());
        // The case that is read stores 36 rows in the middle of the run, so the refused ones are
        // compared with the count taken just before them, not with 0.
        const int before = Count(QStringLiteral("PrijatePlatby"));
        const int stored = import.Importuj(platby, platci, Write(name, c.bytes));
        if (c.says.isEmpty()) {
            EXPECT_EQ(stored, 36) << import.Chyba().toStdString();
            continue;
        }
        EXPECT_EQ(stored, -1);
        EXPECT_TRUE(import.Odmitnut());
        // Some expected texts have a place for the path of the accompanying file and some do not.
        // Calling arg on a text without a place marker makes Qt print a warning, hence the choice.
        EXPECT_TRUE(import.Chyba().contains(c.says.contains(u'%') ? c.says.arg(QDir::toNativeSeparators(pz)) : c.says))
            << import.Chyba().toStdString();
        EXPECT_TRUE(import.Chyba().contains(QStringLiteral("žádná platba nebyla uložena"))) << import.Chyba().toStdString();
        EXPECT_EQ(Count(QStringLiteral("PrijatePlatby")), before);
    }
}

// The Post collects late payments of earlier periods with a month's: such lines go with the
// month's accompanying file, each stored with its own period and named; a line of a later period,
// or no line of the accompanying file's, refuses the whole file.
TEST_F(SipoImportTest, LatePaymentsOfEarlierPeriodsGoWithTheMonthsAccompanyingFile)
{
    const auto line = [](const char* mmyyyy, const char* castka) {
        return SipoLine(QStringLiteral("1234567890"), QString::fromLatin1(mmyyyy), QStringLiteral("111"),
                        QString::fromLatin1(castka), QStringLiteral("15.03.2026"),
                        QStringLiteral("Nájem"));
    };
    const QString pruvodka = QStringLiteral("274512032026       316032026\r\n");
    const struct {
        const char* what;
        QStringList lines;
        QString says;   // empty: all three stored, and these lines named
        QString named;
    } cases[] = {
        {"a late payment of February", {line("032026", "100.00"), line("022026", "250.00"), line("032026", "300.00")}, {},
         QStringLiteral("\n\nřádek 2: období 02/2026, spojové číslo 1234567890, 250,00 Kč")},
        {"late payments of last year", {line("122025", "100.00"), line("032026", "200.00"), line("112025", "300.00")}, {},
         QStringLiteral("\n\nřádek 1: období 12/2025, spojové číslo 1234567890, 100,00 Kč\n"
                        "řádek 3: období 11/2025, spojové číslo 1234567890, 300,00 Kč")},
        {"a payment of April", {line("032026", "100.00"), line("042026", "250.00"), line("022026", "300.00")},
         QStringLiteral("průvodka %1 uvádí období 03/2026, řádek 2 souboru je platbou za pozdější období 04/2026. Průvodka "
                        "patří k jinému souboru"), {}},
        {"no line of March", {line("022026", "100.00"), line("022026", "250.00"), line("012026", "300.00")},
         QStringLiteral("průvodka %1 uvádí období 03/2026, řádek 1 souboru je platbou za období 02/2026 a žádný jeho řádek "
                        "není platbou za období 03/2026"), {}},
    };
    int n = 500;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString pz = dir.filePath(QStringLiteral("PZ274512.%1").arg(++n));
        // The extension is the same for both files, so this one is taken as the accompanying file
        // of the file written next.
        Write(QFileInfo(pz).fileName(), pruvodka.toLatin1());
        const QString path = WriteLines(QStringLiteral("ZA274512.%1").arg(n), c.lines);
        const int before = Count(QStringLiteral("PrijatePlatby"));
        const int stored = import.Importuj(platby, platci, path);
        if (!c.says.isEmpty()) {
            EXPECT_EQ(stored, -1);
            EXPECT_TRUE(import.Chyba().contains(c.says.arg(QDir::toNativeSeparators(pz)))) << import.Chyba().toStdString();
            EXPECT_TRUE(import.Chyba().contains(QStringLiteral("žádná platba nebyla uložena"))) << import.Chyba().toStdString();
            EXPECT_EQ(Count(QStringLiteral("PrijatePlatby")), before);
            continue;
        }
        ASSERT_EQ(stored, 3) << import.Chyba().toStdString();
        for (const QString& l : c.lines) {
            // Turns the line's period into the table's form: index 16 holds the month and 18 the
            // year, so 022026 gives 202602. The amount is taken from its nine places at 25 and
            // trimmed, because it goes into the condition as a number.
            const QString obdobi = l.mid(18, 4) + l.mid(16, 2);
            EXPECT_EQ(Count(QStringLiteral("PrijatePlatby"), QStringLiteral("Doklad='%1' AND Obdobi='%2' AND Castka=%3")
                                                                 .arg(cPrijatePlatbySipo::Doklad(path), obdobi, l.mid(25, 9).trimmed())),
                      1)
                << l.toStdString();
        }
        // The message must begin with the heading followed by the late lines of this case; lines
        // of March are not among them. The part named starts with an empty line and is appended
        // after arg has run, so its text takes no part in the replacement.
        EXPECT_TRUE(import.Zprava().startsWith(QStringLiteral("Tyto řádky souboru %1 jsou opožděnou platbou za období před "
                                                              "obdobím 03/2026 jeho průvodky; jsou uloženy, každá se svým obdobím:")
                                                   .arg(QDir::toNativeSeparators(path)) + c.named))
            << import.Zprava().toStdString();
    }
}

// What a line's payment stores otherwise than the line writes it is named after the import: an
// amount of one decimal, read as tens of hellers, and the text of a payment without a payer.
TEST_F(SipoImportTest, AnAmountOfOneDecimalAndATextNotKeptAreNamed)
{
    const QString path = WriteLines(QStringLiteral("ZA1.600"),
                                    {GoodLine(QStringLiteral("9999999.9")), GoodLine(QStringLiteral("100.50")),
                                     SipoLine(QStringLiteral("9999999999"), QStringLiteral("032026"), QStringLiteral("111"),
                                              QStringLiteral("250,5"), QStringLiteral("15.03.2026"), QStringLiteral("Nájem za březen"))});
    ASSERT_EQ(import.Importuj(platby, platci, path), 3) << import.Chyba().toStdString();
    // The first two lines have the same payer and document; Castka > 1000 picks 9999999.9 and
    // leaves out 100.50. The amount fills all nine places, so its single decimal is kept in the
    // largest form the line can hold.
    EXPECT_EQ(Field(QStringLiteral("Castka"), QStringLiteral("Doklad='SIPO600' AND NajemnikID=%1 AND Castka > 1000").arg(ids.novak)).toDouble(),
              9999999.9);
    EXPECT_EQ(import.Zprava(),
              QStringLiteral("Částka těchto řádků je zapsána s jedním desetinným místem a je uložena jako desítky haléřů; ověřte "
                             "ji podle dokladu pošty:\n\nřádek 1: „9999999.9“ uloženo jako 9 999 999,90 Kč\nřádek 3: „250,5“ "
                             "uloženo jako 250,50 Kč\n\nText těchto řádků se k platbě neuložil, poznámka platby bez plátce uvádí "
                             "jen spojové číslo:\n\nřádek 3: spojové číslo 9999999999, text „Nájem za březen“"));
    // Two decimals, or none, and a payer found say nothing more.
    ASSERT_EQ(import.Importuj(platby, platci, WriteLines(QStringLiteral("ZA1.601"), {GoodLine(), GoodLine(QStringLiteral("200"))})), 2);
    EXPECT_TRUE(import.Zprava().isEmpty()) << import.Zprava().toStdString();
}

// Payments of 0,00 Kč are named before anything is stored, as the payment card asks of one: kept
// on Yes, the file not read on No.
TEST_F(SipoImportTest, PaymentsOfNoCrownsAreNamedAndKeptOnlyOnYes)
{
    // Zero may be written as 0.00 or 0,0; both lines have to be asked about, in one question. With
    // two such lines the wording is plural, unlike the question about a single line.
    const QString path = WriteLines(QStringLiteral("ZA1.400"), {GoodLine(QStringLiteral("100.00")), GoodLine(QStringLiteral("0.00")),
                                                                 SipoLine(QStringLiteral("5555555555"), QStringLiteral("032026"), QStringLiteral("112"),
                                                                          QStringLiteral("0,0"), QStringLiteral("15.03.2026"))});
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::No);
    // No ends the import with -1 before anything is stored, and Chyba says that the file was not
    // read.
    EXPECT_EQ(import.Importuj(platby, platci, path), -1);
    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
    const auto& asked = kvrtest::prompt().shown().front();
    EXPECT_EQ(asked.buttons, prompt::Buttons::YesNo);
    EXPECT_TRUE(asked.text.contains(QStringLiteral("na těchto řádcích souboru"))) << asked.text.toStdString();
    EXPECT_TRUE(asked.text.contains(QStringLiteral("řádek 2: spojové číslo 1234567890, období 03/2026, kód 111\nřádek 3:")))
        << asked.text.toStdString();
    EXPECT_TRUE(import.Chyba().contains(QStringLiteral("nebyl načten, žádná platba nebyla uložena"))) << import.Chyba().toStdString();
    EXPECT_EQ(Count(QStringLiteral("PrijatePlatby")), 0);
    // The same file is imported again, this time with Yes. The refusal left no rows behind, so all
    // three payments are stored now, two of them of zero.
    kvrtest::prompt().answer(prompt::Answer::Yes);
    EXPECT_EQ(import.Importuj(platby, platci, path), 3) << import.Chyba().toStdString();
    EXPECT_EQ(Count(QStringLiteral("PrijatePlatby"), QStringLiteral("Castka = 0")), 2);
}

TEST_F(SipoImportTest, AFileSavedAsUnicodeIsReadAsSuch)
{
    const QString text = GoodLine(QStringLiteral("100.00"), QStringLiteral("Žluťoučký kůň")) + QStringLiteral("\r\n");
    // The encoder does not write the byte order mark by default, so the mark is put before the
    // text by hand. A QStringEncoder keeps state between calls; the text without a mark is encoded
    // by a separate one.
    QStringEncoder utf16(QStringEncoder::Utf16LE);
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"windows-1250", codepage::CodePage::windows1250().fromUnicode(text)},
        {"UTF-8", text.toUtf8()},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + text.toUtf8()},
        {"UTF-16 with its mark", "\xFF\xFE" + QByteArray(utf16(text))},
    };
    for (const auto& c : cases) {
        // The four cases become ZA1.000 to ZA1.003. The last three characters of the name give the
        // document by which the stored note is found.
        const QString name = QStringLiteral("ZA1.%1").arg(&c - cases, 3, 10, QLatin1Char('0'));
        ASSERT_EQ(import.Importuj(platby, platci, Write(name, c.bytes)), 1) << c.what << import.Chyba().toStdString();
        EXPECT_EQ(Field(QStringLiteral("Poznamka"), QStringLiteral("Doklad='SIPO%1'").arg(name.right(3))).toString(),
                  QStringLiteral("Žluťoučký kůň"))
            << c.what;
    }
    // UTF-16 without its mark is no text this reader can tell.
    QStringEncoder bare(QStringEncoder::Utf16LE);
    // In UTF-16 every plain letter brings a zero byte, and without the mark nothing says why. The
    // file is refused as not being text, and the four payments stored above stay as they are.
    EXPECT_EQ(import.Importuj(platby, platci, Write(QStringLiteral("ZA1.009"), bare(text))), -1);
    EXPECT_TRUE(import.Chyba().contains(QStringLiteral("není textový soubor"))) << import.Chyba().toStdString();
    EXPECT_EQ(Count(QStringLiteral("PrijatePlatby")), 4);
}

TEST_F(SipoImportTest, AFileWithoutAPaymentIsSaidToHoldNone)
{
    // A file of no bytes and one of line ends alone must end alike: refused, with a message that
    // there is no payment, rather than reported as a success with 0 payments.
    for (const QByteArray& bytes : {QByteArray(), QByteArray("\r\n\r\n")}) {
        EXPECT_EQ(import.Importuj(platby, platci, Write(QStringLiteral("ZA1.001"), bytes)), -1);
        EXPECT_TRUE(import.Odmitnut());
        EXPECT_TRUE(import.Chyba().contains(QStringLiteral("neobsahuje žádnou platbu"))) << import.Chyba().toStdString();
    }
    EXPECT_EQ(Count(QStringLiteral("PrijatePlatby")), 0);
}

TEST_F(SipoImportTest, FieldsOfOneLine)
{
    struct Case {
        QString line;
        QString obdobi;
        double castka;
        QDate datum;
    };
    // The amounts show what the nine places may hold: a trailing blank after 123.50, a comma with
    // one decimal, and 999999999, which fills them all. The last case also has a period far in the
    // past, 011990, giving 199001: an old period is accepted, though one too far ahead is not.
    const Case cases[] = {
        {SipoLine(QStringLiteral("0000000001"), QStringLiteral("122025"), QStringLiteral("001"), QStringLiteral("123.50 "),
                  QStringLiteral("01.12.2025")),
         QStringLiteral("202512"), 123.5, QDate(2025, 12, 1)},
        {SipoLine(QStringLiteral("0000000001"), QStringLiteral("122025"), QStringLiteral("001"), QStringLiteral("123,5"),
                  QStringLiteral("1.12.2025 ")),
         QStringLiteral("202512"), 123.5, QDate(2025, 12, 1)},
        {SipoLine(QStringLiteral("0000000001"), QStringLiteral("011990"), QStringLiteral("001"), QStringLiteral("999999999"),
                  QStringLiteral("31.12.2027")),
         QStringLiteral("199001"), 999999999, QDate(2027, 12, 31)},
    };
    for (const Case& c : cases) {
        // Rozdel takes one line by itself, with no file and no database. Its result has to be
        // tested before it is used, as it may hold no line.
        const auto radek = cPrijatePlatbySipo::Rozdel(c.line);
        ASSERT_TRUE(radek) << c.line.toStdString();
        EXPECT_EQ(radek->Obdobi, c.obdobi) << c.line.toStdString();
        EXPECT_EQ(radek->Castka, Kc(c.castka)) << c.line.toStdString();
        EXPECT_EQ(radek->Datum, c.datum) << c.line.toStdString();
        // The number is kept as text, so its leading zeros stay. Read as a number it would become
        // 1 and match no payer.
        EXPECT_EQ(radek->SpojoveCislo, QStringLiteral("0000000001"));
    }
}

TEST_F(SipoImportTest, AccompanyingFileAndDocumentNumber)
{
    const QString data = Write(QStringLiteral("za12345678.002"), "x");
    // With no accompanying file in the folder the result is an empty string, not an error: the
    // import can go on without one.
    EXPECT_TRUE(cPrijatePlatbySipo::Pruvodka(data).isEmpty());
    // The accompanying file is found whatever the case of its letters: za12345678.002 goes with
    // Pz12345678.002, and the name comes back as it stands on disk. Finding it does not depend on
    // its content, which is empty here.
    const QString pz = Write(QStringLiteral("Pz12345678.002"), "");
    EXPECT_EQ(cPrijatePlatbySipo::Pruvodka(data), pz);
    EXPECT_EQ(cPrijatePlatbySipo::Doklad(data), QStringLiteral("SIPO002"));
    // Without the extension the path ends in the organisation's code: no document of one file.
    EXPECT_EQ(cPrijatePlatbySipo::Doklad(QStringLiteral("/a/ZA12345678")), QString());
    // The filter pairs a description with a pattern, separated by bars. The pattern spells out
    // both cases of ZA, so it also matches on a file system that tells them apart.
    EXPECT_EQ(cPrijatePlatbySipo::Filtr(QStringLiteral("12345678")),
              QStringLiteral("Soubory zaplacených plateb|[Zz][Aa]12345678.*|Všechny soubory (*.*)|*.*"));
}

// The file's name tells whose payments it holds: another organisation's file is asked about.
TEST_F(SipoImportTest, AFileNamedForAnotherOrganisationIsAskedAbout)
{
    // The codes are compared without leading zeros, so 0274512 is 274512, and as a whole, so 27451
    // is another organisation and not a shorter form. No question is asked when there is nothing
    // to compare: a name not of the ZA form, or an agenda without a code.
    const struct {
        const char* name;
        const char* agenda;
        bool asked;
    } cases[] = {
        {"ZA999999.101", "274512", true}, {"za274512.101", "274512", false}, {"ZA0274512.101", "274512", false},
        {"ZA274512", "274512", false},    {"platby.txt", "274512", false},   {"ZA999999.101", "", false},
        {"ZA27451.101", "274512", true},
    };
    for (const auto& c : cases) {
        // The test creates no such folder or file; the answer follows from the name and the
        // agenda's code.
        const QString path = QStringLiteral("/data/sipo/") + QLatin1String(c.name);
        const QString asked = cPrijatePlatbySipo::DotazCiziOrganizace(path, QLatin1String(c.agenda));
        EXPECT_EQ(!asked.isEmpty(), c.asked) << c.name << " " << c.agenda;
    }
    EXPECT_EQ(cPrijatePlatbySipo::DotazCiziOrganizace(QStringLiteral("/data/sipo/ZA999999.101"), QStringLiteral("274512")),
              QStringLiteral("Soubor /data/sipo/ZA999999.101 je podle svého názvu souborem zaplacených plateb organizace 999999, "
                             "kód organizace SIPO této agendy je 274512.\r\n\r\nNačíst jeho platby přesto ?"));
}

// A file without its extension would give its payments the document of every file of the
// organisation; a folder is no file. Both are told and nothing is stored.
TEST_F(SipoImportTest, AFileWithoutAnExtensionOrAFolderIsRefusedAndSaysWhy)
{
    const QString bare = WriteLines(QStringLiteral("ZA274512"), {GoodLine()});
    // The folder has a name that would be right for a file, extension included, so being a folder
    // is the one reason left to refuse it.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("ZA274512.008")));
    const QString folder = dir.filePath(QStringLiteral("ZA274512.008"));
    const struct {
        QString path;
        QString said;
    } cases[] = {
        {bare, QStringLiteral("Soubor %1 nemá příponu. Soubor zaplacených plateb SIPO má za kódem organizace příponu s číslem "
                              "souboru (např. ZA274512.101), podle které se jeho platby označí dokladem a pozná se jeho opakované "
                              "načtení. Soubor nebyl načten, žádná platba nebyla uložena.")
                   .arg(QDir::toNativeSeparators(bare))},
        {folder, QStringLiteral("%1 je složka, ne soubor. Zvolte v ní soubor zaplacených plateb SIPO (ZA…). Žádná platba nebyla "
                                "uložena.")
                     .arg(QDir::toNativeSeparators(folder))},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(import.Importuj(platby, platci, c.path), -1);
        EXPECT_TRUE(import.Odmitnut());
        // The whole message is compared, since the two refusals have to tell the clerk different
        // things to do: find a file with its extension, or choose a file inside the folder.
        EXPECT_EQ(import.Chyba(), c.said);
        EXPECT_EQ(Count(QStringLiteral("PrijatePlatby")), 0);
        EXPECT_EQ(platby.Count(), 0);
    }
}

TEST_F(SipoImportTest, UnreadableFileStoresNothingAndSaysWhy)
{
    // The file was not written, so opening it fails. The progress function is empty here, as a
    // caller without a window may pass it.
    EXPECT_EQ(import.Importuj(platby, platci, dir.filePath(QStringLiteral("ZA1.001")), {}), -1);
    EXPECT_TRUE(import.Chyba().startsWith(QStringLiteral("Soubor "))) << import.Chyba().toStdString();
    EXPECT_EQ(Count(QStringLiteral("PrijatePlatby")), 0);
}

// A note saved by a DOS program in IBM 852 is read as such, not stored garbled.
TEST_F(SipoImportTest, ANoteInIbm852IsReadAsSuch)
{
    const QString text = GoodLine(QStringLiteral("100.00"), QStringLiteral("Nájemné a služby")) + QStringLiteral("\r\n");
    // In IBM 852 the letter á is the byte A0, which is a no-break space in windows-1250. Decoded
    // as windows-1250 the file would still split into fields, as these are plain ASCII, and just
    // the note would be stored wrong.
    const QString path = Write(QStringLiteral("ZA1.010"), codepage::CodePage::ibm852().fromUnicode(text));
    ASSERT_EQ(import.Importuj(platby, platci, path), 1) << import.Chyba().toStdString();
    EXPECT_EQ(Field(QStringLiteral("Poznamka"), QStringLiteral("Doklad='SIPO010'")).toString(), QStringLiteral("Nájemné a služby"));
}

// No-break spaces between the words of a note are windows-1250's own, not IBM 852's á; a note in
// ISO 8859-2 is read as meant.
TEST_F(SipoImportTest, NotesWithNoBreakSpacesOrInIso88592AreReadAsMeant)
{
    // The two cases pull in opposite directions. The byte A0 between words must stay a no-break
    // space and not turn into á, so A0 alone is no proof of IBM 852. In ISO 8859-2 the letter š is
    // B9, which windows-1250 shows as ą, so there the bytes have to be read in the other page.
    const struct {
        const char* what;
        codepage::CodePage page;
        QString note;
    } cases[] = {
        {"no-break spaces", codepage::CodePage::windows1250(), QStringLiteral("Nájem\u00a0byt\u00a0č.\u00a05")},
        {"ISO 8859-2", codepage::CodePage::iso88592(), QStringLiteral("Kontrola a čištění, Šťastný")},
    };
    int n = 20;
    for (const auto& c : cases) {
        // The counter is raised here and used again below for the document: ZA1.021 goes with
        // SIPO021 and ZA1.022 with SIPO022.
        const QString name = QStringLiteral("ZA1.0%1").arg(++n);
        const QString path = Write(name, c.page.fromUnicode(GoodLine(QStringLiteral("100.00"), c.note) + QStringLiteral("\r\n")));
        ASSERT_EQ(import.Importuj(platby, platci, path), 1) << c.what << ": " << import.Chyba().toStdString();
        EXPECT_EQ(Field(QStringLiteral("Poznamka"), QStringLiteral("Doklad='SIPO0%1'").arg(n)).toString(), c.note) << c.what;
    }
}

// A file in a code page the program does not read stores nothing: the clerk learns the line and
// what stands there, and a Kamenický file is not called IBM 852.
TEST_F(SipoImportTest, AFileInACodePageNotKnownIsRefusedWithItsLine)
{
    const QByteArray good = codepage::CodePage::windows1250().fromUnicode(GoodLine() + QStringLiteral("\r\n"));
    // The signs expected below are the bytes of the page as windows-1250 shows them. In Kamenický
    // č is 87, shown as ‡, š is A8, shown as ¨, and í is A1, shown as ˇ. The ě is 88, which
    // windows-1250 does not define, hence the question mark in the quoted word.
    const auto line = [](const codepage::CodePage& page, const QString& note) {
        return page.fromUnicode(GoodLine(QStringLiteral("100.00"), note) + QStringLiteral("\r\n"));
    };
    // The message quotes the first word with a wrong sign, but the list of signs may come from
    // later words too, as ‘ does from služby. In the Mac case the literal is split after \x87
    // because the d that follows is a hexadecimal digit and would be taken into the escape.
    const struct {
        const char* what;
        QByteArray bytes;
        QString said;
    } cases[] = {
        {"Kamenický", line(codepage::CodePage::kamenicky(), QStringLiteral("Kontrola a čištění")),
         QStringLiteral("na řádku 2 jsou ve slově „‡i¨t?nˇ“ znaky „‡“, „¨“, „ˇ“, které český text na tom místě nemá")},
        // Each word one sign of Kamenický: a no-break space after a letter that is no word, ‘ inside a word, ‡ before a period.
        {"Kamenický, one sign a word", line(codepage::CodePage::kamenicky(), QStringLiteral("Nájem a služby č. 2")),
         QStringLiteral("na řádku 2 jsou ve slově „N\u00a0jem“ znaky nezlomitelná mezera (U+00A0), „‘“, „‡“, které český text na tom "
                        "místě nemá")},
        {"Kamenický, ř and í side by side", line(codepage::CodePage::kamenicky(), QStringLiteral("Nájem břízen")),
         QStringLiteral("na řádku 2 jsou ve slově „N\u00a0jem“ znaky nezlomitelná mezera (U+00A0), „©“, „ˇ“, které český text na "
                        "tom místě nemá")},
        {"Mac", codepage::CodePage::windows1250().fromUnicode(GoodLine(QStringLiteral("100.00"), QString())) + "Tlakov\x87 n\x87" "doba\r\n",
         QStringLiteral("na řádku 2 je ve slově „Tlakov‡“ znak „‡“, který český text na tom místě nemá")},
        {"ISO 8859-2 with ž alone", line(codepage::CodePage::iso88592(), QStringLiteral("Nájem a služby")),
         QStringLiteral("na řádku 2 je ve slově „sluľby“ znak „ľ“, v kódování ISO 8859-2 písmeno „ž“: soubor je nejspíš v "
                        "kódování ISO 8859-2")},
    };
    for (const auto& c : cases) {
        // Good lines stand on both sides, so the line to be named is 2, and a file mostly readable
        // is still refused as a whole.
        const QString path = Write(QStringLiteral("ZA1.030"), good + c.bytes + good);
        EXPECT_EQ(import.Importuj(platby, platci, path), -1) << c.what;
        EXPECT_TRUE(import.Odmitnut()) << c.what;
        EXPECT_EQ(import.Chyba(), QStringLiteral("Soubor %1 není v kódování windows-1250 ani IBM 852: %2. Soubor zaplacených "
                                                 "plateb SIPO musí být v kódování windows-1250; žádná platba nebyla uložena.")
                                      .arg(QDir::toNativeSeparators(path), c.said))
            << c.what << ": " << import.Chyba().toStdString();
        EXPECT_EQ(Count(QStringLiteral("PrijatePlatby")), 0) << c.what;
        EXPECT_EQ(platby.Count(), 0) << c.what;
    }
}

// A line that repeats another one's payment (connection number, period, code, amount and date)
// is stored once, and the clerk learns which lines they were; a line differing in one of them is
// a payment of its own.
TEST_F(SipoImportTest, ALineRepeatingAPaymentIsStoredOnceAndTold)
{
    // Differs from the good line in the date alone, 16 instead of 15 March, which is enough to
    // make it a payment of its own.
    const QString other = SipoLine(QStringLiteral("1234567890"), QStringLiteral("032026"), QStringLiteral("111"),
                                   QStringLiteral("100.00"), QStringLiteral("16.03.2026"), QStringLiteral("Nájem"));
    const QString path = WriteLines(QStringLiteral("ZA1.040"), {GoodLine(), other, GoodLine(), GoodLine(QStringLiteral("100.00"), QString())});
    ASSERT_EQ(import.Importuj(platby, platci, path), 2) << import.Chyba().toStdString();
    EXPECT_EQ(Count(QStringLiteral("PrijatePlatby")), 2);
    EXPECT_EQ(Count(QStringLiteral("PrijatePlatby"), QStringLiteral("Datum=#3/15/2026#")), 1);
    EXPECT_EQ(platby.Count(), 2);
    EXPECT_EQ(import.Zprava(),
              QStringLiteral("Tyto řádky souboru %1 opakují platbu předchozího řádku, platba je uložena jen jednou:\n\n"
                             "řádek 3: stejná platba jako na řádku 1 (spojové číslo 1234567890, období 03/2026, kód 111, 100,00 Kč, "
                             "15.3.2026)\n"
                             "řádek 4: stejná platba jako na řádku 1 (spojové číslo 1234567890, období 03/2026, kód 111, 100,00 Kč, "
                             "15.3.2026)")
                  .arg(QDir::toNativeSeparators(path)));

    // A file of one payment a line says nothing more.
    const QString single = WriteLines(QStringLiteral("ZA1.041"), {GoodLine(), other});
    ASSERT_EQ(import.Importuj(platby, platci, single), 2);
    EXPECT_TRUE(import.Zprava().isEmpty());
}

// A file far larger than any of the Post's is refused before it is read.
TEST_F(SipoImportTest, AFileFarBeyondAnyPostFileIsRefusedUnread)
{
    const QString path = WriteLines(QStringLiteral("ZA1.011"), {GoodLine()});
    // One byte over the limit. The size in the message is rounded up, so 64 MB and one byte is
    // told as 65 MB; rounded down it would read as if the file were within the limit.
    ASSERT_TRUE(QFile::resize(path, cPrijatePlatbySipo::NejvetsiSoubor + 1));
    EXPECT_EQ(import.Importuj(platby, platci, path), -1);
    EXPECT_TRUE(import.Odmitnut());
    EXPECT_EQ(import.Chyba(), QStringLiteral("Soubor %1 má 65 MB, program čte soubory nejvýše do 64 MB. Soubor "
                                             "nebyl načten, žádná platba nebyla uložena.")
                                  .arg(QDir::toNativeSeparators(path)));
    EXPECT_EQ(Count(QStringLiteral("PrijatePlatby")), 0);
    // At the limit it is read (and refused for the NUL bytes it was filled with).
    ASSERT_TRUE(QFile::resize(path, cPrijatePlatbySipo::NejvetsiSoubor));
    // Exactly at the limit the size check lets the file through, so the refusal must now come from
    // its content.
    EXPECT_EQ(import.Importuj(platby, platci, path), -1);
    EXPECT_TRUE(import.Chyba().contains(QStringLiteral("není textový soubor"))) << import.Chyba().toStdString();
}

TEST_F(SipoImportTest, FailedStoreLeavesNothingAndNothingToStoreLater)
{
    QStringList lines;
    // Fee codes 111 to 113 keep the three lines from being repeats of one another, so three
    // inserts are attempted.
    for (int i = 0; i < 3; ++i)
        lines << SipoLine(QStringLiteral("1234567890"), QStringLiteral("032026"), QString::number(111 + i), QStringLiteral("10"),
                          QStringLiteral("15.03.2026"));
    const QString path = WriteLines(QStringLiteral("ZA1.003"), lines);
    // The table refuses the third row.
    jet::Database& database = BulkDatabase::Of(connection);
    // The trigger lets two rows in and stops the third. In SQLite, RAISE(ABORT) undoes just the
    // failing statement and leaves the transaction open with the earlier rows, so an empty table
    // afterwards shows that the import itself took the first two back.
    ASSERT_TRUE(database.executeNative(QStringLiteral("CREATE TRIGGER SipoRefuse BEFORE INSERT ON PrijatePlatby "
                                                      "WHEN (SELECT Count(*) FROM PrijatePlatby) >= 2 "
                                                      "BEGIN SELECT RAISE(ABORT, 'refused'); END;")));
    EXPECT_EQ(import.Importuj(platby, platci, path), -1);
    EXPECT_EQ(Count(QStringLiteral("PrijatePlatby")), 0);
    EXPECT_EQ(platby.Count(), 0);
    // The trigger has to go before the next save, or it could hide rows still waiting.
    ASSERT_TRUE(database.executeNative(QStringLiteral("DROP TRIGGER SipoRefuse;")));
    // Saving now succeeds and must write nothing. Rows of the failed file left in the collection
    // would reach the table here, long after the clerk was told that nothing was stored.
    EXPECT_TRUE(platby.SaveData(QString(), nullptr, true, true));
    EXPECT_EQ(Count(QStringLiteral("PrijatePlatby")), 0);
}

} // namespace

// A FIFO or a device chosen as the Post's file, or lying as its accompanying file, is refused
// unopened, never waited for nor read without end.
TEST_F(SipoImportTest, AFifoOrADeviceIsNoSipoFile)
{
    // The check runs with something other than a regular file lying at the path of the payments
    // file. The call has to come back at all: opening a FIFO with nobody writing would block the
    // test.
    kvrtest::eachNotAFile(dir.filePath(QStringLiteral("ZA1.001")), [&] {
        EXPECT_EQ(import.Importuj(platby, platci, dir.filePath(QStringLiteral("ZA1.001"))), -1);
        EXPECT_TRUE(import.Chyba().contains(QStringLiteral(" není soubor, ale "))) << import.Chyba().toStdString();
    });
    const QString path = WriteLines(QStringLiteral("ZA1.001"), {GoodLine()});
    // The payments file itself is good this time, and the accompanying one is at fault. Its
    // failure is reported inside the message on the accompanying file, and an import that passed
    // over it would go without the check of count and period.
    kvrtest::eachNotAFile(dir.filePath(QStringLiteral("PZ1.001")), [&] {
        EXPECT_EQ(import.Importuj(platby, platci, path), -1);
        EXPECT_TRUE(import.Chyba().contains(QStringLiteral("nelze ji přečíst: Soubor %1 není soubor, ale ")
                                                .arg(dir.filePath(QStringLiteral("PZ1.001")))))
            << import.Chyba().toStdString();
    });
    EXPECT_EQ(Count(QStringLiteral("PrijatePlatby")), 0);
}

// Two stations import one file at once: the other one's store lands while this one reads the
// file. This one counts the document's payments again under the write lock, refuses in the
// clerk's words and stores nothing; the file's payments are in the archive once.
TEST_F(SipoImportTest, AFileStoredByAnotherStationWhileThisOneReadItIsRefusedAndStoredOnce)
{
    const QString path = WriteLines(QStringLiteral("ZA12345678.001"), {GoodLine(), GoodLine(QStringLiteral("200.00"))});
    import.setPocetDokladu(platby.PocetDokladuSIPO(cPrijatePlatbySipo::Doklad(path)));
    // A second connection to the same database file, which stands for the other station.
    kvrtest::OtherStation other(connection->FileName());
    bool stored = false;
    // The callback is used as the moment to act. Calls with a total of 0 come during reading, and
    // a stored count above 0 means storing has begun; the first call between the two is taken, and
    // the flag keeps the later ones from inserting again.
    const int count = import.Importuj(platby, platci, path, [&](int, int ulozeno, int celkem) {
        if (stored || celkem == 0 || ulozeno != 0)
            return;
        // The other station's import of the same file commits now.
        stored = true;
        // Hold runs the two inserts in a transaction left open until Commit. Both return an error
        // text, so an empty string means success. A failed ASSERT leaves just the callback, and
        // the checks after the import still run.
        ASSERT_EQ(other.Hold({QStringLiteral("INSERT INTO PrijatePlatby (Castka, Datum, Doklad, ImportSIPO) VALUES (100, "
                                             "'2026-03-15', 'SIPO001', 1)"),
                              QStringLiteral("INSERT INTO PrijatePlatby (Castka, Datum, Doklad, ImportSIPO) VALUES (200, "
                                             "'2026-03-15', 'SIPO001', 1)")}),
                  QString());
        ASSERT_EQ(other.Commit(), QString());
    });

    // Without this the test could pass its purpose by: if the callback had not reached the insert,
    // there would have been no other station.
    EXPECT_TRUE(stored);
    EXPECT_EQ(count, -1);
    EXPECT_TRUE(import.Odmitnut());
    EXPECT_TRUE(import.Chyba().startsWith(QStringLiteral("Soubor mezitím načetla jiná pracovní stanice"))) << import.Chyba().toStdString();
    // The two rows are those of the other station. This one expected 0 payments of the document,
    // found 2 and stored none, so the count is 2 and not 4.
    EXPECT_EQ(Count(QStringLiteral("PrijatePlatby"), QStringLiteral("Doklad='SIPO001'")), 2);
    EXPECT_EQ(platby.Count(), 0);
}

// Without the clerk's count the import takes the archive as it is when it starts.
TEST_F(SipoImportTest, AnImportCountsTheDocumentWhenItStartsWhenNotToldAndStoresAgainOnlyAsAsked)
{
    const QString path = WriteLines(QStringLiteral("ZA12345678.001"), {GoodLine()});
    // No setPocetDokladu was called here, so the import counts the document itself at the start,
    // finds 0 and stores the payment.
    ASSERT_EQ(import.Importuj(platby, platci, path), 1) << import.Chyba().toStdString();
    // The clerk saw the file stored once and chose to store it again.
    cPrijatePlatbySipo again;
    // The count given is the one the clerk was shown. It equals what the archive holds now, so the
    // import goes ahead; had another station added rows meanwhile, the numbers would differ and
    // the file would be refused.
    again.setPocetDokladu(1);
    EXPECT_EQ(again.Importuj(platby, platci, path), 1) << again.Chyba().toStdString();
    // The same payment is there twice. Repeats are dropped within one file, but a second import
    // asked for on purpose stores its payments again.
    EXPECT_EQ(Count(QStringLiteral("PrijatePlatby"), QStringLiteral("Doklad='SIPO001'")), 2);
}
