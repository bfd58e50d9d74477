// The person register's outputs without a window: the filter's criteria, the list of persons
// and the postal-order address file, over rows built in memory.
#include "KVRVystupy/outputs/cNajemniciAdresar.h"
#include "KVRVystupy/outputs/cNajemniciFiltr.h"
#include "KVRVystupy/outputs/cNajemniciSoupis.h"
#include "platform/core/jet/recordset/MemoryRowSource.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/testsupport/TestFiles.h"
#include "platform/testsupport/TestHome.h"

#include <QDate>
#include <QFile>
#include <QMap>
#include <gtest/gtest.h>

namespace {

using Filtr = cNajemniciFiltr;

// The position in this array ties the helpers together: AdresarOsoba returns its values in this
// order, the recordset takes its fields from it, and AdresarRadek finds a value by the index of
// its name. A column added or moved here has to be added or moved in AdresarOsoba too, or values
// land under the wrong name.
const char* const kAdresarOsobaPole[] = {"TypPoplatnika", "ObchJmeno", "Prijmeni", "Jmeno", "Titul", "Ulice",
                                         "CisloPopisne",  "PSC",       "Obec",     "Nazev", "RCICO", "UliceFull"};

// Rows of persons with the columns above, in this order.
std::shared_ptr<jet::Recordset> AdresarOsobyRows(const std::vector<QVariantList>& rows)
{
    std::vector<jet::FieldInfo> fields;
    for (const char* name : kAdresarOsobaPole) {
        jet::FieldInfo f;
        f.name = QString::fromLatin1(name);
        // Only the payer type is a number. The postal code and house number stay text, so "110 00"
        // or "3|4" can be put into a row just as typed.
        f.type = QLatin1String(name) == QLatin1String("TypPoplatnika") ? jet::DataType::Integer : jet::DataType::Text;
        f.typeKnown = true;
        fields.push_back(f);
    }
    return jet::Recordset::open(std::make_shared<jet::MemoryRowSource>(fields, rows));
}

QVariantList AdresarOsoba(const QVariant& typ, const QVariant& obchJmeno, const QVariant& prijmeni,
                          const QVariant& jmeno, const QVariant& titul, const QVariant& ulice, const QVariant& cislo,
                          const QVariant& psc, const QVariant& obec)
{
    // Nazev is derived so that sorting and listing have a name to work with: type 1 joins surname
    // and first name ("B" and "b" give "B b"), while any other type, a null one included, takes
    // ObchJmeno. RCICO and UliceFull are left null in the row.
    const QVariant nazev = typ == QVariant(1) ? QVariant(prijmeni.toString() + u' ' + jmeno.toString()) : obchJmeno;
    return {typ, obchJmeno, prijmeni, jmeno, titul, ulice, cislo, psc, obec, nazev, QVariant(), QVariant()};
}

QString AdresarRadek(const QVariantList& osoba)
{
    // Radek asks for its columns by name, so one line can be checked without a recordset. A name
    // that is not in the array answers with a null variant, just like an empty column.
    return cNajemniciAdresar::Radek([&osoba](const QString& name) {
        for (int i = 0; i < int(std::size(kAdresarOsobaPole)); ++i)
            if (name == QLatin1String(kAdresarOsobaPole[i]))
                return osoba.value(i);
        return QVariant();
    });
}

TEST(NajemniciFiltr, TextRuleAndOperator)
{
    // Each case gives the stored items, whether the rows carry house, unit and dates, and the
    // expected criteria. A star at the end selects LIKE and is written as %. Apostrophes are
    // dropped from the value, so O'Neil is compared as ONeil and the OR 1=1 text stays inside one
    // literal. Without an Operator item the criteria are joined by AND. A house of -1, a unit that
    // is not a number and an unreadable date add no criterion, and 01.03.2024 turns into month
    // first, #03/01/2024#.
    const struct {
        const char* items;
        bool inUse;
        const char* criteria;
    } cases[] = {
        {"Nazev=Nov*;", false, "((Nazev) LIKE 'Nov%')"},
        {"Nazev=Novák;", false, "((Nazev) = 'Novák')"},
        {"Nazev=*ák;", false, "((Nazev) = '%ák')"},
        {"Nazev=O'Neil;", false, "((Nazev) = 'ONeil')"},
        {"Nazev=' OR 1=1 OR Nazev LIKE '*;", false, "((Nazev) LIKE ' OR 1=1 OR Nazev LIKE %')"},
        {"Nazev=Nov*;Mesto=Brno;Operator=OR;", false, "((Nazev) LIKE 'Nov%') OR ((Obec) = 'Brno')"},
        {"Nazev=Nov*;Mesto=Brno;Operator=AND;", false, "((Nazev) LIKE 'Nov%') AND ((Obec) = 'Brno')"},
        {"Ulice=Dlouhá*;RCICO=12*;SIPO=0123;ClenskeCislo=7;", false,
         "((UliceFull) LIKE 'Dlouhá%') AND ((RCICO) LIKE '12%') AND ((SIPO) = '0123') AND ((ClenskeCislo) = '7')"},
        // House, unit and dates only where the rows carry them.
        {"Dum=12;Objekt=15;Nazev=A*;", false, "((Nazev) LIKE 'A%')"},
        {"Dum=12;Objekt=15;Nazev=A*;", true, "((DumID)=12) AND ((Pasport)=15) AND ((Nazev) LIKE 'A%')"},
        {"Dum=-1;Objekt=1 OR 1=1;", true, ""},
        {"PlatiOd=01.03.2024;", true, "((PlatiOd)=#03/01/2024#)"},
        {"PlatiDo=01.03.2024;", false, ""},
        {"PlatiDo=neplatí;", true, ""},
        {"", false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Filtr::FilterText(QString::fromUtf8(c.items), c.inUse), QString::fromUtf8(c.criteria)) << c.items;
}

TEST(NajemniciFiltr, DialogItemsAndPicks)
{
    Filtr::Podminky p;
    p.Nazev = QStringLiteral("Nov*");
    p.Mesto = QStringLiteral("Brno");
    // Soucasne false stands for OR between the conditions, which shows in the criteria expected
    // below.
    p.Soucasne = false;
    const QString items = Filtr::PolozkyZPodminek(p);
    EXPECT_EQ(Filtr::FilterText(items, false), QStringLiteral("((Nazev) LIKE 'Nov%') OR ((Obec) = 'Brno')"));
    // The dialog's items hold no house here, so one is appended by hand to show that it is read
    // back as a number.
    const Filtr::Podminky back = Filtr::PodminkyZPolozek(items + QStringLiteral("Dum=4;"));
    EXPECT_EQ(back.Nazev, QStringLiteral("Nov*"));
    EXPECT_EQ(back.Mesto, QStringLiteral("Brno"));
    EXPECT_EQ(back.DumID, 4);
    // -1 means that no unit was chosen, the same value the filter leaves out of its criteria.
    EXPECT_EQ(back.ObjektID, -1);
    // The operator is not carried back: the items were written with OR, yet the conditions read
    // from them have Soucasne true.
    EXPECT_TRUE(back.Soucasne);
    // Nothing set: no items, not even the operator.
    EXPECT_EQ(Filtr::PolozkyZPodminek(Filtr::Podminky()), QString());

    // The row's values differ from the cell text "cell" on purpose, so the result tells which of
    // the two was used. The street, town and InUse columns take theirs from the row under another
    // item name, InUse through DumID. The other columns keep their own name and take the cell
    // text: the row has no RCICO, yet its number comes out.
    const QMap<QString, QVariant> row{{"UliceFull", "Dlouhá 12/3"}, {"Obec", "Praha"}, {"DumID", 8}};
    const auto pole = [&row](const QString& name) { return row.value(name); };
    EXPECT_EQ(Filtr::VyberDleSloupce("UliceFull", pole, "cell"), QStringLiteral("Ulice=Dlouhá 12/3;"));
    EXPECT_EQ(Filtr::VyberDleSloupce("Obec", pole, "cell"), QStringLiteral("Mesto=Praha;"));
    EXPECT_EQ(Filtr::VyberDleSloupce("InUse", pole, "Dům / Byt"), QStringLiteral("Dum=8;"));
    EXPECT_EQ(Filtr::VyberDleSloupce("RCICO", pole, "655112/0123"), QStringLiteral("RCICO=655112/0123;"));
    EXPECT_EQ(Filtr::VyberDleSloupce("PlatiOd", pole, "01.03.2024"), QStringLiteral("PlatiOd=01.03.2024;"));
    // An empty cell gives no item at all, not an item with an empty value.
    EXPECT_EQ(Filtr::VyberDleSloupce("Nazev", pole, QString()), QString());
    EXPECT_EQ(Filtr::VyberDleSloupce("Poznamka", pole, "x"), QStringLiteral("Poznamka=x;"));
}

TEST(NajemniciSoupis, LinesOf96Characters)
{
    // The date is aligned to end at column 91, not at the end of the 96-character rule: 11 letters
    // of title, 70 blanks and 10 of date make 91.
    EXPECT_EQ(cNajemniciSoupis::Hlavicka(false, "17.12.2026"),
              QStringLiteral("Soupis osob") + QString(70, u' ') + QStringLiteral("17.12.2026\r\n") + QString(96, u'-') +
                  QStringLiteral("\r\n"));
    // The longer title takes 22 characters and the shorter date 8, so the padding shrinks to 61
    // and the date still ends at column 91.
    EXPECT_EQ(cNajemniciSoupis::Hlavicka(true, "1.2.2027").left(91),
              QStringLiteral("Soupis osob dle výběru") + QString(61, u' ') + QStringLiteral("1.2.2027"));

    // The name is cut to 25 characters and followed by a blank, so "Josef" and most of "Maria
    // Josef" drop out while the number keeps its column. The null postal code is filled with
    // blanks, which keeps the town in place.
    const QString line = cNajemniciSoupis::Radek(QStringLiteral("Novák Jan Nepomuk Maria Josef"), "655112/0123",
                                                 "Dlouhá 12/3", QVariant(), "Praha");
    EXPECT_EQ(line.size(), 96);
    EXPECT_EQ(line,
              QStringLiteral("Novák Jan Nepomuk Maria J 655112/0123 Dlouhá 12/3               "
                             "       Praha                    "));

    auto rows = AdresarOsobyRows({AdresarOsoba(1, {}, "B", "b", {}, {}, {}, "11000", "Brno"),
                                  AdresarOsoba(1, {}, "A", "a", {}, {}, {}, {}, "Aš")});
    // The rows were given as B, A. The list has to follow the recordset's sort, so A is expected
    // first below.
    ASSERT_TRUE(rows->setSort(QStringLiteral("Nazev")));
    const QStringList lines = cNajemniciSoupis::Text(*rows, false, "1.1.2027").split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 6); // title, rule, two rows, rule, and the empty rest after the last CR LF
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("A a ")));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("B b ")));
    EXPECT_EQ(lines[4], QString(96, u'-'));
    EXPECT_EQ(lines[5], QString());
}

TEST(NajemniciAdresar, LinesAsThePostalOrderProgramReadsThem)
{
    // The first field is 0 for type 1 and 1 for the others, a null type included. Street and house
    // number are joined by a blank that stays even when one or both are missing, hence "Krátká "
    // and the lone blank in the line of F's. The postal code is cut to 6 characters, 1234567 to
    // 123456. CR and LF are replaced one by one, so "Nová\r\nul." gets two blanks.
    const struct {
        QVariantList osoba;
        const char* line;
    } cases[] = {
        {AdresarOsoba(1, {}, "Novák", "Jan", "Ing.", "Dlouhá", "12", "11000", "Praha"),
         "0||Novák|Jan|Ing.||Dlouhá 12|11000|Praha"},
        {AdresarOsoba(2, "Stavby s.r.o.", {}, {}, {}, "Krátká", {}, "110 00", "Brno"),
         "1|Stavby s.r.o.|||||Krátká |110 00|Brno"},
        {AdresarOsoba(QVariant(), {}, "X", {}, {}, {}, "12", "1234567", {}), "1||X|||| 12|123456|"},
        {AdresarOsoba(2, QString(40, u'F'), {}, {}, {}, {}, {}, {}, {}),
         "1|FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF||||| ||"},
        // The separator and line breaks typed into a value would shift the fields after it.
        {AdresarOsoba(2, "A|B s.r.o.", {}, {}, {}, "Nová\r\nul.", "3|4", {}, "Brno"),
         "1|A B s.r.o.|||||Nová  ul. 3 4||Brno"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AdresarRadek(c.osoba), QString::fromUtf8(c.line));

    // A missing setting counts as 2, which selects code page 852. The number 1 and a text that is
    // not a number select the other page.
    EXPECT_TRUE(cNajemniciAdresar::Latin2(QVariant()));
    EXPECT_TRUE(cNajemniciAdresar::Latin2(2));
    EXPECT_FALSE(cNajemniciAdresar::Latin2(1));
    EXPECT_FALSE(cNajemniciAdresar::Latin2(QStringLiteral("x")));
}

TEST(NajemniciAdresar, LettersInCodePage852OnlyWhenAsked)
{
    const QString text = QStringLiteral("Žluťoučký kůň Müller");
    // Bajty ends the line with CR LF itself. The same text is checked in both pages: Ž is A6 in
    // 852 and 8E in 1250.
    EXPECT_EQ(cNajemniciAdresar::Bajty(text, true), QByteArray("\xA6lu\x9Co\x75\x9Fk\xEC k\x85\xE5 M\x81ller\r\n"));
    EXPECT_EQ(cNajemniciAdresar::Bajty(text, false), QByteArray("\x8Elu\x9Do\x75\xE8k\xFD k\xF9\xF2 M\xFCller\r\n"));
    // Every one of the 34 letters.
    const QString letters = QStringLiteral("áÁčČďĎéÉěĚíÍĺĹľĽňŇóÓřŘšŠťŤúÚůŮýÝžŽ");
    // The codes stand in the order of the letters above: á is A0, Á is B5, č is 9F.
    EXPECT_EQ(cNajemniciAdresar::Bajty(letters, true),
              QByteArray("\xA0\xB5\x9F\xAC\xD4\xD2\x82\x90\xD8\xB7\xA1\xD6\x92\x91\x96\x95\xE5\xD5\xA2\xE0\xFD\xFC"
                         "\xE7\xE6\x9C\x9B\xA3\xE9\x85\xDE\xEC\xED\xA7\xA6\r\n"));
    // Outside the 34, a Slovak or German letter takes its own 852 code too; one 852 lacks is told.
    EXPECT_EQ(cNajemniciAdresar::Bajty(QStringLiteral("äôöŕĺü"), true), QByteArray("\x84\x93\x94\xEA\x92\x81\r\n"));
    EXPECT_TRUE(cNajemniciAdresar::Zapsatelny(QStringLiteral("Ďurčo Ľubomír Ôsmy"), true));
    // 852 has no ñ, so the check says no, but Bajty still writes the line with "?" in that place
    // and the rest of the name intact.
    EXPECT_FALSE(cNajemniciAdresar::Zapsatelny(QStringLiteral("Ibáñez"), true));
    EXPECT_EQ(cNajemniciAdresar::Bajty(QStringLiteral("Ibáñez"), true), QByteArray("Ib\xA0?ez\r\n"));
}

TEST(NajemniciAdresar, FileReplacedWholeAndEmptyListGivesNoBytes)
{
    const QString path = kvrtest::path(QStringLiteral("Adresar.txt"));
    // The old file is longer than the new content, so a write that did not replace it whole would
    // leave a tail of x behind.
    kvrtest::writeFile(path, QByteArray(500, 'x'));
    auto rows = AdresarOsobyRows({AdresarOsoba(1, {}, "Novák", "Jan", "Ing.", "Dlouhá", "12", "11000", "Praha"),
                                  AdresarOsoba(2, "Říha a spol.", {}, {}, {}, {}, {}, {}, "Brno")});
    QString chyba;
    ASSERT_TRUE(cNajemniciAdresar::Zapis(path, *rows, true, &chyba)) << chyba.toStdString();
    EXPECT_EQ(kvrtest::readFile(path),
              QByteArray("0||Nov\xA0k|Jan|Ing.||Dlouh\xA0 12|11000|Praha\r\n"
                         "1|\xFC\xA1ha a spol.||||| ||Brno\r\n"));
    // The writer goes by the recordset's filter. No row matches this one, and the write still
    // succeeds, emptying the file.
    ASSERT_TRUE(rows->setFilter(QStringLiteral("Obec = 'Ostrava'")));
    ASSERT_TRUE(cNajemniciAdresar::Zapis(path, *rows, true, &chyba));
    EXPECT_EQ(QFile(path).size(), 0);
    // A folder that does not exist: the reason, and no file.
    EXPECT_FALSE(cNajemniciAdresar::Zapis(kvrtest::path(QStringLiteral("chybi/Adresar.txt")), *rows, true, &chyba));
    EXPECT_FALSE(chyba.isEmpty());
}

} // namespace

TEST(NajemniciFiltr, TheWordsOfAPrintNameWhatTheClerkChose)
{
    const auto dum = [](qint32 id) { return id == 12 ? QStringLiteral("Květinová 1032/3, Horní Lhota") : QString(); };
    // This lookup answers for any id, so the unit missing from the first text shows that Objekt=-1
    // was skipped and not merely left without a name.
    const auto objekt = [](qint32) { return QStringLiteral("byt č. 05, Nádražní 731/1"); };
    const QString items = QStringLiteral("Dum=12;Objekt=-1;Nazev=Nov*;Mesto=Stará Huť;Operator=AND;");
    // House and unit count only in the objects view, as the filter reads them.
    EXPECT_EQ(cNajemniciFiltr::Popis(items, true, dum, objekt).toStdString(),
              "Dům: Květinová 1032/3, Horní Lhota; Jméno: Nov*; Obec: Stará Huť");
    EXPECT_EQ(cNajemniciFiltr::Popis(items, false, dum, objekt).toStdString(), "Jméno: Nov*; Obec: Stará Huť");
    // OR is worded as "nebo", where AND gives a semicolon. The parts come in a fixed order, street
    // before date although the items have them the other way round, and the date loses its leading
    // zeros.
    EXPECT_EQ(cNajemniciFiltr::Popis(QStringLiteral("Objekt=5;PlatiOd=01.02.2025;Ulice=Nádražní*;Operator=OR;"), true, dum, objekt)
                  .toStdString(),
              "Jednotka: byt č. 05, Nádražní 731/1 nebo Ulice: Nádražní* nebo Užívá od: 1.2.2025");
}
