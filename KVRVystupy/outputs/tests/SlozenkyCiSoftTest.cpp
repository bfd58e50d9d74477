// The postal-order file of the program "Složenky ČiSoft" over rows built in memory.
#include "KVRVystupy/outputs/cSlozenkyCiSoft.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/jet/recordset/MemoryRowSource.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/testsupport/TestFiles.h"
#include "platform/testsupport/TestHome.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// SlozenkyPredpis fills its row in this order, and both the recordset and SlozenkyRadek go by the
// index of a name here, so the two lists must change together.
const char* const kSlozenkyPole[] = {"Nazev", "DumUlice", "DumPSC", "DumMesto", "KUhrade",
                                     "VS",    "BankaUcet", "SmerovyKod", "SidloBanky", "Najemnik"};

std::shared_ptr<jet::Recordset> SlozenkyRows(const std::vector<QVariantList>& rows)
{
    std::vector<jet::FieldInfo> fields;
    for (const char* name : kSlozenkyPole) {
        jet::FieldInfo f;
        f.name = QString::fromLatin1(name);
        // The amount has to be a currency column and the payer a number, as the rows below hold a
        // vb::Currency and an int there. The rest are text, which keeps the leading zero of
        // "0800".
        f.type = QLatin1String(name) == QLatin1String("KUhrade")    ? jet::DataType::Currency
                 : QLatin1String(name) == QLatin1String("Najemnik") ? jet::DataType::Long
                                                                     : jet::DataType::Text;
        f.typeKnown = true;
        fields.push_back(f);
    }
    return jet::Recordset::open(std::make_shared<jet::MemoryRowSource>(fields, rows));
}

QVariant SlozenkyMoney(const char* text)
{
    // The result of fromText is dereferenced without a check, so the text passed in must be a
    // readable amount.
    return QVariant::fromValue(*vb::Currency::fromText(QString::fromLatin1(text)));
}

// A prescription of payer 7 (0: a month the unit stood empty, without a payer or a name).
QVariantList SlozenkyPredpis(const QString& nazev, const char* castka, const QVariant& ucet, int najemnik = 7)
{
    // Every row gets the same VS, which is why the lists of left-out prescriptions further down
    // repeat "VS 1234567890".
    return {nazev, QStringLiteral("Lipová 12"), QStringLiteral("602 00"), QStringLiteral("Brno"), SlozenkyMoney(castka),
            QStringLiteral("1234567890"), ucet, QStringLiteral("0800"), QStringLiteral("Praha"), najemnik};
}

cSlozenkyCiSoft::Nastaveni SlozenkyNastaveni(bool latin2)
{
    // The settings pass through ZNastaveni, so its fallbacks take part in the tests: names other
    // than these two answer null, which gives the transaction code 110. The symbol "179" comes out
    // as 0179.
    cSlozenkyCiSoft::Nastaveni n = cSlozenkyCiSoft::ZNastaveni([latin2](const QString& name) -> QVariant {
        if (name == QLatin1String("CiSoftKonstSymbol"))
            return QStringLiteral("179");
        if (name == QLatin1String("CiSoftKodovani"))
            return latin2 ? 2 : 1;
        return QVariant();
    });
    // Purpose and address are set directly after the settings are read. The address has four
    // parts, which become the last four fields of a line.
    n.Ucel = QStringLiteral("Nájem 01/2027");
    n.Adresa = {QStringLiteral("Správa domů"), QStringLiteral("Lipová 1"), QStringLiteral("60200"), QStringLiteral("Brno")};
    return n;
}

QString SlozenkyRadek(const QVariantList& row, const cSlozenkyCiSoft::Nastaveni& n)
{
    // Radek asks for columns by name. The lambda finds the name's index in the array and returns
    // the row's value there, or null for an unknown name, so a single line needs no recordset.
    return cSlozenkyCiSoft::Radek(
        [&row](const QString& name) {
            for (int i = 0; i < int(std::size(kSlozenkyPole)); ++i)
                if (name == QLatin1String(kSlozenkyPole[i]))
                    return row.value(i);
            return QVariant();
        },
        n);
}

TEST(SlozenkyCiSoft, SettingsTakeTheirFallbacks)
{
    // The symbol is always four digits: 179 is padded to 0179 and of 12345 the last four are kept.
    // An empty, zero or missing setting falls back to 0079, and a number is treated like the same
    // text.
    const struct {
        QVariant setting;
        const char* symbol;
    } symbols[] = {{QStringLiteral("179"), "0179"}, {QStringLiteral("12345"), "2345"}, {QStringLiteral(""), "0079"},
                   {QStringLiteral("0"), "0079"},   {QVariant(), "0079"},                {179, "0179"}};
    for (const auto& c : symbols)
        EXPECT_EQ(cSlozenkyCiSoft::KonstantniSymbol(c.setting), QLatin1String(c.symbol)) << c.symbol;
    // Here a setting that is there is taken as it stands, and an empty or missing one gives 110.
    const struct {
        QVariant setting;
        const char* kod;
    } kody[] = {{QStringLiteral(""), "110"}, {QVariant(), "110"}, {QStringLiteral("120"), "120"}};
    for (const auto& c : kody)
        EXPECT_EQ(cSlozenkyCiSoft::TransakcniKod(c.setting), QLatin1String(c.kod)) << c.kod;
    // Without a code page setting the Latin 2 letters are written.
    EXPECT_TRUE(cSlozenkyCiSoft::ZNastaveni([](const QString&) { return QVariant(); }).Latin2);
}

TEST(SlozenkyCiSoft, AmountIsExactText)
{
    // A whole amount gets ".00", but other amounts keep just the decimals they have, so 1250.5 is
    // not padded. The text holds at most 11 characters and is cut from the left: 123456789012.5
    // has 14, so its first three digits go and 456789012.5 remains.
    const struct {
        const char* value;
        const char* text;
    } cases[] = {{"1250", "1250.00"},    {"1250.5", "1250.5"},     {"1250.25", "1250.25"},
                 {"-150", "-150.00"},    {"0.0001", "0.0001"},     {"123456789012.5", "456789012.5"},
                 {"12345678901", "45678901.00"}};
    for (const auto& c : cases)
        EXPECT_EQ(cSlozenkyCiSoft::Castka(*vb::Currency::fromText(QString::fromLatin1(c.value))), QLatin1String(c.text))
            << c.value;
}

TEST(SlozenkyCiSoft, LineFieldsCutSplitAndBlankTheSeparator)
{
    const cSlozenkyCiSoft::Nastaveni n = SlozenkyNastaveni(false);
    // The account is split at its first dash into fields 11 and 12, so "1-2-3" gives "1" and
    // "2-3". Without a dash the whole is the number and the prefix stays empty; a null account
    // leaves both fields empty.
    const struct {
        QString nazev;
        QVariant ucet;
        const char* prefix;
        const char* cislo;
    } cases[] = {{QStringLiteral("Novák"), QStringLiteral("19-123456"), "19", "123456"},
                 {QStringLiteral("Novák"), QStringLiteral("123456"), "", "123456"},
                 {QStringLiteral("Novák"), QStringLiteral("1-2-3"), "1", "2-3"},
                 {QStringLiteral("Novák"), QVariant(), "", ""}};
    for (const auto& c : cases) {
        const QStringList fields = SlozenkyRadek(SlozenkyPredpis(c.nazev, "10", c.ucet), n).split(u'|');
        // The field count comes first, and as an ASSERT, because the indexes below would run past
        // the end of a shorter list.
        ASSERT_EQ(fields.size(), 20);
        EXPECT_EQ(fields[11], QLatin1String(c.prefix));
        EXPECT_EQ(fields[12], QLatin1String(c.cislo));
    }
    // A "|" inside a value would add a field: it is written as a blank.
    QVariantList row = SlozenkyPredpis(QStringLiteral("Dvořák | syn"), "10", QStringLiteral("19-1"));
    // Index 3 is DumMesto in the row and field 3 of the line, which is cut to 27 characters.
    row[3] = QString(30, u'M');
    // Changes go into a copy, because the last check of this test still uses the unchanged n.
    cSlozenkyCiSoft::Nastaveni dlouhe = n;
    // This routing code belongs to the settings and is written to field 9. The row's own
    // SmerovyKod is a different value and goes to field 13.
    dlouhe.SmerovyKod = QStringLiteral("123456");
    dlouhe.Adresa[3] = QString(20, u'T');
    dlouhe.Ucel = QStringLiteral("Nájem|září");
    const QStringList fields = SlozenkyRadek(row, dlouhe).split(u'|');
    ASSERT_EQ(fields.size(), 20);
    // Only the separator itself is replaced, so with the blanks on both sides of it three blanks
    // remain.
    EXPECT_EQ(fields[0], QStringLiteral("Dvořák   syn"));
    EXPECT_EQ(fields[3], QString(27, u'M'));
    EXPECT_EQ(fields[9], QStringLiteral("123456"));
    EXPECT_EQ(fields[15], QStringLiteral("Nájem září"));
    // The town of the settings' address is cut to 15 characters, unlike the 27 allowed for the
    // town of the house in field 3.
    EXPECT_EQ(fields[19], QString(15, u'T'));
    EXPECT_EQ(SlozenkyRadek(SlozenkyPredpis(QString(40, u'N'), "10", QVariant()), n).split(u'|')[0], QString(35, u'N'));
}

TEST(SlozenkyCiSoft, FileBytesInBothCodePages)
{
    // Of these five rows only the first and the last may reach the file. An amount of zero, an
    // overpayment of -150 and the month without a payer give no line.
    const auto rows = SlozenkyRows({SlozenkyPredpis(QStringLiteral("Žluťoučký kůň"), "1250.5", QStringLiteral("19-123456")),
                                    SlozenkyPredpis(QStringLiteral("Nula"), "0", QStringLiteral("1")),
                                    SlozenkyPredpis(QStringLiteral("Přeplatek"), "-150", QStringLiteral("1")),
                                    SlozenkyPredpis(QString(), "9548", QStringLiteral("1"), 0),
                                    SlozenkyPredpis(QStringLiteral("Müller"), "1250", QStringLiteral("123456"))});
    // The same lines, the letters in code page 1250 and in 852.
    const auto lines = [](const QByteArray& a, const QByteArray& u, const QByteArray& t, const QByteArray& c,
                          const QByteArray& y, const QByteArray& n, const QByteArray& ue) {
        // The part from the bank's seat to the end of the line is the same for both orders, as it
        // comes from the fixed row values and the settings.
        const QByteArray end = "|Praha|N" + a + "jem 01/2027|Spr" + a + "va dom" + u + "|Lipov" + a + " 1|60200|Brno\r\n";
        // n holds two letters, one byte each: the first opens the name and the second closes it.
        // The other arguments are the accented letters of the texts, so one template serves both
        // pages. The second order has no prefix in its account, hence the empty field after 110.
        return QByteArray(n.left(1)) + "lu" + t + "ou" + c + "k" + y + " k" + u + n.mid(1) + "|Lipov" + a
            + " 12|602 00|Brno||1250.5|1234567890|0179|||110|19|123456|0800" + end + "M" + ue + "ller|Lipov" + a
            + " 12|602 00|Brno||1250.00|1234567890|0179|||110||123456|0800" + end;
    };
    // The arguments run á, ů, ť, č, ý, then Ž with ň, then ü; the next line gives the same letters
    // in 852.
    const QByteArray win = lines("\xe1", "\xf9", "\x9d", "\xe8", "\xfd", "\x8e\xf2", "\xfc");
    const QByteArray latin = lines("\xa0", "\x85", "\x9c", "\x9f", "\xec", "\xa6\xe5", "\x81");
    const QString path = kvrtest::path(QStringLiteral("Slozenky.txt"));
    for (const bool latin2 : {false, true}) {
        // An older, longer file leaves nothing behind.
        kvrtest::writeFile(path, QByteArray(5000, 'x'));
        QString chyba;
        ASSERT_TRUE(cSlozenkyCiSoft::Zapis(path, *rows, SlozenkyNastaveni(latin2), &chyba)) << chyba.toStdString();
        EXPECT_EQ(kvrtest::readFile(path), latin2 ? latin : win) << latin2;
    }
    // An empty selection gives an empty file.
    ASSERT_TRUE(cSlozenkyCiSoft::Zapis(path, *SlozenkyRows({}), SlozenkyNastaveni(true), nullptr));
    // The path still held the two orders from the loop, so a size of 0 shows that they were
    // cleared. The null pointer shows that a caller may do without the reason.
    EXPECT_EQ(QFile(path).size(), 0);
}

TEST(SlozenkyCiSoft, FailedWriteSaysWhyInCzechNamingTheFileAndKeepsTheOldFile)
{
    const auto rows = SlozenkyRows({SlozenkyPredpis(QStringLiteral("Novák"), "10", QVariant())});
    const QString chybi = kvrtest::path(QStringLiteral("chybi"));
    // An ordinary file with this name is used as if it were a folder in the second case. That
    // gives a failure with another reason than a folder that is missing.
    kvrtest::writeFile(kvrtest::path(QStringLiteral("soubor")), QByteArray("x"));
    const struct {
        QString path;
        QString chyba;
    } cases[] = {
        {chybi + QStringLiteral("/Slozenky.txt"), QStringLiteral("složka %1 neexistuje.").arg(chybi)},
        {kvrtest::path(QStringLiteral("soubor/Slozenky.txt")),
         QStringLiteral("%1 není složka, ale soubor.").arg(kvrtest::path(QStringLiteral("soubor")))},
    };
    for (const auto& c : cases) {
        QString chyba;
        EXPECT_FALSE(cSlozenkyCiSoft::Zapis(c.path, *rows, SlozenkyNastaveni(true), &chyba));
        // Both texts go into one arg call, which fills the places in a single pass, so a percent
        // sign in the path cannot be taken for a place marker.
        EXPECT_EQ(chyba, QStringLiteral("Soubor %1 nelze zapsat: %2").arg(c.path, c.chyba));
    }
    EXPECT_EQ(kvrtest::readFile(kvrtest::path(QStringLiteral("soubor"))), QByteArray("x"));
}

// A payer missing from the register or without a name gets no order, and the run names it; a
// Slovak name is written in 852 as it stands, a letter 852 lacks is named.
TEST(SlozenkyCiSoft, APayerWithoutANameIsLeftOutAndNamedAndALetterTheCodePageLacksIsTold)
{
    // The null name and the name of two blanks must be treated alike. The other two rows are both
    // written, although one has a letter that 852 lacks.
    const auto rows = SlozenkyRows({SlozenkyPredpis(QStringLiteral("Ďurčo Ľubomír"), "10", QStringLiteral("1")),
                                    SlozenkyPredpis(QString(), "20", QStringLiteral("1")),
                                    SlozenkyPredpis(QStringLiteral("  "), "30", QStringLiteral("1")),
                                    SlozenkyPredpis(QStringLiteral("Ibáñez"), "40", QStringLiteral("1"))});
    const QString path = kvrtest::path(QStringLiteral("Slozenky.txt"));
    QString chyba;
    cSlozenkyCiSoft::Vynechane vynechane;
    const cSlozenkyCiSoft::Nastaveni nastaveni = SlozenkyNastaveni(true);
    ASSERT_TRUE(cSlozenkyCiSoft::Zapis(path, *rows, nastaveni, &chyba, &vynechane)) << chyba.toStdString();
    const QList<QByteArray> lines = kvrtest::readFile(path).split('\n');
    // Splitting by LF leaves the CR at the end of each line, which is why the checks below compare
    // only how the lines start.
    ASSERT_EQ(lines.size(), 3);   // two orders and the end of the last
    EXPECT_TRUE(lines[0].startsWith("\xD2ur\x9Fo \x95ubom\xA1r|"));
    EXPECT_TRUE(lines[1].startsWith("Ib\xA0?ez|"));
    // Entries are not merged: both left-out rows have the same VS and it is listed twice. There is
    // no name to put after it, unlike in the list below.
    EXPECT_EQ(vynechane.BezJmena, (QStringList{"VS 1234567890", "VS 1234567890"}));
    EXPECT_EQ(vynechane.Znaky, (QStringList{"VS 1234567890 (Ibáñez)"}));
    // Each kind of omission gets its own paragraph, divided by an empty line, and the code page
    // named in the text fits the settings passed in.
    EXPECT_EQ(cSlozenkyCiSoft::Poznamka(vynechane, nastaveni),
              QStringLiteral("Tyto předpisy nebyly exportovány, protože jejich plátce chybí v evidenci nájemníků nebo nemá jméno: "
                             "VS 1234567890; VS 1234567890.\n\nVe složenkách těchto předpisů jsou znaky, které kódová stránka "
                             "852 nemá, a jsou zapsány jako „?“: VS 1234567890 (Ibáñez)."));
    // With nothing left out there is no text, so a caller can tell by the empty string that there
    // is nothing to say.
    EXPECT_TRUE(cSlozenkyCiSoft::Poznamka({}, nastaveni).isEmpty());
}

// A prescription that names no account to pay to gets no order: one without the payee's account
// cannot be paid. The run names it; the orders with an account are written.
TEST(SlozenkyCiSoft, AnOrderWithoutTheAccountToPayToIsLeftOutAndNamed)
{
    // A null account and one of a single blank must both count as missing. The amounts and names
    // are in order, so the account alone decides here.
    const auto rows = SlozenkyRows({SlozenkyPredpis(QStringLiteral("Novák"), "10", QStringLiteral("19-2000145399")),
                                    SlozenkyPredpis(QStringLiteral("Svoboda"), "20", QVariant()),
                                    SlozenkyPredpis(QStringLiteral("Dvořák"), "30", QStringLiteral(" "))});
    const QString path = kvrtest::path(QStringLiteral("Slozenky.txt"));
    QString chyba;
    cSlozenkyCiSoft::Vynechane vynechane;
    const cSlozenkyCiSoft::Nastaveni nastaveni = SlozenkyNastaveni(true);
    ASSERT_TRUE(cSlozenkyCiSoft::Zapis(path, *rows, nastaveni, &chyba, &vynechane)) << chyba.toStdString();
    const QList<QByteArray> lines = kvrtest::readFile(path).split('\n');
    ASSERT_EQ(lines.size(), 2);   // one order and the end of it
    EXPECT_TRUE(lines[0].startsWith("Nov\xA0k|"));
    // The payer's name follows the VS in brackets, which tells the two entries apart although
    // their VS is the same.
    EXPECT_EQ(vynechane.BezUctu, (QStringList{"VS 1234567890 (Svoboda)", "VS 1234567890 (Dvořák)"}));
    EXPECT_EQ(cSlozenkyCiSoft::Poznamka(vynechane, nastaveni),
              QStringLiteral("Tyto předpisy nebyly exportovány, protože neuvádějí bankovní účet, na který se má platit: "
                             "VS 1234567890 (Svoboda); VS 1234567890 (Dvořák)."));
}

} // namespace

namespace {

TEST(SlozenkyCiSoft, ArchiveFilterBecomesTheEnginesCriteria)
{
    // No filter may come as null, as the number 0 or as blanks. Each of them has to give the whole
    // query, with the order by period and name kept.
    const QString all = QStringLiteral("SELECT * FROM sqlSlozenkyCiSoft ORDER BY Obdobi, Nazev;");
    QString chyba;
    EXPECT_EQ(cSlozenkyCiSoft::Dotaz(QVariant(), &chyba), all);
    EXPECT_EQ(cSlozenkyCiSoft::Dotaz(0, &chyba), all);
    EXPECT_EQ(cSlozenkyCiSoft::Dotaz(QStringLiteral(" "), &chyba), all);
    // The doubled apostrophe is one apostrophe inside the literal and must not end it. The
    // criteria are not copied as typed: the checks below expect the field name in square brackets,
    // placed between the unchanged start and ORDER BY.
    const QString narrowed = cSlozenkyCiSoft::Dotaz(QStringLiteral("Obdobi = '202709' AND Nazev LIKE 'O''%'"), &chyba);
    EXPECT_TRUE(narrowed.startsWith(QStringLiteral("SELECT * FROM sqlSlozenkyCiSoft WHERE ")));
    EXPECT_TRUE(narrowed.contains(QStringLiteral("[Obdobi]")));
    EXPECT_TRUE(narrowed.endsWith(QStringLiteral(" ORDER BY Obdobi, Nazev;")));
    // Anything beyond the criteria language is refused, with the reason.
    for (const char* bad : {"Obdobi = '1'; DELETE * FROM Predpisy", "Obdobi = (SELECT Max(Obdobi) FROM Predpisy)",
                            "Obdobi = '1' UNION SELECT * FROM Najemnici"}) {
        // The reason is cleared for each text, so one left from the text before cannot satisfy the
        // check. An empty query is the sign of refusal.
        chyba.clear();
        EXPECT_TRUE(cSlozenkyCiSoft::Dotaz(QString::fromLatin1(bad), &chyba).isEmpty()) << bad;
        EXPECT_FALSE(chyba.isEmpty()) << bad;
    }
}

} // namespace
