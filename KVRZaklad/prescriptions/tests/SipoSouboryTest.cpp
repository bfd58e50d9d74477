/*
 * Drives cSipoSoubory against a database and a temporary folder and compares the two text files it
 * writes byte for byte. Each test enters prescriptions through Predpis, runs a master or change
 * file from the settings in vstup, then reads the files, the work table and the prompts shown. The
 * work table SIPOZmenovySoubor carries the last report from one run to the next, so the order of
 * runs inside a test decides what the next change file is compared with. Questions get No unless a
 * Yes is queued first, which is how the refusing paths are reached.
 */
#include "KVRZaklad/passports/tests/PassportFixture.h"
#include "KVRZaklad/prescriptions/cSipoSoubory.h"
#include "platform/testsupport/TestFiles.h"
#include "platform/testsupport/TestHome.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace passporttest;

// GoogleTest finds PrintTo by argument-dependent lookup, so the overload has to stand in the
// namespace of QString, which these macros open when Qt is built with one. Without it a failed
// comparison would list the string as a container of single characters.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// GoogleTest builds a new object of this class for each test, so the folder, the settings and the
// unit counter start afresh and no test sees the files of another.
class SipoSouboryTest : public PassportTest {
protected:
    // The base SetUp has to run first: the updates below use its connection and the ids of its
    // persons.
    void SetUp() override
    {
        PassportTest::SetUp();
        // The members in order: KodOZ, CisOrg, TextDokladu, Soubor, Pruvodka, the date of the
        // accompanying file and Obdobi. An empty Obdobi makes a run take the newest period with
        // monthly prescriptions; the tests that need another one set it in a copy.
        vstup = {QStringLiteral("07"), QStringLiteral("123456"), QStringLiteral("Nájemné Lipová"), dir.filePath(QStringLiteral("ZM123456.TXT")),
                 dir.filePath(QStringLiteral("OP123456.TXT")), QDate(2024, 4, 5), QString()};
        // Both payers need a number of ten digits, or their prescriptions would stay out of the
        // files. The numbers also fix the order of lines: 1234567890 sorts before 9876540000.
        Execute(*connection, QStringLiteral("UPDATE Najemnici SET SIPO = '1234567890' WHERE ID = %1;").arg(ids.novak));
        Execute(*connection, QStringLiteral("UPDATE Najemnici SET SIPO = '9876540000' WHERE ID = %1;").arg(ids.dvorak));
    }

    // A prescription of the payer with items "KodSIPO amount", of a unit of its own unless one
    // is given.
    void Predpis(int najemnik, const char* obdobi, const QList<std::pair<QVariant, QVariant>>& polozky, int typ = 1,
                 int pasport = 0)
    {
        // A fresh unit for each call keeps a payer's second prescription of the same month from
        // counting as a unit prescribed twice, which the runs refuse. The first one is Byt 11,
        // clear of the low numbers of the fixture's own units. Tests about doubled units pass
        // pasport themselves.
        if (pasport == 0) {
            ++units;
            pasport = InsertPasport(*connection, 5, ids.patro11, kFlat, QStringLiteral("Byt %1").arg(units + 10), units + 10);
        }
        // TypPredpisu 1 is the monthly prescription that enters the files; the tests pass 3 for a
        // settlement result, which must stay out.
        const int id = InsertRow(*connection, QStringLiteral("Predpisy"),
                                 {{QStringLiteral("Pasport"), pasport}, {QStringLiteral("Obdobi"), QString::fromLatin1(obdobi)},
                                  {QStringLiteral("Najemnik"), najemnik}, {QStringLiteral("TypPredpisu"), typ}});
        // Items are numbered from 1 within their prescription. Code and amount are QVariant so
        // that a test can store Null in either one.
        int poradi = 0;
        for (const auto& [kod, castka] : polozky)
            InsertRow(*connection, QStringLiteral("PredpisyPolozky"),
                      {{QStringLiteral("Predpis"), id}, {QStringLiteral("Poradi"), ++poradi}, {QStringLiteral("Castka"), castka},
                       {QStringLiteral("KodSIPO"), kod}});
    }

    // The bytes of a file, shown one character per byte when a comparison fails.
    QString Read(const QString& path) const
    {
        QFile file(path);
        return QString::fromLatin1(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>"));
    }

    // The work table as "SpojCislo KodPopl Predpis Predpis_Old Update", in order.
    QStringList WorkTable() const
    {
        // The ID itself is left out of the text, so two snapshots are equal when the same rows
        // stand in the same order, even if a run has deleted and inserted them under new IDs.
        QStringList rows;
        // On an empty table Max gives Null, toInt turns it into 0 and the loop does not run, so
        // the result is an empty list.
        const int last = Scalar(*connection, QStringLiteral("SELECT Max(ID) FROM SIPOZmenovySoubor;")).toInt();
        for (int id = 1; id <= last; ++id) {
            // The & operator treats Null as an empty text, so a row that exists gives a non-null
            // value even with empty fields; a null result therefore means a gap in the IDs and is
            // skipped. Nz shows a missing earlier amount as "-", to tell it from 0.
            const QVariant row = Scalar(*connection, QStringLiteral("SELECT SpojCislo & ' ' & KodPopl & ' ' & Predpis & ' ' & "
                                                                    "Nz(Predpis_Old, '-') & ' ' & [Update] FROM SIPOZmenovySoubor "
                                                                    "WHERE ID = %1;").arg(id));
            if (!row.isNull())
                rows << row.toString();
        }
        return rows;
    }

    // A static constexpr member needs no object and can serve as an argument of InsertPasport in
    // the fixture's helpers.
    static constexpr int kFlat = 2;   // the passport type of a flat, as Byt 1 is

    // The next question is answered Yes.
    static void Ano() { kvrtest::prompt().answer(prompt::Answer::Yes); }

    // The folder and what is in it are removed when the fixture object is destroyed, so files left
    // by a failing test do not stay behind.
    QTemporaryDir dir;
    // The settings of an ordinary run. Tests that need a deviating field mostly copy them, so that
    // later runs in the same test still have the good ones.
    cSipoSoubory::Vstup vstup;
    // Count of the units Predpis has made; it gives each one its own name and number.
    int units = 0;
};

// windows-1250 bytes of a UTF-8 literal line and CR LF, one character per byte.
QString Cp1250(const char* utf8)
{
    // The result is compared with what Read returns, so it goes through bytes and back through
    // Latin-1: a byte such as 0x9A becomes the character U+009A on both sides.
    QByteArray out;
    for (const QChar ch : QString::fromUtf8(utf8))
    {
        // š and ž are the reason for the table: they are not in Latin-1, so toLatin1 would give a
        // zero byte. A new expected text with another such letter, for example ř or č, needs its
        // byte added here, or the comparison fails on the zero.
        static const QHash<QChar, char> czech{{u'á', char(0xE1)}, {u'é', char(0xE9)}, {u'í', char(0xED)}, {u'š', char(0x9A)},
                                              {u'ž', char(0x9E)}};
        out += czech.value(ch, ch.toLatin1());
    }
    return QString::fromLatin1(out + "\r\n");
}

// The functions called here are static and work on their arguments alone, so the layout is pinned
// down without a run. The later tests rely on the same widths: 2 + 6 + 1 + 10 + 6 + 9 + 9 + 9 + 18
// = 70 characters in a data line.
TEST_F(SipoSouboryTest, FieldsOfTheFixedLayout)
{
    using C = vb::Currency;
    // Raw currency counts ten-thousandths: 12345000 is 1234.50. The text is nine characters wide,
    // right-aligned, with a decimal point and two places. 12345 is 1.2345 and gives 1.23, while
    // -12355 is -1.2355 and gives -1.24. The largest amount here, 999999.99, fills the field. No
    // amount gives nine blanks, which differs from 0.00.
    const struct {
        std::optional<C> amount;
        const char* text;
    } amounts[] = {{C::fromRaw(12345000), "  1234.50"}, {C(), "     0.00"}, {C::fromRaw(-125000), "   -12.50"},
                   {C::fromRaw(9999999900), "999999.99"}, {C::fromRaw(12345), "     1.23"}, {C::fromRaw(-12355), "    -1.24"},
                   {std::nullopt, "         "}};
    for (const auto& c : amounts)
        EXPECT_EQ(cSipoSoubory::Castka(c.amount), QString::fromLatin1(c.text)) << c.text;
    // The database keeps a period as year and month so that texts sort by time; the file wants
    // month and year, so 202403 becomes 032024. An empty period stays empty instead of turning
    // into a wrong month.
    EXPECT_EQ(cSipoSoubory::ObdobiSouboru(QStringLiteral("202403")), QStringLiteral("032024"));
    EXPECT_EQ(cSipoSoubory::ObdobiSouboru(QString()), QString());

    // The name is the prefix, the organisation number and .TXT, put into the configured folder;
    // the second argument is the base folder and plays no part when the first is absolute.
    EXPECT_EQ(cSipoSoubory::VychoziCesta(QStringLiteral("/data/sipo"), QStringLiteral("/opt/kvr"), QStringLiteral("ZM"), QStringLiteral("123456")),
              QStringLiteral("/data/sipo/ZM123456.TXT"));
    // A trailing slash in the setting must not give a double one.
    EXPECT_EQ(cSipoSoubory::VychoziCesta(QStringLiteral("/data/sipo/"), QStringLiteral("/opt/kvr"), QStringLiteral("OP"), QStringLiteral("1")),
              QStringLiteral("/data/sipo/OP1.TXT"));
    // With no folder set, the file goes straight into the base folder.
    EXPECT_EQ(cSipoSoubory::VychoziCesta(QString(), QStringLiteral("/opt/kvr"), QStringLiteral("ZM"), QStringLiteral("123456")),
              QStringLiteral("/opt/kvr/ZM123456.TXT"));
    // A relative folder is taken from the base folder, not from the current directory of the
    // process.
    EXPECT_EQ(cSipoSoubory::VychoziCesta(QStringLiteral("SIPO"), QStringLiteral("/opt/kvr"), QStringLiteral("ZM"), QStringLiteral("1")),
              QStringLiteral("/opt/kvr/SIPO/ZM1.TXT"));
    // The number becomes part of a file name, so one with a separator, a colon or dots, as well as
    // an empty one, gives an empty path instead of a file somewhere else.
    for (const char* steering : {"../x", "a/b", "a\\b", "..", "a:b", ""})
        EXPECT_EQ(cSipoSoubory::VychoziCesta(QStringLiteral("/data"), QStringLiteral("/opt"), QStringLiteral("ZM"), QString::fromLatin1(steering)),
                  QString()) << steering;

    // The text field takes 18 characters: "Text delší než osm" is exactly that many and the rest
    // is cut off. The short numbers 42, 12 and 7 show the right alignment in their fields.
    cSipoSoubory::Vstup kratky = vstup;
    kratky.TextDokladu = QStringLiteral("Text delší než osmnáct znaků");
    // The organisation number in the line comes from the record, 12, and not from the settings,
    // which say 123456; KodOZ and the text do come from the settings. The digit after the period
    // is the kind of file, 1 for a master file and 2 for a change file.
    EXPECT_EQ(QString::fromLatin1(cSipoSoubory::Zaznam(kratky, QStringLiteral("202403"), 2,
                                   {QStringLiteral("42"), QStringLiteral("12"), QStringLiteral("7"), C::fromRaw(-125000), C(), {}})),
              Cp1250("070320242        42    12        7   -12.50     0.00Text delší než osm"));
    // The accompanying file is one line: organisation number (6), period (6), number of data lines
    // right-aligned in 8, and the date as day, month and year. An empty period leaves six blanks,
    // so the count and the date keep their places.
    EXPECT_EQ(QString::fromLatin1(cSipoSoubory::Pruvodka(vstup, QString(), 0)), Cp1250("123456             0" "05042024"));
}

// Goes through one full cycle: a master file for March, the change file for April, then the same
// change file again. The vstup member itself is altered on the way, so the April runs carry
// another text.
TEST_F(SipoSouboryTest, MasterFileThenChangeFilesByteForByte)
{
    Predpis(ids.novak, "202402", {{QStringLiteral("111"), 900}});   // an older period: not reported
    Predpis(ids.novak, "202403", {{QStringLiteral("111"), 1000}, {QStringLiteral("113"), 234.5}, {QStringLiteral("111"), 50}});
    Predpis(ids.novak, "202403", {{QStringLiteral("111"), 0.5}, {QVariant(), 99}});   // same payer again; an item without a code
    Predpis(ids.dvorak, "202403", {{QStringLiteral("111"), 800}});
    Predpis(ids.dvorak, "202403", {{QStringLiteral("111"), 5000}}, 3);   // a settlement result never enters
    // With Obdobi empty the run picks 202403 over 202402 and returns the period it used.
    ASSERT_EQ(cSipoSoubory(connection).VytvoritCelyKmen(vstup), std::optional<QString>(QStringLiteral("202403")));
    // Amounts are summed per payer number and code over the prescriptions: 1000 + 50 + 0.50 =
    // 1050.50 for code 111. The item of 99 without a code and the settlement of 5000 are in no
    // sum. A master line leaves the earlier amount blank.
    EXPECT_EQ(Read(vstup.Soubor), Cp1250("0703202411234567890123456      111  1050.50         Nájemné Lipová    ")
                                      + Cp1250("0703202411234567890123456      113   234.50         Nájemné Lipová    ")
                                      + Cp1250("0703202419876540000123456      111   800.00         Nájemné Lipová    "));
    EXPECT_EQ(Read(vstup.Pruvodka), Cp1250("123456032024       305042024"));

    // April: Novák's 113 rises, Dvořák left, a new payer with a SIPO number comes.
    const int svoboda = InsertRow(*connection, QStringLiteral("Najemnici"),
                                  {{QStringLiteral("TypPoplatnika"), 1}, {QStringLiteral("Prijmeni"), QStringLiteral("Svoboda")},
                                   {QStringLiteral("SIPO"), QStringLiteral("5500000000")}});
    Predpis(ids.novak, "202404", {{QStringLiteral("111"), 1050.5}, {QStringLiteral("113"), 300}});
    Predpis(svoboda, "202404", {{QStringLiteral("120"), 75}});
    vstup.TextDokladu = QStringLiteral("Duben");
    Ano();   // Dvořák's collection ends, the files are replaced
    ASSERT_TRUE(cSipoSoubory(connection).VytvoritZmenovySoubor(vstup).has_value());
    // The first amount is the new one, the second the one last reported. An unchanged payment is
    // listed too, with both equal. A new payment has a blank earlier amount, an ended one has 0.00
    // and the old 800.00. Lines go by payer number and then by code, so the ended payment stands
    // where its number sorts.
    const QString duben = Cp1250("0704202421234567890123456      111  1050.50  1050.50Duben             ")
                          + Cp1250("0704202421234567890123456      113   300.00   234.50Duben             ")
                          + Cp1250("0704202425500000000123456      120    75.00         Duben             ")
                          + Cp1250("0704202429876540000123456      111     0.00   800.00Duben             ");
    EXPECT_EQ(Read(vstup.Soubor), duben);
    EXPECT_EQ(Read(vstup.Pruvodka), Cp1250("123456042024       405042024"));

    // The same period again is the same file, made against the master file once more.
    Ano();
    // Were the second run compared with the April report, code 113 would read 300.00 and 300.00
    // and the ended payment would be missing. The equal file shows that the March amounts are
    // still at hand.
    ASSERT_TRUE(cSipoSoubory(connection).VytvoritZmenovySoubor(vstup).has_value());
    EXPECT_EQ(Read(vstup.Soubor), duben);
    EXPECT_EQ(Read(vstup.Pruvodka), Cp1250("123456042024       405042024"));
}

// The file is filled with foreign content beforehand, so an unwanted write shows even when the run
// fails afterwards.
TEST_F(SipoSouboryTest, WithoutMonthlyPrescriptionsOrWithOneFileForBothNothingIsWritten)
{
    kvrtest::writeFile(vstup.Soubor, QByteArray(500, 'x'));
    EXPECT_FALSE(cSipoSoubory(connection).VytvoritCelyKmen(vstup).has_value());
    EXPECT_FALSE(cSipoSoubory(connection).VytvoritZmenovySoubor(vstup).has_value());
    EXPECT_EQ(Read(vstup.Soubor), QString(500, u'x'));
    EXPECT_FALSE(QFile::exists(vstup.Pruvodka));

    Predpis(ids.novak, "202403", {{QStringLiteral("111"), 1000}});
    // Both paths lead to the same file, so the accompanying line would overwrite the data.
    // Prescriptions exist by now, so the missing period cannot be the cause of this refusal.
    cSipoSoubory::Vstup jeden = vstup;
    jeden.Pruvodka = vstup.Soubor;
    EXPECT_FALSE(cSipoSoubory(connection).VytvoritCelyKmen(jeden).has_value());
    EXPECT_EQ(Read(vstup.Soubor), QString(500, u'x'));
    // The work table is still empty: a refused run must not count as a report to the Post.
    EXPECT_EQ(Scalar(*connection, QStringLiteral("SELECT Count(*) FROM SIPOZmenovySoubor;")).toInt(), 0);
}

TEST_F(SipoSouboryTest, AFailedRunLeavesTheBaselineAndTheFiles)
{
    // Sets a valid baseline first. The later refusals are then measured against real contents of
    // both files and of the work table.
    Predpis(ids.novak, "202403", {{QStringLiteral("111"), 1000}});
    ASSERT_TRUE(cSipoSoubory(connection).VytvoritCelyKmen(vstup).has_value());
    const QString data = Read(vstup.Soubor);
    const QString pruvodka = Read(vstup.Pruvodka);
    const QStringList baseline = WorkTable();
    // April prescribes code 113 where March had 111, so the change file would differ from the
    // baseline and a half-done run could not go unnoticed.
    Predpis(ids.novak, "202404", {{QStringLiteral("113"), 10}});

    // The accompanying file cannot be written: a folder that does not exist.
    cSipoSoubory::Vstup spatny = vstup;
    spatny.Pruvodka = dir.filePath(QStringLiteral("chybi/OP123456.TXT"));
    // The run would end code 111 and replace a file, so it asks. The Yes takes it past the
    // question to the point where writing fails.
    Ano();
    EXPECT_FALSE(cSipoSoubory(connection).VytvoritZmenovySoubor(spatny).has_value());
    // Table and files have to move together. If the table alone went on to April, the next change
    // file would be compared with amounts the Post was never sent.
    EXPECT_EQ(WorkTable(), baseline);
    EXPECT_EQ(Read(vstup.Soubor), data);
    EXPECT_EQ(Read(vstup.Pruvodka), pruvodka);
    // The listing contains the two known files and nothing else, so the failed run has left no
    // temporary file in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{QStringLiteral("OP123456.TXT"), QStringLiteral("ZM123456.TXT")}));

    // A value too wide for its field refuses the whole run.
    Predpis(ids.dvorak, "202404", {{QStringLiteral("111"), 1000000}});
    // 1000000.00 takes ten characters and the amount field has nine. Cutting it or letting it push
    // the rest along would shift what follows in the line.
    EXPECT_FALSE(cSipoSoubory(connection).VytvoritZmenovySoubor(vstup).has_value());
    EXPECT_EQ(WorkTable(), baseline);
    EXPECT_EQ(Read(vstup.Soubor), data);
    cSipoSoubory::Vstup dlouhe = vstup;
    // Seven digits do not fit the field of six.
    dlouhe.CisOrg = QStringLiteral("1234567");
    EXPECT_FALSE(cSipoSoubory(connection).VytvoritCelyKmen(dlouhe).has_value());
    EXPECT_EQ(WorkTable(), baseline);
}

// The change file is of the period the clerk chose; what the period no longer prescribes is
// named before anything is written.
TEST_F(SipoSouboryTest, TheChangeFileIsOfTheChosenPeriodAndNamesWhatWouldEnd)
{
    // March has two payers, April is prescribed for one of them. Without a chosen period the runs
    // take April, although it is only partly made.
    Predpis(ids.novak, "202403", {{QStringLiteral("111"), 1000}});
    Predpis(ids.dvorak, "202403", {{QStringLiteral("111"), 800}});
    ASSERT_TRUE(cSipoSoubory(connection).VytvoritCelyKmen(vstup).has_value());
    // The next month made for one unit only.
    Predpis(ids.novak, "202404", {{QStringLiteral("111"), 1000}});
    const cSipoSoubory soubory(connection);
    // The newest period comes first, and each one is listed once even with several prescriptions.
    EXPECT_EQ(soubory.ObdobiPredpisu(), (QStringList{QStringLiteral("202404"), QStringLiteral("202403")}));

    // Konci lists what the last report has and the period does not prescribe, and writes nothing.
    // The amounts in these texts have a decimal comma and a no-break space before the currency,
    // unlike the ones in the file.
    EXPECT_EQ(soubory.Konci(vstup),
              std::optional<QStringList>(QStringList{QStringLiteral("Plátce Dvořák Petr (spojovací číslo 9876540000), kód 111, 800,00\u00A0Kč")}));
    cSipoSoubory::Vstup brezen = vstup;
    brezen.Obdobi = QStringLiteral("202403");
    // An empty list means that nothing would end; a period that cannot be judged gives no list at
    // all, as checked below. Callers have to tell the two apart.
    EXPECT_EQ(soubory.Konci(brezen), std::optional<QStringList>(QStringList()));
    Ano();   // the files are replaced
    ASSERT_EQ(soubory.VytvoritZmenovySoubor(brezen), std::optional<QString>(QStringLiteral("202403")));
    // A change file for the month of the master file is compared with that master file, so both
    // amounts are equal and nothing is new or ended.
    EXPECT_EQ(Read(vstup.Soubor), Cp1250("0703202421234567890123456      111  1000.00  1000.00Nájemné Lipová    ")
                                      + Cp1250("0703202429876540000123456      111   800.00   800.00Nájemné Lipová    "));

    // A period nothing was prescribed for is refused, nothing written.
    cSipoSoubory::Vstup prazdne = vstup;
    prazdne.Obdobi = QStringLiteral("202405");
    EXPECT_FALSE(soubory.VytvoritZmenovySoubor(prazdne).has_value());
    // If a period without prescriptions were accepted, each payment of the last report would look
    // ended.
    EXPECT_FALSE(soubory.Konci(prazdne).has_value());
    // The accompanying file is still the one of the March run, with its count of 2.
    EXPECT_EQ(Read(vstup.Pruvodka), Cp1250("123456032024       205042024"));
}

// Every number the Post reads by its position is of its own form, or the run stops naming the
// payer or the setting, and writes nothing.
TEST_F(SipoSouboryTest, EveryNumberIsWellFormedOrTheRunStopsNamingIt)
{
    Predpis(ids.novak, "202403", {{QStringLiteral("111"), 1000}});
    Predpis(ids.dvorak, "202403", {{QStringLiteral("111"), 800}});
    // A number of nine digits with a blank before or after is ten characters long and still
    // refused, so length alone is not enough and nothing is trimmed. The two succeeding cases
    // stand last, the one with fewer payers first, so the second leaves out no payer the first
    // reported.
    const struct {
        const char* sipo;     // Dvořák's SIPO number
        const char* kodOZ;
        const char* cisOrg;
        const char* named;    // in the message; empty: the run succeeds
    } cases[] = {
        {"12345", "07", "123456", "Plátce Dvořák Petr (spojovací číslo 12345): spojovací číslo nemá deset číslic."},
        {"ABC1234567", "07", "123456", "(spojovací číslo ABC1234567): spojovací číslo nemá deset číslic."},
        {" 400000721", "07", "123456", "(spojovací číslo  400000721)"},
        {"400000721 ", "07", "123456", "(spojovací číslo 400000721 )"},
        {"9876540000", "07", "AB12", "Číslo organizace \"AB12\" v nastavení SIPO (Možnosti) musí být číslo nejvýše o 6 číslicích."},
        {"9876540000", "07", "1234567", "Číslo organizace \"1234567\""},
        {"9876540000", "123", "123456", "Odštěpný závod \"123\" v nastavení SIPO (Možnosti) musí být kód o dvou číslicích."},
        {"9876540000", "7", "123456", "Odštěpný závod \"7\""},
        {"9876540000", "", "123456", "Odštěpný závod \"\""},
        {"   ", "07", "123456", ""},   // blanks are no number: Dvořák does not pay through SIPO
        {"9876540000", "07", "1", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sipo + std::string(" / ") + c.kodOZ + " / " + c.cisOrg);
        // The files of the previous case have to go, or the check that a file exists would see the
        // old one. It also keeps a question about replacing them from coming up.
        QFile::remove(vstup.Soubor);
        QFile::remove(vstup.Pruvodka);
        Execute(*connection, QStringLiteral("UPDATE Najemnici SET SIPO = '%1' WHERE ID = %2;").arg(QString::fromLatin1(c.sipo)).arg(ids.dvorak));
        cSipoSoubory::Vstup v = vstup;
        v.KodOZ = QString::fromLatin1(c.kodOZ);
        v.CisOrg = QString::fromLatin1(c.cisOrg);
        // Clears the texts of the previous case, so that the count of one below belongs to this
        // run.
        kvrtest::prompt().clear();
        const bool written = cSipoSoubory(connection).VytvoritCelyKmen(v).has_value();
        EXPECT_EQ(written, *c.named == 0);
        EXPECT_EQ(QFile::exists(vstup.Soubor), written);
        if (*c.named) {
            ASSERT_EQ(kvrtest::prompt().texts().size(), 1);
            EXPECT_TRUE(kvrtest::prompt().texts().front().contains(QString::fromUtf8(c.named))) << kvrtest::prompt().texts().front().toStdString();
        } else {
            // A line is 70 characters and CR LF, 72 bytes. With a blank number only novak's line
            // remains, 72 bytes; otherwise there are two lines, 144 bytes.
            EXPECT_EQ(Read(vstup.Soubor).size(), 72 * (QByteArray(c.sipo).trimmed().isEmpty() ? 1 : 2));
        }
    }
}

// The fixed layout stays fixed: a text the code page lacks is refused naming its character.
TEST_F(SipoSouboryTest, ATextOutsideTheCodePageIsRefusedNamingItsCharacter)
{
    // The emoji is a surrogate pair in QString and has to be named whole, not by one half. Control
    // characters are named by code point because they would be invisible in a message. Of "\r\n"
    // the first one is named. The dash is in windows-1250 although it is not in Latin-1, so it
    // passes, and an empty text is allowed too.
    const struct {
        const char* text;
        const char* named;   // empty: the text goes into the file
    } cases[] = {{"Nájemné 🏠", "\"🏠\""}, {"Nájemné Søndergaard", "\"ø\""}, {"Nájemné\tLipová", "\"U+0009\""},
                 {"Řádek\r\n", "\"U+000D\""}, {"Nájemné – Lipová", ""}, {"Nájemné Lipová ěščřžýáíéůú", ""}, {"", ""}};
    Predpis(ids.novak, "202403", {{QStringLiteral("111"), 1000}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString chyba = cSipoSoubory::ChybaTextu(QString::fromUtf8(c.text));
        EXPECT_EQ(chyba.isEmpty(), *c.named == 0) << chyba.toStdString();
        // For the accepted texts named is empty and contains is true for any string; the check
        // above is the one that decides there.
        EXPECT_TRUE(chyba.contains(QString::fromUtf8(c.named)));
        cSipoSoubory::Vstup v = vstup;
        v.TextDokladu = QString::fromUtf8(c.text);
        QFile::remove(vstup.Soubor);
        QFile::remove(vstup.Pruvodka);
        // The same rule has to hold in the run itself, not just in ChybaTextu, since the text can
        // reach it without that call.
        const bool written = cSipoSoubory(connection).VytvoritCelyKmen(v).has_value();
        EXPECT_EQ(written, *c.named == 0);
        if (!written)
            continue;
        // Without CR LF each line is 70 bytes whatever the text: a longer one is cut at 18 and a
        // shorter or empty one filled with blanks. Text written as UTF-8 would make the line
        // longer, because its accented letters take two bytes.
        for (const QString& line : Read(vstup.Soubor).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            EXPECT_EQ(line.size(), 70);
    }
}

// After a change of the organisation number no change file mixes the two numbers; the
// renumbering brings the last report over to the new one.
TEST_F(SipoSouboryTest, AChangedOrganisationNumberWaitsForTheRenumberingOrANewMasterFile)
{
    Predpis(ids.novak, "202403", {{QStringLiteral("111"), 1000}, {QStringLiteral("113"), 50}});
    Predpis(ids.dvorak, "202403", {{QStringLiteral("111"), 800}});
    ASSERT_TRUE(cSipoSoubory(connection).VytvoritCelyKmen(vstup).has_value());
    const QString data = Read(vstup.Soubor);
    // Only the number in the settings differs; the work table still has its rows under 123456.
    cSipoSoubory::Vstup nove = vstup;
    nove.CisOrg = QStringLiteral("654321");
    kvrtest::prompt().clear();
    EXPECT_FALSE(cSipoSoubory(connection).VytvoritZmenovySoubor(nove).has_value());
    // A single text was shown, the refusal. The run stops before it gets to asking about the
    // files.
    ASSERT_EQ(kvrtest::prompt().texts().size(), 1);
    EXPECT_TRUE(kvrtest::prompt().texts().front().contains(
        QStringLiteral("Poslední hlášení poště je vedeno pod číslem organizace 123456, v nastavení je nyní číslo 654321.")));
    EXPECT_EQ(Read(vstup.Soubor), data);

    // An old number the report does not carry changes nothing.
    EXPECT_FALSE(cSipoSoubory(connection).Precislovat(QStringLiteral("111111"), QStringLiteral("654321")).has_value());
    // The new number has to meet the same form as the one in the settings, digits only; otherwise
    // the report would be moved to a number that no later run accepts.
    EXPECT_FALSE(cSipoSoubory(connection).Precislovat(QStringLiteral("123456"), QStringLiteral("65A321")).has_value());
    // The result is the number of rows brought over: codes 111 and 113 of one payer and 111 of the
    // other.
    EXPECT_EQ(cSipoSoubory(connection).Precislovat(QStringLiteral("123456"), QStringLiteral("654321")), std::optional<int>(3));
    // The former number stays in Org_Old, so a row still tells which number it was reported under.
    EXPECT_EQ(Scalar(*connection, QStringLiteral("SELECT Count(*) FROM SIPOZmenovySoubor WHERE CisOrg = '654321' AND Org_Old = '123456'")).toInt(), 3);
    Ano();
    ASSERT_TRUE(cSipoSoubory(connection).VytvoritZmenovySoubor(nove).has_value());
    // The organisation number starts at position 19, after 2 + 6 + 1 + 10 characters, and is 6
    // long. The accompanying file starts with it.
    for (const QString& line : Read(vstup.Soubor).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        EXPECT_EQ(line.mid(19, 6), QStringLiteral("654321")) << line.toStdString();
    EXPECT_TRUE(Read(vstup.Pruvodka).startsWith(QStringLiteral("654321")));
}

// What the Post would read wrongly is named before the file goes: amounts at or below zero and
// a number two persons carry.
TEST_F(SipoSouboryTest, NegativeAndZeroAmountsAndASharedNumberAreNamed)
{
    // One payer has an ordinary, a negative and a zero amount, so the notes have to single out the
    // items and not the payer as a whole.
    Predpis(ids.novak, "202403", {{QStringLiteral("111"), 1000}, {QStringLiteral("113"), -225}, {QStringLiteral("114"), 0}});
    // A second person with the same number, prescribed in the same month. The file cannot tell the
    // two apart: its line for code 111 would hold 1500.00.
    const int druha = InsertRow(*connection, QStringLiteral("Najemnici"),
                                {{QStringLiteral("TypPoplatnika"), 1}, {QStringLiteral("Prijmeni"), QStringLiteral("Nováková")},
                                 {QStringLiteral("Jmeno"), QStringLiteral("Eva")}, {QStringLiteral("SIPO"), QStringLiteral("1234567890")}});
    Predpis(druha, "202403", {{QStringLiteral("111"), 500}});
    const QStringList notes = cSipoSoubory(connection).Upozorneni(vstup);
    // The notes on amounts come first and the one on the shared number after them. Upozorneni
    // returns texts and leaves the decision to the caller.
    ASSERT_EQ(notes.size(), 3) << notes.join(u'|').toStdString();
    EXPECT_TRUE(notes[0].contains(QStringLiteral("kód 113: částka -225,00\u00A0Kč – pošta zápornou částku nevybírá.")));
    EXPECT_TRUE(notes[1].contains(QStringLiteral("kód 114: částka 0,00\u00A0Kč – pošta ji čte jako ukončení inkasa.")));
    EXPECT_TRUE(notes[2].startsWith(QStringLiteral("Spojovací číslo 1234567890 nesou osoby ")));
    EXPECT_TRUE(notes[2].contains(QStringLiteral("Nováková Eva"))) << notes[2].toStdString();
    // Payers without such a case are not named.
    Execute(*connection, QStringLiteral("UPDATE Najemnici SET SIPO = '1111111111' WHERE ID = %1;").arg(druha));
    // With the number changed and the two items deleted, both causes are gone and the list must be
    // empty, not merely shorter.
    Execute(*connection, QStringLiteral("DELETE FROM PredpisyPolozky WHERE KodSIPO IN ('113', '114');"));
    EXPECT_EQ(cSipoSoubory(connection).Upozorneni(vstup), QStringList());
}

// A change file made a second time for its period is the same file, corrected: made against the
// report it was first made against, and asked about first.
TEST_F(SipoSouboryTest, AChangeFileMadeAgainForItsPeriodIsTheSameFileCorrected)
{
    // March as the baseline: one payer with a single code and one with two, so that an ending
    // payer gives two lines.
    Predpis(ids.novak, "202403", {{QStringLiteral("111"), 4528}});
    Predpis(ids.dvorak, "202403", {{QStringLiteral("111"), 800}, {QStringLiteral("113"), 100}});
    ASSERT_TRUE(cSipoSoubory(connection).VytvoritCelyKmen(vstup).has_value());
    // April: Novák's raise, Dvořák leaves, Svoboda comes.
    const int svoboda = InsertRow(*connection, QStringLiteral("Najemnici"),
                                  {{QStringLiteral("TypPoplatnika"), 1}, {QStringLiteral("Prijmeni"), QStringLiteral("Svoboda")},
                                   {QStringLiteral("SIPO"), QStringLiteral("5500000000")}});
    Predpis(ids.novak, "202404", {{QStringLiteral("111"), 4628}});
    Predpis(svoboda, "202404", {{QStringLiteral("120"), 75}});
    Ano();
    ASSERT_TRUE(cSipoSoubory(connection).VytvoritZmenovySoubor(vstup).has_value());
    // A snapshot after the first April run. The rerun has to end in this very state, whether it is
    // answered No or Yes.
    const QStringList table = WorkTable();
    // The April file with a text of choice, as the two versions differ in nothing else. The text
    // is padded as QString, by characters; padding the UTF-8 bytes would come out short, since á
    // and é take two bytes each.
    const auto duben = [](const char* text) {
        const QString t = QString::fromUtf8(text).leftJustified(18);
        return Cp1250(("0704202421234567890123456      111  4628.00  4528.00" + t).toUtf8().constData())
               + Cp1250(("0704202425500000000123456      120    75.00         " + t).toUtf8().constData())
               + Cp1250(("0704202429876540000123456      111     0.00   800.00" + t).toUtf8().constData())
               + Cp1250(("0704202429876540000123456      113     0.00   100.00" + t).toUtf8().constData());
    };
    ASSERT_EQ(Read(vstup.Soubor), duben("Nájemné Lipová"));

    // Asked, the default No: nothing is touched.
    kvrtest::prompt().clear();
    cSipoSoubory::Vstup opraveny = vstup;
    opraveny.TextDokladu = QStringLiteral("Nájemné duben");
    EXPECT_FALSE(cSipoSoubory(connection).VytvoritZmenovySoubor(opraveny).has_value());
    // One question covers the repeated file, the ending payments and the files to be replaced; the
    // clerk is not asked three times.
    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
    const QString question = kvrtest::prompt().shown().front().text;
    EXPECT_EQ(kvrtest::prompt().shown().front().buttons, prompt::Buttons::YesNo);
    EXPECT_TRUE(question.contains(QStringLiteral("Změnový soubor za období 04/2024 už byl vytvořen."))) << question.toStdString();
    EXPECT_TRUE(question.contains(QStringLiteral("Plátce Dvořák Petr (spojovací číslo 9876540000), kód 113, 100,00\u00A0Kč")));
    EXPECT_TRUE(question.contains(QStringLiteral("ZM123456.TXT a %1 už existují a budou nahrazeny.")
                                      .arg(QDir::toNativeSeparators(vstup.Pruvodka))))
        << question.toStdString();
    EXPECT_EQ(Read(vstup.Soubor), duben("Nájemné Lipová"));
    EXPECT_EQ(WorkTable(), table);

    // Yes: the ends, the raise and the newcomer as the first time, in the corrected text.
    Ano();
    ASSERT_TRUE(cSipoSoubory(connection).VytvoritZmenovySoubor(opraveny).has_value());
    EXPECT_EQ(Read(vstup.Soubor), duben("Nájemné duben"));
    EXPECT_EQ(Read(vstup.Pruvodka), Cp1250("123456042024       405042024"));
    // The correction has not moved the report on: the rows hold the same amounts and the same
    // earlier amounts as after the first April run.
    EXPECT_EQ(WorkTable(), table);

    // The next month compares with April's report.
    Predpis(ids.novak, "202405", {{QStringLiteral("111"), 4628}});
    Predpis(svoboda, "202405", {{QStringLiteral("120"), 75}});
    Ano();
    ASSERT_TRUE(cSipoSoubory(connection).VytvoritZmenovySoubor(vstup).has_value());
    // Now April's amounts are the earlier ones, 4628.00 and 75.00. The payments ended in April are
    // not repeated: an end is reported once.
    EXPECT_EQ(Read(vstup.Soubor), Cp1250("0705202421234567890123456      111  4628.00  4628.00Nájemné Lipová    ")
                                      + Cp1250("0705202425500000000123456      120    75.00    75.00Nájemné Lipová    "));
}

// A master file of a month prescribed for some payers only asks before it drops the others; a
// file of no line is refused.
TEST_F(SipoSouboryTest, AMasterFileOfAPartialMonthAsksAndAnEmptyOneIsRefused)
{
    Predpis(ids.novak, "202403", {{QStringLiteral("111"), 1000}});
    Predpis(ids.dvorak, "202403", {{QStringLiteral("111"), 800}});
    ASSERT_TRUE(cSipoSoubory(connection).VytvoritCelyKmen(vstup).has_value());
    const QString data = Read(vstup.Soubor);
    const QStringList table = WorkTable();
    Predpis(ids.novak, "202404", {{QStringLiteral("111"), 1000}});
    // With both files gone there is nothing to replace, so the one question that follows can only
    // be about the payment left out.
    QFile::remove(vstup.Soubor);
    QFile::remove(vstup.Pruvodka);
    kvrtest::prompt().clear();
    EXPECT_FALSE(cSipoSoubory(connection).VytvoritCelyKmen(vstup).has_value());
    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
    const QString question = kvrtest::prompt().shown().front().text;
    EXPECT_EQ(kvrtest::prompt().shown().front().title, QStringLiteral("Kmenový soubor SIPO"));
    // A master file has no line for an end, it simply omits the payment. The question is therefore
    // the one place where the clerk learns of it, with the count in brackets and each payment on
    // its own line.
    EXPECT_TRUE(question.contains(QStringLiteral("Za období 04/2024 nejsou předepsány tyto platby, které pošta podle posledního "
                                                 "hlášení vybírá (1):\r\nPlátce Dvořák Petr (spojovací číslo 9876540000), kód 111, "
                                                 "800,00\u00A0Kč\r\nKmenový soubor je poště neuvede a pošta je přestane vybírat.")))
        << question.toStdString();
    EXPECT_FALSE(QFile::exists(vstup.Soubor));
    EXPECT_EQ(WorkTable(), table);
    Ano();
    ASSERT_TRUE(cSipoSoubory(connection).VytvoritCelyKmen(vstup).has_value());
    // One line is left, with kind 1 and a blank earlier amount, as in a first master file.
    EXPECT_EQ(Read(vstup.Soubor), Cp1250("0704202411234567890123456      111  1000.00         Nájemné Lipová    "));

    // A month whose prescriptions carry no SIPO payer: refused, nothing touched.
    const QString april = Read(vstup.Soubor);
    const QStringList aprilTable = WorkTable();
    const int bezCisla = InsertRow(*connection, QStringLiteral("Najemnici"),
                                   {{QStringLiteral("TypPoplatnika"), 1}, {QStringLiteral("Prijmeni"), QStringLiteral("Bez čísla")}});
    // May has prescriptions and is thus the newest period, but no item can go out: one payer has
    // no number, and the other's item has no code.
    Predpis(bezCisla, "202405", {{QStringLiteral("111"), 1000}});
    Predpis(ids.novak, "202405", {{QVariant(), 1000}});
    for (const bool kmen : {true, false}) {
        kvrtest::prompt().clear();
        const cSipoSoubory soubory(connection);
        EXPECT_FALSE((kmen ? soubory.VytvoritCelyKmen(vstup) : soubory.VytvoritZmenovySoubor(vstup)).has_value());
        ASSERT_EQ(kvrtest::prompt().texts().size(), 1) << kmen;
        // The text is checked for the master file only. A change file would not be empty here, as
        // it would report the end of novak's April payment.
        if (kmen) {
            EXPECT_TRUE(kvrtest::prompt().texts().front().contains(
                QStringLiteral("Za období 05/2024 nemá žádný plátce se spojovacím číslem předepsanou platbu s kódem SIPO: soubor by "
                               "byl prázdný.")))
                << kvrtest::prompt().texts().front().toStdString();
        }
        EXPECT_EQ(Read(vstup.Soubor), april);
        EXPECT_EQ(WorkTable(), aprilTable);
    }
    // A change file of no line at all: nothing reported and nothing prescribed.
    Execute(*connection, QStringLiteral("DELETE FROM SIPOZmenovySoubor;"));
    kvrtest::prompt().clear();
    EXPECT_FALSE(cSipoSoubory(connection).VytvoritZmenovySoubor(vstup).has_value());
    ASSERT_EQ(kvrtest::prompt().texts().size(), 1);
    EXPECT_TRUE(kvrtest::prompt().texts().front().contains(QStringLiteral("soubor by byl prázdný")));
    EXPECT_EQ(Read(vstup.Soubor), april);
}

// A unit prescribed twice in the month is named and no file is written; a payer of two units is
// summed.
TEST_F(SipoSouboryTest, AUnitPrescribedTwiceIsNamedAndNoFileIsWritten)
{
    // The three units are those of the fixture, passed explicitly, so that the same unit can be
    // prescribed again in April. Two units of one payer are legitimate: 4628 + 4628 = 9256.00 in a
    // single line.
    Predpis(ids.novak, "202403", {{QStringLiteral("111"), 4628}}, 1, ids.byt1);
    Predpis(ids.novak, "202403", {{QStringLiteral("111"), 4628}}, 1, ids.byt2);
    Predpis(ids.dvorak, "202403", {{QStringLiteral("111"), 800}}, 1, ids.byt3);
    ASSERT_TRUE(cSipoSoubory(connection).VytvoritCelyKmen(vstup).has_value());
    EXPECT_EQ(Read(vstup.Soubor), Cp1250("0703202411234567890123456      111  9256.00         Nájemné Lipová    ")
                                      + Cp1250("0703202419876540000123456      111   800.00         Nájemné Lipová    "));
    const QString data = Read(vstup.Soubor);
    const QStringList table = WorkTable();

    // April's run made twice for Byt 3; a unit twice without a SIPO payer changes no file.
    Predpis(ids.novak, "202404", {{QStringLiteral("111"), 4628}}, 1, ids.byt1);
    Predpis(ids.novak, "202404", {{QStringLiteral("111"), 4628}}, 1, ids.byt2);
    Predpis(ids.dvorak, "202404", {{QStringLiteral("111"), 800}}, 1, ids.byt3);
    // The second prescription for the same unit and month. Summed like two units it would give
    // 1600.00 and collect the rent twice.
    Predpis(ids.dvorak, "202404", {{QStringLiteral("111"), 800}}, 1, ids.byt3);
    const int bezCisla = InsertRow(*connection, QStringLiteral("Najemnici"),
                                   {{QStringLiteral("TypPoplatnika"), 1}, {QStringLiteral("Prijmeni"), QStringLiteral("Bez čísla")}});
    // This unit is doubled as well, but its payer has no number and so no line in the file; it
    // must neither stop the run nor appear in the message.
    Predpis(bezCisla, "202404", {{QStringLiteral("111"), 500}}, 1, ids.obchod);
    Predpis(bezCisla, "202404", {{QStringLiteral("111"), 500}}, 1, ids.obchod);
    for (const bool kmen : {true, false}) {
        kvrtest::prompt().clear();
        // A Yes is at hand on purpose: the doubled unit is a refusal and no answer may carry the
        // run past it.
        kvrtest::prompt().answer(prompt::Answer::Yes);
        const cSipoSoubory soubory(connection);
        EXPECT_FALSE((kmen ? soubory.VytvoritCelyKmen(vstup) : soubory.VytvoritZmenovySoubor(vstup)).has_value());
        ASSERT_FALSE(kvrtest::prompt().texts().isEmpty()) << kmen;
        // The last text is taken, as a question may have come before the refusal.
        const QString text = kvrtest::prompt().texts().back();
        EXPECT_TRUE(text.contains(QStringLiteral("Za období 04/2024 mají tyto jednotky víc než jeden měsíční předpis: Byt 3, Dům "
                                                 "Jabloňová 7 (2 předpisy).")))
            << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Obchod")));
        EXPECT_EQ(Read(vstup.Soubor), data);
        EXPECT_EQ(WorkTable(), table);
    }
}

// A period before the last report's is asked about, naming both.
TEST_F(SipoSouboryTest, AnOlderPeriodThanTheLastReportIsAskedAboutNamingBoth)
{
    // The master file takes April, the newer of the two, so March lies before the last report in
    // both runs below.
    Predpis(ids.novak, "202403", {{QStringLiteral("111"), 4028}});
    Predpis(ids.novak, "202404", {{QStringLiteral("111"), 4528}});
    ASSERT_TRUE(cSipoSoubory(connection).VytvoritCelyKmen(vstup).has_value());
    const QString data = Read(vstup.Soubor);
    const QStringList table = WorkTable();
    // The data file stays as the witness that nothing is written; the accompanying file is removed
    // here and no refused run brings it back.
    QFile::remove(vstup.Pruvodka);
    cSipoSoubory::Vstup brezen = vstup;
    brezen.Obdobi = QStringLiteral("202403");
    for (const bool kmen : {false, true}) {
        kvrtest::prompt().clear();
        const cSipoSoubory soubory(connection);
        // Both kinds of file have to ask, and the default No ends the run.
        EXPECT_FALSE((kmen ? soubory.VytvoritCelyKmen(brezen) : soubory.VytvoritZmenovySoubor(brezen)).has_value());
        ASSERT_EQ(kvrtest::prompt().shown().size(), 1u) << kmen;
        EXPECT_TRUE(kvrtest::prompt().shown().front().text.contains(
            QStringLiteral("Poslední hlášení poště je za období 04/2024, období 03/2024 je starší: pošta by vybírala částky staršího "
                           "měsíce.")))
            << kvrtest::prompt().shown().front().text.toStdString();
        EXPECT_EQ(Read(vstup.Soubor), data);
        EXPECT_EQ(WorkTable(), table);
    }
    // The same period or a later one is no question of its own.
    Predpis(ids.novak, "202405", {{QStringLiteral("111"), 4528}});
    // Both files are absent now and May prescribes the same payment as April, so there is no cause
    // for any question. The count of unexpected prompts must be 0.
    QFile::remove(vstup.Soubor);
    kvrtest::prompt().clear();
    ASSERT_TRUE(cSipoSoubory(connection).VytvoritZmenovySoubor(vstup).has_value());
    EXPECT_EQ(kvrtest::prompt().unexpected(), 0);
}

// Every field is what the Post reads: a code of three digits, an amount of two decimals; the
// end question names the payer the report reported; a renumbering to the same number does
// nothing.
TEST_F(SipoSouboryTest, CodesAndAmountsAreWhatThePostReads)
{
    // The second payer starts with a code other than 111, so that the update in the loop can find
    // his item.
    Predpis(ids.novak, "202403", {{QStringLiteral("111"), 1000}});
    Predpis(ids.dvorak, "202403", {{QStringLiteral("999"), 800}});
    for (const char* kod : {"5", "A1", "ř1", "жж1", "11 ", " 11"}) {
        SCOPED_TRACE(kod);
        // The condition goes by "not 111" instead of the previous code, so it finds the item again
        // in each pass whatever the pass before has put there.
        Execute(*connection, QStringLiteral("UPDATE PredpisyPolozky SET KodSIPO = '%1' WHERE KodSIPO <> '111';").arg(QString::fromUtf8(kod)));
        kvrtest::prompt().clear();
        EXPECT_FALSE(cSipoSoubory(connection).VytvoritCelyKmen(vstup).has_value());
        ASSERT_EQ(kvrtest::prompt().texts().size(), 1);
        EXPECT_TRUE(kvrtest::prompt().texts().front().contains(
            QStringLiteral("Plátce Dvořák Petr (spojovací číslo 9876540000): kód SIPO \"%1\" není trojmístné číslo.")
                .arg(QString::fromUtf8(kod))))
            << kvrtest::prompt().texts().front().toStdString();
        // No run has succeeded so far, so there is no file and no earlier report. That is why the
        // April run below needs no answer.
        EXPECT_FALSE(QFile::exists(vstup.Soubor));
    }
    // An item without an amount goes out as nought.
    Predpis(ids.novak, "202404", {{QStringLiteral("111"), 1000}, {QStringLiteral("007"), QVariant()}});
    ASSERT_TRUE(cSipoSoubory(connection).VytvoritCelyKmen(vstup).has_value());
    // The code is a text: 007 keeps its zeros and sorts before 111. A missing amount is written as
    // 0.00 and not as blanks, and it is noted like any other zero.
    EXPECT_EQ(Read(vstup.Soubor), Cp1250("0704202411234567890123456      007     0.00         Nájemné Lipová    ")
                                      + Cp1250("0704202411234567890123456      111  1000.00         Nájemné Lipová    "));
    EXPECT_TRUE(cSipoSoubory(connection).Upozorneni(vstup).join(u'|').contains(QStringLiteral("kód 007: částka 0,00\u00A0Kč")));

    // Renumbering to the same number would put it into Org_Old too and make the rows look as if
    // they had been renumbered, so it is refused.
    EXPECT_FALSE(cSipoSoubory(connection).Precislovat(QStringLiteral("123456"), QStringLiteral("123456")).has_value());
    EXPECT_TRUE(kvrtest::prompt().texts().back().contains(QStringLiteral("Staré a nové číslo organizace jsou stejné (123456)")))
        << kvrtest::prompt().texts().back().toStdString();
    EXPECT_EQ(Scalar(*connection, QStringLiteral("SELECT Count(*) FROM SIPOZmenovySoubor WHERE Org_Old Is Not Null")).toInt(), 0);
}

// The shared number's note names the persons the file sums, not one who is not prescribed.
TEST_F(SipoSouboryTest, ASharedNumberNamesOnlyThePersonsPrescribed)
{
    // The person with the same number added below has no prescription, so the sum for that number
    // is novak's alone and there is nothing to note.
    Predpis(ids.novak, "202403", {{QStringLiteral("111"), 1000}});
    InsertRow(*connection, QStringLiteral("Najemnici"),
              {{QStringLiteral("TypPoplatnika"), 1}, {QStringLiteral("Prijmeni"), QStringLiteral("Nováková")},
               {QStringLiteral("Jmeno"), QStringLiteral("Eva")}, {QStringLiteral("SIPO"), QStringLiteral("1234567890")}});
    EXPECT_EQ(cSipoSoubory(connection).Upozorneni(vstup), QStringList());
}

// The end question names each payer as the report named him: one whose number changed or was
// cleared since, both persons of a shared number.
TEST_F(SipoSouboryTest, TheEndQuestionNamesThePayersTheReportReported)
{
    // The report sums both persons of the number: 1000 + 500 = 1500.
    const int novakova = InsertRow(*connection, QStringLiteral("Najemnici"),
                                   {{QStringLiteral("TypPoplatnika"), 1}, {QStringLiteral("Prijmeni"), QStringLiteral("Nováková")},
                                    {QStringLiteral("Jmeno"), QStringLiteral("Eva")}, {QStringLiteral("SIPO"), QStringLiteral("1234567890")}});
    Predpis(ids.novak, "202403", {{QStringLiteral("111"), 1000}});
    Predpis(novakova, "202403", {{QStringLiteral("111"), 500}});
    Predpis(ids.dvorak, "202403", {{QStringLiteral("111"), 800}});
    ASSERT_TRUE(cSipoSoubory(connection).VytvoritCelyKmen(vstup).has_value());
    // The name is read from the database, so the expected text does not depend on how the fixture
    // spells it.
    const QString novak = Scalar(*connection, QStringLiteral("SELECT Prijmeni & ' ' & Jmeno FROM Najemnici WHERE ID = %1").arg(ids.novak)).toString();
    // April: Dvořák has a new number, the Nováks' number is cleared, a stranger takes it.
    Execute(*connection, QStringLiteral("UPDATE Najemnici SET SIPO = '9876549999' WHERE ID = %1;").arg(ids.dvorak));
    Execute(*connection, QStringLiteral("UPDATE Najemnici SET SIPO = Null WHERE ID IN (%1, %2);").arg(ids.novak).arg(novakova));
    // A lookup by the present holder of the number would name this person, who was never in the
    // report.
    InsertRow(*connection, QStringLiteral("Najemnici"),
              {{QStringLiteral("TypPoplatnika"), 1}, {QStringLiteral("Prijmeni"), QStringLiteral("Cizí")},
               {QStringLiteral("SIPO"), QStringLiteral("1234567890")}});
    Predpis(ids.dvorak, "202404", {{QStringLiteral("111"), 800}});
    // Both ends are listed under the numbers of the report, in their order, with the persons of
    // the shared number in one entry and their amounts summed.
    EXPECT_EQ(cSipoSoubory(connection).Konci(vstup),
              std::optional<QStringList>(QStringList{
                  QStringLiteral("Plátce %1, Nováková Eva (spojovací číslo 1234567890), kód 111, 1 500,00\u00A0Kč").arg(novak),
                  QStringLiteral("Plátce Dvořák Petr (spojovací číslo 9876540000), kód 111, 800,00\u00A0Kč")}));
}

// The clerk answering while another station reports: the file rests on what was judged, so the
// run is refused and the other report stays.
TEST_F(SipoSouboryTest, AReportMadeWhileTheClerkIsAskedIsNotOverwritten)
{
    Predpis(ids.novak, "202403", {{QStringLiteral("111"), 1000}});
    Predpis(ids.dvorak, "202403", {{QStringLiteral("111"), 800}});
    ASSERT_TRUE(cSipoSoubory(connection).VytvoritCelyKmen(vstup).has_value());
    // April lacks dvorak's payment and both files exist, so the change file has to ask. That
    // question is the moment in which the other station steps in.
    Predpis(ids.novak, "202404", {{QStringLiteral("111"), 1100}});
    const QString data = Read(vstup.Soubor);

    // Stands in for the prompt service and changes the work table while a question is open, which
    // is how a report from elsewhere falls between judging and writing. It keeps a reference to
    // the connection, so it must not be used after the connection is gone.
    class OtherStation : public prompt::IPrompt {
    public:
        explicit OtherStation(cConnection& connection) : m_Connection(connection) { }
        prompt::Answer msgBox(const QString& text, prompt::Buttons buttons, prompt::Icon, const QString&, int) override
        {
            Texts << text;
            // A plain message is answered without touching the table; otherwise the refusal itself
            // would raise the amounts a second time.
            if (buttons == prompt::Buttons::Ok)
                return prompt::Answer::Ok;
            // Raises each reported amount by 1, so the rows can be told from both the old report
            // and the one this run would make.
            Execute(m_Connection, QStringLiteral("UPDATE SIPOZmenovySoubor SET Predpis = Predpis + 1, IndZmeny = 2;"));
            return prompt::Answer::Yes;
        }
        std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { return std::nullopt; }
        QString openFileName(const prompt::FileDialog&) override { return QString(); }
        QString saveFileName(const prompt::FileDialog&) override { return QString(); }
        QStringList Texts;

    private:
        cConnection& m_Connection;
    };
    const auto station = std::make_shared<OtherStation>(*connection);
    prompt::setService(station);
    EXPECT_FALSE(cSipoSoubory(connection).VytvoritZmenovySoubor(vstup).has_value());
    // Two texts: the question, answered Yes, and then the refusal. The run has to compare the
    // table again after the answer, because its lines were worked out from the earlier state.
    ASSERT_EQ(station->Texts.size(), 2) << station->Texts.join(u'|').toStdString();
    EXPECT_TRUE(station->Texts.back().contains(QStringLiteral("Poslední hlášení poště mezitím změnila jiná stanice.")))
        << station->Texts.back().toStdString();
    // 1000 + 1 and 800 + 1: the other station's amounts are intact. The "-" stands for no earlier
    // amount, as a master file leaves it, and -1 is True in the Update column.
    EXPECT_EQ(WorkTable(), (QStringList{QStringLiteral("1234567890 111 1001 - -1"), QStringLiteral("9876540000 111 801 - -1")}));
    EXPECT_EQ(Read(vstup.Soubor), data);
}

} // namespace
