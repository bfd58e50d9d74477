/*
 * Checks the filter of the prescription archive and the period arithmetic of the monthly run
 * without a data file. A filter travels as "Name=value;" items: the tests turn them into a
 * condition, set it on a recordset held in memory and compare the IDs of the rows that pass.
 * Others follow the items from the start list, a grid cell or the dialog, and add up the rows that
 * pass. Two tests set the default locale of the whole process to Czech, because sums and month
 * names are formatted by it.
 */
#include "KVRZaklad/billing/cNovePredpisy.h"
#include "KVRZaklad/prescriptions/cPredpisyArchivFiltr.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/jet/recordset/MemoryRowSource.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/stringitems/modStringItems.h"
#include "platform/core/vb/VbFormat.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

using Filtr = cPredpisyArchivFiltr;

// Describes a column as one read straight from Predpisy, with the base column named like the field
// itself.
jet::FieldInfo ArchivPole(const char* name, jet::DataType type)
{
    jet::FieldInfo f;
    f.name = QString::fromLatin1(name);
    f.type = type;
    f.typeKnown = true;
    f.baseTable = QStringLiteral("Predpisy");
    f.baseColumn = f.name;
    return f;
}

// Amounts are held as Currency, like the fields they fill, so sums compare exactly.
QVariant Kc(double value)
{
    return QVariant::fromValue(vb::Currency::fromDouble(value));
}

// Five archive rows: ID, Obdobi, DumID, Najemnik, TypPredpisu, Celkem, JizUhrazeno, KUhrade.
std::shared_ptr<jet::Recordset> ArchivRows()
{
    using T = jet::DataType;
    // The order must match the values of the rows below, and ID must stay first because Ids reads
    // column 0. Row 3 has no paid amount and row 5 no amounts at all, to show how nulls are
    // filtered and summed.
    std::vector<jet::FieldInfo> fields{ArchivPole("ID", T::Long),         ArchivPole("Obdobi", T::Text),
                                       ArchivPole("DumID", T::Long),      ArchivPole("Najemnik", T::Long),
                                       ArchivPole("TypPredpisu", T::Integer), ArchivPole("Celkem", T::Currency),
                                       ArchivPole("JizUhrazeno", T::Currency), ArchivPole("KUhrade", T::Currency)};
    fields[0].key = true;
    std::vector<QVariantList> rows{
        {1, "202401", 10, 100, 1, Kc(1000), Kc(1000), Kc(0)},
        {2, "202402", 10, 100, 1, Kc(1000), Kc(400), Kc(600)},
        {3, "202402", 20, 200, 1, Kc(2500.5), QVariant(), Kc(2500.5)},
        {4, "202501", 20, 200, 4, Kc(300), Kc(0), Kc(300)},
        {5, "202402", 30, 300, 1, QVariant(), QVariant(), QVariant()},
    };
    return jet::Recordset::open(std::make_shared<jet::MemoryRowSource>(fields, rows));
}

// Goes through the rows that pass the filter by their index, without moving the current record.
QList<int> Ids(jet::Recordset& rs)
{
    QList<int> ids;
    for (int i = 0; i < rs.viewCount(); ++i)
        ids << rs.value(i, 0).toInt();
    return ids;
}

// Each call gets a fresh recordset, so no filter carries over. Refused items fail the expectation
// here; the empty text used in their place lets all five rows pass.
QList<int> Filtered(const QString& items)
{
    const auto rs = ArchivRows();
    const auto text = Filtr::FilterText(items);
    EXPECT_TRUE(text.has_value()) << items.toStdString();
    EXPECT_TRUE(rs->setFilter(text.value_or(QString()))) << rs->lastError().description.toStdString();
    return Ids(*rs);
}

// Several rules in one table: -1 means no choice, bounds are inclusive and may stand alone, and an
// amount is read as the grid shows it ("2 500,50" finds row 3). An exact amount that is no number
// and an item the filter does not know are passed over. Row 5, with null amounts, fails every
// amount condition.
TEST(PredpisyArchivFiltr, ItemsGiveTheRowsTheyName)
{
    // With Dum=20 giving rows 3 and 4 and the period 202401 giving row 1, AND leaves nothing and
    // OR gives 1, 3 and 4. Were the two period bounds joined by OR as well, every row with a
    // period would pass.
    const struct {
        const char* Items;
        QList<int> Rows;
    } cases[] = {
        {"", {1, 2, 3, 4, 5}},
        {"Dum=10;", {1, 2}},
        {"Dum=-1;TypPredpisu=-1;", {1, 2, 3, 4, 5}},
        {"TypPredpisu=4;", {4}},
        {"Najemnik=200;", {3, 4}},
        {"ObdobiDolni=202402;ObdobiHorni=202412;", {2, 3, 5}},
        {"ObdobiDolni=202402;", {2, 3, 4, 5}},
        {"CelkemDolni=500;CelkemHorni=1000;", {1, 2}},
        {"Celkem=2 500,50;", {3}},
        {"Celkem=neni;", {1, 2, 3, 4, 5}},
        {"Obdobi=202401;", {1}},
        // Together, and any of them: the period pair stays joined by AND.
        {"Dum=20;ObdobiDolni=202401;ObdobiHorni=202401;Operator=AND;", {}},
        {"Dum=20;ObdobiDolni=202401;ObdobiHorni=202401;Operator=OR;", {1, 3, 4}},
        {"KUhrade=12;", {1, 2, 3, 4, 5}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Filtered(QString::fromUtf8(c.Items)), c.Rows) << c.Items;
}

// Text items end up quoted, so odd text only fails to match; bounds and IDs must be numbers, and
// the whole filter is refused otherwise.
TEST(PredpisyArchivFiltr, TypedTextCannotChangeTheCondition)
{
    // An apostrophe in a period stays inside its literal and matches nothing.
    EXPECT_EQ(Filtered(QStringLiteral("ObdobiDolni=2099' OR Obdobi > '0;")), QList<int>());
    // Had the apostrophe closed the literal, ID>0 would let all five rows pass.
    EXPECT_EQ(Filtered(QStringLiteral("Obdobi=x') OR (ID>0;")), QList<int>());
    // An amount bound or an ID that is not a number is refused with a reason.
    for (const char* items : {"CelkemDolni=1 OR 1=1;", "CelkemHorni=abc;", "Dum=1) OR (1=1;", "Najemnik=x;"}) {
        // Declared inside the loop, so a reason left by the item before cannot satisfy the check.
        QString chyba;
        EXPECT_FALSE(Filtr::FilterText(QString::fromLatin1(items), &chyba).has_value()) << items;
        EXPECT_FALSE(chyba.isEmpty()) << items;
    }
}

// One number carries both choices: four digits are a year and become the bounds 01 to 12, six
// digits are a period and become two equal bounds, and 0 means everything and gives no items.
TEST(PredpisyArchivFiltr, StartChoiceOfAYearOrAPeriod)
{
    EXPECT_EQ(Filtr::StartItems(2024), QStringLiteral("ObdobiDolni=202401;ObdobiHorni=202412;TypPredpisu=-1;"));
    EXPECT_EQ(Filtr::StartItems(202402), QStringLiteral("ObdobiDolni=202402;ObdobiHorni=202402;TypPredpisu=-1;"));
    EXPECT_TRUE(Filtr::StartItems(0).isEmpty());
    const auto rs = ArchivRows();
    ASSERT_TRUE(rs->setFilter(Filtr::StartFilter(2024)));
    EXPECT_EQ(Ids(*rs), QList<int>({1, 2, 3, 5}));
    ASSERT_TRUE(rs->setFilter(Filtr::StartFilter(202402)));
    EXPECT_EQ(Ids(*rs), QList<int>({2, 3, 5}));
    // The kept items give the same rows through the filter of the conditions.
    EXPECT_EQ(Filtered(Filtr::StartItems(2024)), QList<int>({1, 2, 3, 5}));
}

// The number of each row is what StartItems takes. A year appears once however many of its periods
// are stored: 202502 and 202501 give a single 2025.
TEST(PredpisyArchivFiltr, StartRowsYearsThenPeriodsNewestFirst)
{
    using Rows = QList<std::pair<QString, qint32>>;
    EXPECT_EQ(Filtr::StartVolby({}), Rows({{QStringLiteral(" < zobrazit vše >"), 0}}));
    EXPECT_EQ(Filtr::StartVolby({QStringLiteral("202502"), QStringLiteral("202501"), QStringLiteral("202412")}),
              Rows({{QStringLiteral(" < zobrazit vše >"), 0},
                    {QStringLiteral("< 2025 >"), 2025},
                    {QStringLiteral("< 2024 >"), 2024},
                    {QStringLiteral("2025 / 02"), 202502},
                    {QStringLiteral("2025 / 01"), 202501},
                    {QStringLiteral("2024 / 12"), 202412}}));
}

// A condition is made from the column clicked, the fields of the current record and the text shown
// in the cell.
TEST(PredpisyArchivFiltr, OneConditionFromTheCurrentCell)
{
    // Stands for the current record. A name not listed gives 202402, so a column that read an
    // unexpected field would show it in its item.
    const auto pole = [](const QString& name) -> QVariant {
        if (name == QLatin1String("Najemnik"))
            return 200;
        if (name == QLatin1String("DumID"))
            return 20;
        // A null ID gives no condition at all: the Objekt column below returns empty items.
        if (name == QLatin1String("ObjektID"))
            return QVariant();
        return QStringLiteral("202402");
    };
    EXPECT_EQ(Filtr::VyberDleSloupce(QStringLiteral("Nazev"), pole, QStringLiteral("Novák Jan")), QStringLiteral("Najemnik=200;"));
    EXPECT_EQ(Filtr::VyberDleSloupce(QStringLiteral("Dum"), pole, QStringLiteral("Lipová 1")), QStringLiteral("Dum=20;"));
    // The period comes from the field (202402), not from the shown "2024 / 02", which would match
    // no stored value.
    EXPECT_EQ(Filtr::VyberDleSloupce(QStringLiteral("Obdobi"), pole, QStringLiteral("2024 / 02")), QStringLiteral("Obdobi=202402;"));
    EXPECT_TRUE(Filtr::VyberDleSloupce(QStringLiteral("Objekt"), pole, QStringLiteral("Byt 1")).isEmpty());
    // An amount is taken as shown, spaces and comma included; FilterText can read that form.
    EXPECT_EQ(Filtr::VyberDleSloupce(QStringLiteral("Celkem"), pole, QStringLiteral("1 000,00")), QStringLiteral("Celkem=1 000,00;"));
}

// The dialog's values become items and come back from them. What is not set leaves no item, and
// the type goes in only beside another condition.
TEST(PredpisyArchivFiltr, DialogConditionsBothWays)
{
    Filtr::Podminky dialog;
    dialog.DumID = 20;
    dialog.NajemceID = 7;
    dialog.CastkaOd = QStringLiteral("1 000,50");
    dialog.ObdobiOd = QStringLiteral("202401");
    dialog.ObdobiDo = QStringLiteral("202412");
    dialog.Soucasne = false;
    // The typed "1 000,50" is written as 1000.50, and Soucasne = false as Operator=OR.
    const QString items = Filtr::PolozkyZPodminek(dialog, 4);
    EXPECT_EQ(items, QStringLiteral("Dum=20;Najemnik=7;CelkemDolni=1000.50;ObdobiDolni=202401;ObdobiHorni=202412;"
                                    "Operator=OR;TypPredpisu=4;"));
    // Nothing set: no items, no operator, no type.
    EXPECT_TRUE(Filtr::PolozkyZPodminek(Filtr::Podminky(), 4).isEmpty());

    // What comes back is the normalised amount, not the text as typed; a flat that was not chosen
    // returns as -1 and a missing bound as empty text.
    const Filtr::Podminky zpet = Filtr::PodminkyZPolozek(items);
    EXPECT_EQ(zpet.DumID, 20);
    EXPECT_EQ(zpet.ObjektID, -1);
    EXPECT_EQ(zpet.NajemceID.toString(), QStringLiteral("7"));
    EXPECT_EQ(zpet.CastkaOd, QStringLiteral("1000.50"));
    EXPECT_TRUE(zpet.CastkaDo.isEmpty());
    // An exact period or amount of a cell goes into both bounds.
    const Filtr::Podminky presne = Filtr::PodminkyZPolozek(QStringLiteral("Obdobi=202402;Celkem=300;"));
    EXPECT_EQ(presne.ObdobiOd, QStringLiteral("202402"));
    EXPECT_EQ(presne.ObdobiDo, QStringLiteral("202402"));
    EXPECT_EQ(presne.CastkaOd, QStringLiteral("300"));
    EXPECT_EQ(presne.CastkaDo, QStringLiteral("300"));
}

// Rows 2, 3 and 5 pass, nulls counting as zero: prescribed 1000 + 2500.50, paid 400, to be paid
// 600 + 2500.50.
TEST(PredpisyArchivFiltr, SumsOfThePassingRowsWithoutMovingTheList)
{
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    const auto rs = ArchivRows();
    ASSERT_TRUE(rs->setFilter(QStringLiteral("Obdobi = '202402'")));
    ASSERT_TRUE(rs->MoveLast());
    const Filtr::Soucty sumy = Filtr::Secti(*rs);
    EXPECT_EQ(sumy.Predepsano, vb::Currency::fromDouble(3500.5));
    EXPECT_EQ(sumy.Uhrazeno, vb::Currency::fromDouble(400));
    EXPECT_EQ(sumy.KUhrade, vb::Currency::fromDouble(3100.5));
    // Positions count from 1, so the third of three rows is still the current one after the
    // summing.
    EXPECT_EQ(rs->AbsolutePosition(), 3);
    // The thousands separator depends on the locale data, so it is cut from a formatted 1000 and
    // put in place of each # of the expected text.
    const QString sep = vb::Format(1000, QStringLiteral("Standard")).mid(1, 1);
    EXPECT_EQ(Filtr::SouctyText(sumy, true),
              QString::fromUtf8("Celkový součet předepsaných plateb (dle výběru) : 3#500,50 Kč\r\n"
                                "Doposud uhrazeno: 400,00 Kč\r\nZbývá k úhradě: 3#100,50 Kč")
                  .replace(u'#', sep));
    // No row passes: the sum is a formatted zero, and with false the heading drops the words about
    // the selection.
    ASSERT_TRUE(rs->setFilter(QStringLiteral("Obdobi = '209901'")));
    EXPECT_TRUE(Filtr::SouctyText(Filtr::Secti(*rs), false).startsWith(QString::fromUtf8("Celkový součet předepsaných plateb: 0,00 Kč")));
}

// A day past the month's end is carried over: day 40 of December 2026 is 31 + 9, hence 9 January
// 2027. Zero and below all mean the last day, so -4 in February 2003 gives the 28th and is not
// counted back.
TEST(NovePredpisy, PeriodArithmeticCarriesAsTheDateSerial)
{
    const struct {
        int Rok, Mesic, Den;
        QDate Splatno;
    } cases[] = {
        {2003, 3, 15, QDate(2003, 3, 15)}, {2003, 3, 0, QDate(2003, 3, 31)},   {2003, 12, 0, QDate(2003, 12, 31)},
        {2003, 4, 31, QDate(2003, 5, 1)},  {2003, 2, 30, QDate(2003, 3, 2)},   {2003, 2, -4, QDate(2003, 2, 28)},
        {2024, 2, 0, QDate(2024, 2, 29)},  {2026, 12, 40, QDate(2027, 1, 9)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cNovePredpisy::Splatnost(c.Rok, c.Mesic, c.Den), c.Splatno) << c.Rok << "/" << c.Mesic << "/" << c.Den;
    EXPECT_EQ(cNovePredpisy::VychoziObdobi(QDate(2026, 12, 17)), QDate(2027, 1, 1));
    EXPECT_EQ(cNovePredpisy::VychoziObdobi(QDate(2002, 12, 1)), QDate(2003, 1, 1));
    // No cap at 2003: the list runs to next year, from the first accounting year as set.
    const QList<int> roky = cNovePredpisy::Roky(1999, QDate(2026, 12, 17));
    EXPECT_EQ(roky.first(), 1999);
    EXPECT_EQ(roky.last(), 2027);
    // A first accounting year beyond next year would leave the list empty; it then starts with the
    // current year.
    EXPECT_EQ(cNovePredpisy::Roky(2030, QDate(2026, 5, 1)), QList<int>({2026, 2027}));
    // The month is padded to two digits, which lets periods be compared as text.
    EXPECT_EQ(cNovePredpisy::Obdobi(2027, 1), QStringLiteral("202701"));
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    // The list counts from 0, so index 1 is February.
    EXPECT_EQ(cNovePredpisy::Mesice().at(1), QString::fromUtf8("únor"));
}

TEST(NovePredpisy, TheRunProposesTheMonthAfterTheLatestStoredOne)
{
    // A day in December puts the end of the year list at 2027: after 202712 the next month would
    // be January 2028, and the proposal stays at December 2027. Text that is no period, too short
    // or with month 13, counts as nothing stored.
    const QDate dnes(2026, 12, 28);
    const struct {
        const char* Nejnovejsi;
        QDate Navrh;
    } cases[] = {
        {"202612", QDate(2027, 1, 1)},   // the year turns
        {"202605", QDate(2026, 6, 1)},   // a clerk behind with the runs goes on from there
        {"202701", QDate(2027, 2, 1)},   // ahead of today
        {"202712", QDate(2027, 12, 1)},  // never past the year list
        {"", QDate(2027, 1, 1)},         // nothing stored: the month after today's
        {"2026", QDate(2027, 1, 1)},
        {"202613", QDate(2027, 1, 1)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cNovePredpisy::NavrhObdobi(QString::fromLatin1(c.Nejnovejsi), dnes), c.Navrh) << c.Nejnovejsi;
}

} // namespace
