// The equipment list's filter text, the dates a card works out, and the import of the types.
#include "KVRVystupy/inspections/cRevizeFiltr.h"
#include "KVRVystupy/inspections/cRevizeTerminy.h"
#include "KVRVystupy/inspections/cRevizeTypy.h"
#include "KVRVystupy/inspections/cRevizeTypySoubor.h"
#include "KVRVystupy/testsupport/RevizeFixture.h"
#include "platform/core/codepage/CodePage.h"
#include "platform/core/jet/sql/Criteria.h"
#include "platform/core/stringitems/modStringItems.h"
#include "platform/testsupport/TestFiles.h"
#include "platform/testsupport/TestHome.h"

#include <gtest/gtest.h>

namespace {

// These are the column names that the parser may meet in a filter text. Item names such as
// AdresaID or PosledniDolni are missing on purpose, because FilterText has to turn them into
// Adresa and DatumPosledni first.
const QStringList kRevizeColumns{"ID", "Nazev", "TypZarizeni", "DatumPosledni", "DatumPristi", "Umisteni", "Osoba", "Adresa"};

// Takes a flat list of alternating names and values. A refused list comes back as "<chyba>", so a
// case cannot mistake a refusal for the empty text, which is a valid result meaning that nothing
// is filtered.
QString RevizeFiltrOf(const QVariantList& items)
{
    return cRevizeFiltr::FilterText(JoinStringItems(items)).value_or(QStringLiteral("<chyba>"));
}

} // namespace

TEST(RevizeFiltr, ConditionsBecomeLiteralsOfTheFilterLanguage)
{
    struct Case {
        QVariantList items;
        QString text;
    };
    // The expected texts fix more than the values. Dates typed day first come out month first, so
    // 1.3.2026 becomes #03/01/2026#. The two bounds of a range share an outer pair of brackets and
    // form one condition. The conditions stand in an order of FilterText's own: the case that
    // gives AdresaID before Osoba expects Osoba first.
    const Case cases[] = {
        {{"Nazev", "Kotel*", "TypZarizeni", 3, "Operator", "AND"}, "((Nazev) LIKE 'Kotel%') AND ((TypZarizeni)=3)"},
        {{"Nazev", "Kotel"}, "((Nazev) = 'Kotel')"},
        // Only a trailing "*" makes a begins-with match.
        {{"Nazev", "*kotel"}, "((Nazev) = '%kotel')"},
        // An apostrophe stays part of the value; a pattern sign typed is taken literally.
        {{"Osoba", "O'Brien"}, "((Osoba) = 'O''Brien')"},
        {{"Umisteni", "50%*"}, "((Umisteni) LIKE '50[%]%')"},
        {{"PosledniDolni", "1.3.2026", "PosledniHorni", "31.03.2026"},
         "(((DatumPosledni)>=#03/01/2026#) AND ((DatumPosledni)<=#03/31/2026#))"},
        {{"PristiHorni", "15.06.2026"}, "((DatumPristi)<=#06/15/2026#)"},
        // One date of a cell stands for both bounds.
        {{"Pristi", "1.4.2026"}, "(((DatumPristi)>=#04/01/2026#) AND ((DatumPristi)<=#04/01/2026#))"},
        {{"AdresaID", 7, "Osoba", "Novák", "Operator", "OR"}, "((Osoba) = 'Novák') OR ((Adresa)=7)"},
        // The dialog confirmed empty: the IDs 0 and the operator filter nothing.
        {{"TypZarizeni", 0, "AdresaID", 0, "Operator", "AND"}, ""},
    };
    for (const Case& c : cases) {
        const QString text = RevizeFiltrOf(c.items);
        EXPECT_EQ(text, c.text) << JoinStringItems(c.items).toStdString();
        // Comparing strings does not prove that the text is usable, so each condition is also
        // parsed in the ADO dialect, the one in which % is the wildcard of LIKE. The empty text is
        // left out because it holds no condition to parse.
        if (!text.isEmpty()) {
            const auto parsed = jet::sql::Criteria::parse(text, jet::Dialect::Ado, kRevizeColumns);
            EXPECT_TRUE(parsed.isValid()) << text.toStdString() << " " << parsed.error().description.toStdString();
        }
    }
}

TEST(RevizeFiltr, AValueThatIsNoDateOrNumberIsRefusedWithAReason)
{
    QString chyba;
    // The value has the form of a date, but February 2026 ends on the 28th. It must be refused
    // rather than moved on to 3 March, and the reason must quote it as typed.
    EXPECT_FALSE(cRevizeFiltr::FilterText(JoinStringItems({"PosledniDolni", "31.02.2026"}), &chyba));
    EXPECT_TRUE(chyba.contains(QStringLiteral("31.02.2026")));
    // A type's number goes into the text without quotes, as in ((TypZarizeni)=3). If this value
    // were copied as it is, it would close the bracket and add a condition that is true for all
    // rows, so anything but a number has to be refused.
    EXPECT_FALSE(cRevizeFiltr::FilterText(JoinStringItems({"TypZarizeni", "3) OR (1=1"}), &chyba));
}

TEST(RevizeFiltr, DialogAndCellSelectionGoBothWays)
{
    // Some fields are left unset on purpose: AdresaID must then travel as 0 and PristiOd must come
    // back empty. Soucasne says how the conditions are joined, and false becomes the operator OR.
    cRevizeFiltr::Podminky p;
    p.Nazev = QStringLiteral("Kotel*");
    p.TypZarizeni = 4;
    p.PristiDo = QStringLiteral("30.06.2026");
    p.Soucasne = false;
    const QString items = cRevizeFiltr::PolozkyZPodminek(p);
    EXPECT_EQ(GetStringItem(items, QStringLiteral("Operator")).toString(), QStringLiteral("OR"));
    EXPECT_EQ(GetStringItem(items, QStringLiteral("AdresaID")).toString(), QStringLiteral("0"));
    // Reading the items back must give what was put in, including the pattern "Kotel*" with its
    // star. The star becomes % in FilterText, not here, so the dialog can show again what was
    // typed.
    const cRevizeFiltr::Podminky back = cRevizeFiltr::PodminkyZPolozek(items);
    EXPECT_EQ(back.Nazev, p.Nazev);
    EXPECT_EQ(back.TypZarizeni, 4);
    EXPECT_EQ(back.PristiDo, p.PristiDo);
    EXPECT_TRUE(back.PristiOd.isEmpty());

    // Plays the selected row of the list: given a field's name it returns the stored value, and an
    // invalid QVariant for a field it does not hold. The columns shown and the fields stored
    // differ, which the next checks rely on.
    const auto row = [](const QString& field) -> QVariant {
        if (field == QLatin1String("TypZarizeni"))
            return 5;
        if (field == QLatin1String("Adresa"))
            return 9;
        if (field == QLatin1String("DatumPristi"))
            return QDate(2026, 4, 1);
        return QVariant();
    };
    // The cell shows "Kotel (12)", but the condition is built from the row's TypZarizeni, 5. The
    // shown text would be no use as a value here, since the filter compares the type by its
    // number.
    EXPECT_EQ(cRevizeFiltr::VyberDleSloupce(QStringLiteral("NazevTypu"), row, QStringLiteral("Kotel (12)")), QStringLiteral("TypZarizeni=5;"));
    EXPECT_EQ(cRevizeFiltr::VyberDleSloupce(QStringLiteral("NazevAdresa"), row, QStringLiteral("Firma")), QStringLiteral("AdresaID=9;"));
    // The condition built from a date cell is checked through PodminkyZPolozek and not as a
    // string. What matters is that one day fills both the lower and the upper bound, so that the
    // dialog opens with a range of that single day.
    const QString pristi = cRevizeFiltr::VyberDleSloupce(QStringLiteral("DatumPristi"), row, QStringLiteral("01.04.2026"));
    EXPECT_EQ(cRevizeFiltr::PodminkyZPolozek(pristi).PristiOd, QStringLiteral("01.04.2026"));
    EXPECT_EQ(cRevizeFiltr::PodminkyZPolozek(pristi).PristiDo, QStringLiteral("01.04.2026"));
    // An empty cell builds no condition.
    EXPECT_TRUE(cRevizeFiltr::VyberDleSloupce(QStringLiteral("DatumPosledni"), row, QString()).isEmpty());
}

TEST(RevizeTerminy, MonthStepsKeepTheDayOrTakeTheMonthsLast)
{
    struct Case {
        QDate from;
        int months;
        QDate next;
    };
    // A day missing in the target month falls back to that month's last: 31 January plus 1 gives
    // 28 February. The last day is not carried on as such, so 29 February 2004 plus 1 gives 29
    // March and not 31 March. An interval of 0 months returns the date unchanged.
    const Case cases[] = {
        {QDate(2003, 1, 31), 12, QDate(2004, 1, 31)}, {QDate(2003, 1, 31), 1, QDate(2003, 2, 28)},
        {QDate(2004, 2, 29), 12, QDate(2005, 2, 28)}, {QDate(2004, 2, 29), 1, QDate(2004, 3, 29)},
        {QDate(2026, 5, 10), 0, QDate(2026, 5, 10)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cRevizeTerminy::Pristi(c.from, c.months), c.next) << c.from.toString().toStdString() << "+" << c.months;
    // The reminder lies two months before the next inspection and follows the same rule for short
    // months: 30 April 2026 goes back to 28 February, as there is no 30 February.
    EXPECT_EQ(cRevizeTerminy::Upozorneni(QDate(2026, 6, 15)), QDate(2026, 4, 15));
    EXPECT_EQ(cRevizeTerminy::Upozorneni(QDate(2026, 4, 30)), QDate(2026, 2, 28));
}

TEST(RevizeTerminy, TheNewestRecordMovesTheBoxesAndTellsOnlyOfMovesForward)
{
    // The current day is handed to Prevezmi instead of being read from the clock, so the results
    // stay the same whenever the test runs.
    const QDate today(2026, 3, 15);
    // Later dates, a future next date: both moved, the reminder switched on two months ahead.
    cRevizeTerminy::Stav boxes{QDate(2025, 1, 10), QDate(2026, 1, 10), false, QVariant()};
    // The result says whether the user should be told, not whether the boxes changed. Prevezmi
    // writes into boxes in place, and the later calls of this test start from the state that this
    // one leaves.
    EXPECT_TRUE(cRevizeTerminy::Prevezmi(boxes, QDate(2026, 3, 1), QDate(2027, 3, 1), today));
    EXPECT_EQ(boxes.Posledni.toDate(), QDate(2026, 3, 1));
    EXPECT_EQ(boxes.Pristi.toDate(), QDate(2027, 3, 1));
    EXPECT_TRUE(boxes.Alert);
    // Two months before 1 March 2027. The box held no reminder date before, so this value can come
    // only from the new next date.
    EXPECT_EQ(boxes.DatumAlert.toDate(), QDate(2027, 1, 1));
    // The same again: nothing to tell.
    EXPECT_FALSE(cRevizeTerminy::Prevezmi(boxes, QDate(2026, 3, 1), QDate(2027, 3, 1), today));
    // Dates moving back (the newest record deleted) are taken silently.
    EXPECT_FALSE(cRevizeTerminy::Prevezmi(boxes, QDate(2025, 3, 1), QDate(2026, 5, 1), today));
    EXPECT_EQ(boxes.Pristi.toDate(), QDate(2026, 5, 1));
    // A next date today or earlier leaves the reminder as it was.
    cRevizeTerminy::Stav past{QVariant(), QVariant(), false, QVariant()};
    // Filling empty boxes counts as a move forward and is told. The next date equals today here,
    // which is the edge case: it is not yet in the future, so no reminder is switched on.
    EXPECT_TRUE(cRevizeTerminy::Prevezmi(past, QDate(2025, 3, 15), today, today));
    EXPECT_FALSE(past.Alert);
}

TEST(RevizeTypySoubor, LinesAreCutAtTheirFirstThreeTabsAndTheirWholeMonthsRead)
{
    const QString guid = QStringLiteral("F38B2FFC80A44F5A91C9BC701E7EA419");
    // Fifty characters is the longest name accepted; the test of refused lines has the same case
    // with 51.
    const QString name50 = QString(50, u'x');
    // The sample mixes the three kinds of line end: CR LF, a lone CR and a lone LF. The CR after
    // "2,0" ends that line, and the CR LF after it makes a blank line, which is skipped without a
    // fault. That is why five line ends give four types.
    const QString text = QStringLiteral("%1\tKotel\tPopis\t12\r\n"
                                        "\tNový typ\t\t2,0\r"
                                        "\r\n"
                                        "%3\t%2\tDlouhý\t4\n"
                                        "\tKomín\t\t1200.00\r\n")
                             .arg(guid, name50, QStringLiteral("A38B2FFC80A44F5A91C9BC701E7EA419"));
    // Precti takes bytes and is told no code page, so the text is encoded first, as it would be in
    // a saved file.
    const auto obsah = cRevizeTypySoubor::Precti(codepage::CodePage::windows1250().fromUnicode(text));
    EXPECT_TRUE(obsah.Chyby.isEmpty()) << obsah.Chyby.Text().toStdString();
    ASSERT_EQ(obsah.Typy.size(), 4);
    EXPECT_EQ(obsah.Typy[0].RowGUID, guid);
    EXPECT_EQ(obsah.Typy[0].Lhuta, 12);
    EXPECT_TRUE(obsah.Typy[1].RowGUID.isEmpty());
    EXPECT_EQ(obsah.Typy[1].Lhuta, 2);   // zeros after the comma are whole months
    EXPECT_EQ(obsah.Typy[2].Nazev, QString(50, u'x'));
    EXPECT_EQ(obsah.Typy[2].Popis, QStringLiteral("Dlouhý"));
    EXPECT_EQ(obsah.Typy[2].Lhuta, 4);
    EXPECT_EQ(obsah.Typy[3].Lhuta, 1200);   // the longest interval, with a decimal point
}

TEST(RevizeTypySoubor, ALineThatIsNoTypeIsNamedWithWhy)
{
    // Each reason is compared whole, so the cases also fix which check speaks first. "0" is
    // reported as not positive but "0,5" as not whole, and "1200.6" as not whole although it is
    // also over the limit of 1200. Exponents are refused even where the value would fit, as in
    // "1e3". Positions count from 1 and include the tabs: in "\tKo\x01tel" the bad character is
    // the fourth.
    const struct {
        QString line;
        QString why;
    } cases[] = {
        {QStringLiteral("\"F38B2FFC80A44F5A91C9BC701E7EA419\"\tKotel\t\t12"),
         QStringLiteral("ID typu \"\"F38B2FFC80A44F5A91C9BC701E7EA419\"\" není 32 šestnáctkových číslic")},
        {QStringLiteral("f38b2ffc80a44f5a91c9bc701e7ea419\tKotel\t\t12"),
         QStringLiteral("ID typu \"f38b2ffc80a44f5a91c9bc701e7ea419\" není 32 šestnáctkových číslic")},
        {QStringLiteral("A1\tKotel\t\t12"), QStringLiteral("ID typu \"A1\" není 32 šestnáctkových číslic")},
        {QStringLiteral("\tKotel\t\t-12"), QStringLiteral("lhůta \"-12\" není kladný počet měsíců")},
        {QStringLiteral("\tKotel\t\t0"), QStringLiteral("lhůta \"0\" není kladný počet měsíců")},
        {QStringLiteral("\tKotel\t\t0,5"), QStringLiteral("lhůta \"0,5\" není celý počet měsíců")},
        // A part of a month is not rounded away.
        {QStringLiteral("\tKotel\t\t12,5"), QStringLiteral("lhůta \"12,5\" není celý počet měsíců")},
        {QStringLiteral("\tKotel\t\t2.4"), QStringLiteral("lhůta \"2.4\" není celý počet měsíců")},
        {QStringLiteral("\tKotel\t\t1200.6"), QStringLiteral("lhůta \"1200.6\" není celý počet měsíců")},
        {QStringLiteral("\tKotel\t\tdvanáct"), QStringLiteral("lhůta \"dvanáct\" není kladný počet měsíců")},
        {QStringLiteral("\tKotel\t\t"), QStringLiteral("lhůta \"\" není kladný počet měsíců")},
        {QStringLiteral("\tKotel\t\t1e308"), QStringLiteral("lhůta \"1e308\" není kladný počet měsíců")},
        {QStringLiteral("\tKotel\t\t1e3"), QStringLiteral("lhůta \"1e3\" není kladný počet měsíců")},
        {QStringLiteral("\tKotel\t\t2000000000"), QStringLiteral("lhůta 2000000000 měsíců je delší než 1200 měsíců (100 let)")},
        {QStringLiteral("\tKotel\t\t1201"), QStringLiteral("lhůta 1201 měsíců je delší než 1200 měsíců (100 let)")},
        {QStringLiteral("\t%1\t\t12").arg(QString(51, u'K')), QStringLiteral("název typu má 51 znaků, pole jich pojme nejvýše 50")},
        // The fourth field is the rest of the line.
        {QStringLiteral("\tKotel\tpopis\t3\t4"), QStringLiteral("lhůta \"3\t4\" není kladný počet měsíců")},
        {QStringLiteral("\t  \tBez názvu\t12"), QStringLiteral("chybí název typu")},
        {QStringLiteral("\tKrátký"), QStringLiteral("nemá čtyři pole oddělená tabulátorem")},
        {QStringLiteral("\tKo\x01tel\t\t12"), QStringLiteral("obsahuje neplatný znak na pozici 4")},
        // A long field is quoted by its beginning.
        {QString(100000, u'A') + QStringLiteral("\tKotel\t\t12"),
         QStringLiteral("ID typu \"%1…\" není 32 šestnáctkových číslic").arg(QString(40, u'A'))},
        {QStringLiteral("\tKotel\t\t") + QString(100000, u'x'),
         QStringLiteral("lhůta \"%1…\" není kladný počet měsíců").arg(QString(40, u'x'))},
    };
    for (const auto& c : cases) {
        // A new record and a new reason for each case keep the outcome of one line from hiding in
        // the next.
        cRevizeTypySoubor::Radek typ;
        QString why;
        EXPECT_FALSE(cRevizeTypySoubor::Rozdel(c.line, typ, why)) << c.line.toStdString();
        EXPECT_EQ(why, c.why) << c.line.toStdString();
    }
    // A first line that names the columns is a header; the same further down is a fault.
    const auto obsah = cRevizeTypySoubor::Precti("Guid\tN\xe1zev\tPopis\tLh\xf9ta\r\n\tKotel\t\t12\r\nGuid\tN\xe1zev\tPopis\tLh\xf9ta\r\n");
    ASSERT_EQ(obsah.Typy.size(), 1);
    EXPECT_EQ(obsah.Chyby.Radky(), QList<int>{3});
}

namespace revizetest {

// Adds to the base fixture a way to write a list and the collection it is imported into.
// GoogleTest builds a new fixture object for each test, so typy starts unloaded and every test has
// to call setConnection and then LoadData.
class RevizeImportTest : public RevizeTest {
protected:
    // Writes the list in windows-1250 and returns its path. The path is the same on every call, so
    // a test has one list at a time and must finish with the first before it asks for the next.
    // Tests of other encodings write their bytes themselves.
    QString Soubor(const QString& text)
    {
        const QString path = kvrtest::path(QStringLiteral("Revize.kvr"));
        kvrtest::writeFile(path, codepage::CodePage::windows1250().fromUnicode(text));
        return path;
    }
    cRevizeTypy typy;
};

TEST_F(RevizeImportTest, ImportTwiceUpdatesByGuidAndKeepsTheNote)
{
    typy.setConnection(connection);
    ASSERT_TRUE(typy.LoadData());
    // The file format has no field for a note. Storing one before the import shows whether
    // overwriting a type touches more than the name, description and interval that the line gives.
    typy.FindItem(kotel)->setPoznamka(QStringLiteral("vlastní"));
    ASSERT_TRUE(typy.SaveData(typy.FindItem(kotel)->Key()));
    const QString path = Soubor(QStringLiteral("0000000000000000000000000000000A\tKotel plynový\tKontrola\t24\r\n"
                                               "11111111111111111111111111111111\tHromosvod\tRevize\t48\r\n"
                                               "11111111111111111111111111111111\tHromosvod\tRevize\t48\r\n"));
    int steps = 0;
    // The callback is counted to fix what one step is: a type stored, not a line read. Three lines
    // with two GUIDs give 2 steps.
    const auto first = cRevizeTypySoubor::Importuj(path, typy, [&steps] { ++steps; });
    EXPECT_TRUE(first.Ok) << first.Chyba.toStdString();
    EXPECT_EQ(first.Ulozeno, 2);   // the two lines of one GUID are one type
    EXPECT_EQ(first.Nove, 1);
    EXPECT_EQ(first.Prepsano, 1);
    EXPECT_EQ(steps, 2);
    const auto second = cRevizeTypySoubor::Importuj(path, typy);
    EXPECT_TRUE(second.Ok);
    // Both GUIDs are in the table by now, so the same file adds nothing and both types count as
    // overwritten. In the first run only the boiler was there, which gave one new and one
    // overwritten.
    EXPECT_EQ(second.Nove, 0);
    EXPECT_EQ(second.Prepsano, 2);
    EXPECT_EQ(cRevizeTypySoubor::Zprava(second),
              QStringLiteral("Načtení seznamu typů zařízení a jejich lhůt revizí dokončeno.\n\nNově uloženo typů: 0\n"
                             "Přepsáno dříve uložených: 2"));
    // Two types stood in the table at the start and Hromosvod is the third. The collection must
    // agree with the table without being loaded again by the test.
    EXPECT_EQ(Count(QStringLiteral("RevizeTypy")), 3);
    EXPECT_EQ(typy.Count(), 3);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Nazev FROM RevizeTypy WHERE ID = %1;").arg(kotel)).toString(), QStringLiteral("Kotel plynový"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Poznamka FROM RevizeTypy WHERE ID = %1;").arg(kotel)).toString(), QStringLiteral("vlastní"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Lhuta FROM RevizeTypy WHERE Nazev = 'Hromosvod';")).toInt(), 48);
    // The collection holds the types as stored, in name order.
    ASSERT_TRUE(typy.FindItem(kotel));
    EXPECT_EQ(typy.FindItem(kotel)->Nazev(), QStringLiteral("Kotel plynový"));
    EXPECT_EQ(typy.FindItem(kotel)->Poznamka(), QStringLiteral("vlastní"));
    // Item counts from 1, and the new type was imported after the boiler but sorts before it, so
    // it must have been put in its place by name and not appended.
    EXPECT_EQ(typy.Item(1)->Nazev(), QStringLiteral("Hromosvod"));
}

// A type without an ID is the stored type of its name: the same list imported again makes no
// type twice. A type given twice with other values refuses the file, as no one can tell which
// line holds; given twice alike, it is one type.
TEST_F(RevizeImportTest, ATypeWithoutAnIdIsFoundByNameAndOneGivenTwiceMustBeGivenAlike)
{
    typy.setConnection(connection);
    ASSERT_TRUE(typy.LoadData());
    const int before = Count(QStringLiteral("RevizeTypy"));
    const QString path = Soubor(QStringLiteral("\tVýtah osobní\tProvozní prohlídka\t6\r\n\tKomín\t\t12\r\n"));
    const auto first = cRevizeTypySoubor::Importuj(path, typy);
    ASSERT_TRUE(first.Ok) << first.Chyba.toStdString();
    EXPECT_EQ(first.Nove, 2);
    // The name differs from the stored "Výtah osobní" in its capital, a doubled space and a
    // trailing space, and must still find it. Description and interval are changed as well, so the
    // query below can find the row only if the line really overwrote it.
    const auto again = cRevizeTypySoubor::Importuj(Soubor(QStringLiteral("\tvýtah  osobní \tOdborná zkouška\t36\r\n")), typy);
    ASSERT_TRUE(again.Ok) << again.Chyba.toStdString();
    EXPECT_EQ(again.Nove, 0);
    EXPECT_EQ(again.Prepsano, 1);
    EXPECT_EQ(Count(QStringLiteral("RevizeTypy")), before + 2);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Lhuta FROM RevizeTypy WHERE Popis = 'Odborná zkouška';")).toInt(), 36);

    const QString guid = QStringLiteral("22222222222222222222222222222222");
    const struct {
        const char* what;
        QString text;
        QString said;   // empty: stored once
    } cases[] = {
        {"an ID twice, other intervals", QStringLiteral("%1\tHromosvod\tRevize\t60\r\n%1\tHromosvod\tRevize\t48\r\n").arg(guid),
         QStringLiteral("řádek 2: typ „Hromosvod“ je už na řádku 1 s jiným názvem, popisem nebo lhůtou; nelze poznat, který z řádků "
                        "platí")},
        {"a name twice without an ID", QStringLiteral("\tVýtah nákladní\t\t6\r\n\tKotel\t\t12\r\n\tVÝTAH nákladní\t\t12\r\n"),
         QStringLiteral("řádek 3: typ „Výtah nákladní“ je už na řádku 1")},
        {"a name of an ID line again without one", QStringLiteral("%1\tHromosvod\tRevize\t60\r\n\tHromosvod\t\t60\r\n").arg(guid),
         QStringLiteral("řádek 2: typ „Hromosvod“ je už na řádku 1")},
        {"an ID twice alike", QStringLiteral("%1\tHromosvod\tRevize\t60\r\n%1\tHromosvod\tRevize\t60\r\n").arg(guid), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Counted afresh in each case, since an accepted list adds a row that the fixed number of
        // the start would miss.
        const int stored = Count(QStringLiteral("RevizeTypy"));
        const auto result = cRevizeTypySoubor::Importuj(Soubor(c.text), typy);
        EXPECT_EQ(result.Ok, c.said.isEmpty()) << result.Chyba.toStdString();
        // For the accepted case the expected text is empty, and a QString contains the empty
        // string whatever it holds, so this line decides nothing there; the check of Ok above it
        // does.
        EXPECT_TRUE(result.Chyba.contains(c.said)) << result.Chyba.toStdString();
        EXPECT_EQ(Count(QStringLiteral("RevizeTypy")), c.said.isEmpty() ? stored + 1 : stored);
    }
}

// A FIFO or a link to a device as Revize.kvr is refused unopened: never waited for nor read
// until the memory runs out.
TEST_F(RevizeImportTest, AFifoOrADeviceIsNoListOfTypes)
{
    typy.setConnection(connection);
    ASSERT_TRUE(typy.LoadData());
    const QString path = kvrtest::path(QStringLiteral("Revize.kvr"));
    // The lambda runs once for each kind of thing put at the path. The message is checked too,
    // because a plain failure to read would also give Ok false without showing that the kind of
    // file was recognised.
    kvrtest::eachNotAFile(path, [&] {
        const auto result = cRevizeTypySoubor::Importuj(path, typy);
        EXPECT_FALSE(result.Ok);
        EXPECT_TRUE(result.Chyba.contains(QStringLiteral(" není soubor, ale "))) << result.Chyba.toStdString();
    });
    EXPECT_EQ(Count(QStringLiteral("RevizeTypy")), 2);
}

TEST_F(RevizeImportTest, AFailedLineLeavesTheTableAndTheCollectionAsBefore)
{
    typy.setConnection(connection);
    ASSERT_TRUE(typy.LoadData());
    // The index makes the database itself refuse the second line. Both lines are well formed and
    // their GUIDs differ, so the reader has no reason to stop them and the failure comes while
    // storing, when the name "Výtah" meets the one already in the table.
    Execute(QStringLiteral("CREATE UNIQUE INDEX RevizeTypyNazevJednou ON RevizeTypy (Nazev);"));
    const QString path = Soubor(QStringLiteral("0000000000000000000000000000000A\tKotel nový\tKontrola\t24\r\n"
                                               "33333333333333333333333333333333\tVýtah\tdruhý se stejným názvem\t6\r\n"));
    EXPECT_FALSE(cRevizeTypySoubor::Importuj(path, typy).Ok);
    EXPECT_EQ(Count(QStringLiteral("RevizeTypy")), 2);
    // The first line is acceptable on its own and would rename the boiler to "Kotel nový". The old
    // name in the table, and below in the collection, shows that the import is undone as a whole
    // and that the objects in memory do not keep values the table lost.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Nazev FROM RevizeTypy WHERE ID = %1;").arg(kotel)).toString(), QStringLiteral("Kotel"));
    ASSERT_EQ(typy.Count(), 2);
    EXPECT_EQ(typy.FindItem(kotel)->Nazev(), QStringLiteral("Kotel"));
}

// A file with a line that is no type stores nothing and names the line; so does one of no type.
TEST_F(RevizeImportTest, AFileWithABadLineOrNoTypeIsRefusedWhole)
{
    typy.setConnection(connection);
    ASSERT_TRUE(typy.LoadData());
    // In the first two cases the faulty line follows a good one, so a reader that stored line by
    // line would leave Hromosvod behind. Both faulty lines also carry the boiler's GUID, and its
    // interval must stay 12, not become 6.
    const struct {
        const char* what;
        QString text;
        QString said;
    } cases[] = {
        {"a quoted ID", QStringLiteral("\tHromosvod\t\t48\r\n\"0000000000000000000000000000000A\"\tKotel\t\t6\r\n"),
         QStringLiteral("řádek 2: ID typu \"\"0000000000000000000000000000000A\"\" není 32 šestnáctkových číslic")},
        {"a negative interval", QStringLiteral("\tHromosvod\t\t48\n0000000000000000000000000000000A\tKotel\t\t-6\n"),
         QStringLiteral("řádek 2: lhůta \"-6\" není kladný počet měsíců")},
        {"no usable line", QStringLiteral("\r\n  \r\n"), QStringLiteral("neobsahuje žádný typ zařízení")},
        {"an empty file", QString(), QStringLiteral("neobsahuje žádný typ zařízení")},
    };
    for (const auto& c : cases) {
        const auto result = cRevizeTypySoubor::Importuj(Soubor(c.text), typy);
        EXPECT_FALSE(result.Ok) << c.what;
        EXPECT_EQ(result.Ulozeno, 0) << c.what;
        EXPECT_TRUE(result.Chyba.contains(c.said)) << c.what << ": " << result.Chyba.toStdString();
        EXPECT_EQ(Count(QStringLiteral("RevizeTypy")), 2) << c.what;
        EXPECT_EQ(Scalar(QStringLiteral("SELECT Lhuta FROM RevizeTypy WHERE ID = %1;").arg(kotel)).toInt(), 12) << c.what;
        EXPECT_EQ(typy.Count(), 2) << c.what;
    }
    // The other reader of the file uses the same check of the ID.
    EXPECT_TRUE(cRevizeTypySoubor::Nacti(Soubor(cases[0].text), typy).isEmpty());
    // A well-formed list must give its one type. This shows that the empty result above came from
    // the faulty line and not from Nacti returning nothing for any file; the good first line of
    // that file was dropped with it.
    EXPECT_EQ(cRevizeTypySoubor::Nacti(Soubor(QStringLiteral("0000000000000000000000000000000C\tKomín\t\t12\r\n")), typy).size(), 1);
}

TEST_F(RevizeImportTest, AFileSavedAsUtf8IsReadAsSuch)
{
    typy.setConnection(connection);
    ASSERT_TRUE(typy.LoadData());
    const QString path = kvrtest::path(QStringLiteral("Revize.kvr"));
    // Written directly and not through Soubor, which would encode the text in windows-1250.
    kvrtest::writeFile(path, QStringLiteral("\tPlynový kotel\tKontrola a čištění\t12\r\n").toUtf8());
    ASSERT_TRUE(cRevizeTypySoubor::Importuj(path, typy).Ok);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Popis FROM RevizeTypy WHERE Nazev = 'Plynový kotel';")).toString(),
              QStringLiteral("Kontrola a čištění"));
}

// A list saved in a code page the program does not read stores nothing and names the line and
// what stands there; one saved in ISO 8859-2 is read as meant.
TEST_F(RevizeImportTest, TypesInACodePageNotKnownAreRefusedAndIso88592IsRead)
{
    typy.setConnection(connection);
    ASSERT_TRUE(typy.LoadData());
    const QString path = kvrtest::path(QStringLiteral("Revize.kvr"));
    // The first line is plain ASCII and reads the same in all these code pages. The fault can show
    // itself only in the second line, which is the one the message must name, and the good first
    // line must not be stored either.
    const QString text = QStringLiteral("\tHromosvod\tRevize\t48\r\n\tPlynový kotel\tKontrola a čištění\t12\r\n");
    // The literal of the second case is split after \x87 because a hexadecimal escape takes every
    // hex digit that follows, and the d of "doba" is one.
    const struct {
        const char* what;
        QByteArray bytes;
        QString said;
    } cases[] = {
        {"Kamenický", codepage::CodePage::kamenicky().fromUnicode(text),
         QStringLiteral("není v kódování windows-1250 ani IBM 852: na řádku 2 jsou ve slově „‡i¨t?nˇ“ znaky „‡“, „¨“, „ˇ“, které český "
                        "text na tom místě nemá. Seznam typů zařízení musí být v kódování windows-1250; nic nebylo uloženo.")},
        {"Mac", "\tHromosvod\tRevize\t48\r\n\tTlakov\x87 n\x87" "doba\t\t12\r\n",
         QStringLiteral("na řádku 2 je ve slově „Tlakov‡“ znak „‡“, který český text na tom místě nemá")},
    };
    for (const auto& c : cases) {
        kvrtest::writeFile(path, c.bytes);
        const auto result = cRevizeTypySoubor::Importuj(path, typy);
        EXPECT_FALSE(result.Ok) << c.what;
        EXPECT_EQ(result.Ulozeno, 0) << c.what;
        EXPECT_TRUE(result.Chyba.contains(c.said)) << c.what << ": " << result.Chyba.toStdString();
        EXPECT_FALSE(result.Chyba.contains(QStringLiteral("IBM 852 ("))) << c.what;
        EXPECT_EQ(Count(QStringLiteral("RevizeTypy")), 2) << c.what;
    }
    // The two code pages agree on most Czech letters, but not on š: ISO 8859-2 writes it as B9,
    // which windows-1250 reads as ą. The word "čištění" in the description would come out as
    // "čiątění" if the file were taken for windows-1250, so the query below tells the two apart.
    kvrtest::writeFile(path, codepage::CodePage::iso88592().fromUnicode(text));
    const auto iso = cRevizeTypySoubor::Importuj(path, typy);
    ASSERT_TRUE(iso.Ok) << iso.Chyba.toStdString();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Popis FROM RevizeTypy WHERE Nazev = 'Plynový kotel';")).toString(),
              QStringLiteral("Kontrola a čištění"));
}

// The types as a DOS program saves them, in IBM 852: named as they were meant, not garbled.
TEST(RevizeTypySoubor, TypesSavedInIbm852AreReadAsSuch)
{
    const QString text = QStringLiteral("\tPlynový kotel\tKontrola a čištění\t12\r\n\tDomovní plynovod\t\t36\r\n");
    // No code page is passed, so Precti has to recognise IBM 852 from the bytes alone. An empty
    // list of faults would not be enough, as garbled names can still form valid lines; hence the
    // names are compared below.
    const auto obsah = cRevizeTypySoubor::Precti(codepage::CodePage::ibm852().fromUnicode(text));
    EXPECT_TRUE(obsah.Chyby.isEmpty()) << obsah.Chyby.Text().toStdString();
    ASSERT_EQ(obsah.Typy.size(), 2);
    EXPECT_EQ(obsah.Typy[0].Nazev, QStringLiteral("Plynový kotel"));
    EXPECT_EQ(obsah.Typy[0].Popis, QStringLiteral("Kontrola a čištění"));
    EXPECT_EQ(obsah.Typy[1].Nazev, QStringLiteral("Domovní plynovod"));
}

} // namespace revizetest

TEST(RevizeFiltr, TheWordsOfAPrintNameWhatTheClerkChose)
{
    // Popis gets the names through these two functions, as the items carry numbers only. This one
    // knows just the type 3, so a lookup with a wrong number would leave the name out of the text.
    const auto typ = [](qint32 id) { return id == 3 ? QStringLiteral("Hasicí přístroj") : QString(); };
    const auto firma = [](qint32) { return QStringLiteral("Revize Plus s.r.o."); };
    // AdresaID=0 means no company chosen and must leave no words, even though firma would return a
    // name for any number. The two bounds become one range, with the dates as typed and not
    // padded. Under AND the parts are joined by "; ", under OR by " nebo ".
    EXPECT_EQ(cRevizeFiltr::Popis(QStringLiteral("TypZarizeni=3;AdresaID=0;PristiDolni=1.1.2027;PristiHorni=31.3.2027;Operator=AND;"),
                                  typ, firma).toStdString(),
              "Typ zařízení: Hasicí přístroj; Příští revize: 1.1.2027 – 31.3.2027");
    EXPECT_EQ(cRevizeFiltr::Popis(QStringLiteral("Umisteni=Sklep*;AdresaID=8;Operator=OR;"), typ, firma).toStdString(),
              "Umístění: Sklep* nebo Firma: Revize Plus s.r.o.");
}

// The dates a device or a record may hold: the next inspection on the last one's day or later,
// the reminder on the next one's day or sooner; a date not given checks nothing.
TEST(RevizeTerminy, ANextInspectionBeforeTheLastAndAReminderAfterTheNextAreRefused)
{
    const QString drive = QStringLiteral("Datum příští revize nesmí být dříve než datum provedení revize!");
    const QString upozorneni = QStringLiteral("Datum upozornění nesmí být později než datum příští revize!");
    // Equal dates pass in both comparisons; one day beyond is refused, as with a reminder on 2
    // March for an inspection on 1 March. The last two rows leave a date out. A null QDate sorts
    // before every valid one, so comparing without asking whether the date is given would refuse
    // the last row, where the next date is missing. The reminder there lies before the last
    // inspection, which is not checked.
    const struct {
        QDate posledni;
        QDate pristi;
        QDate alert;
        QString chyba;
    } pripady[] = {
        {QDate(2026, 2, 13), QDate(2026, 1, 1), QDate(), drive},
        {QDate(2026, 2, 13), QDate(2026, 2, 13), QDate(), QString()},
        {QDate(2026, 1, 1), QDate(2026, 3, 1), QDate(2026, 3, 2), upozorneni},
        {QDate(2026, 1, 1), QDate(2026, 3, 1), QDate(2026, 3, 1), QString()},
        {QDate(), QDate(2026, 3, 1), QDate(2026, 1, 1), QString()},
        {QDate(2026, 2, 13), QDate(), QDate(2026, 1, 1), QString()},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(cRevizeTerminy::Chyba(p.posledni, p.pristi, p.alert), p.chyba) << p.pristi.toString(Qt::ISODate).toStdString();
}
