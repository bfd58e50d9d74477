/*
 * Checks report building from end to end: a design text is parsed, run with parameters against a
 * real Jet database, and the resulting pages are searched for the expected texts. The fixture's
 * SetUp makes the tables before a test body runs; the test then adds payments, calls design or
 * crossTable for the definition, and passes it to build with its parameters. build returns the
 * document and leaves the engine's message in the shared error member, so a test of a refusal must
 * read error before it builds again. Page indexes count from 0, while the printed page numbers
 * count from 1.
 */
#include "platform/core/currency/Currency.h"
#include "platform/core/jet/Database.h"
#include "platform/core/reports/ReportEngine.h"
#include "platform/testsupport/TestHome.h"

#include <gtest/gtest.h>

using namespace reports;

namespace {

// GoogleTest makes a new fixture object for each TEST_F, so db and error carry nothing over in
// memory from one test to the next. The helpers report failures by themselves. An ASSERT inside
// one of them ends only that helper, and the test body goes on.
class ReportEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = jet::Database::create(kvrtest::path(QStringLiteral("sestavy.mdb")));
        ASSERT_TRUE(db);
        // The COUNTER column numbers the payments as they are inserted, and payment leaves it out
        // of its INSERT. The sorting test relies on this when its design says ORDER BY ID. Druh
        // holds an ID of the table Druhy, but no constraint ties the two.
        exec("CREATE TABLE Platby (ID COUNTER, Dum TEXT(20), Najemce TEXT(50), Castka CURRENCY, Druh LONG, Pouzito BIT)");
        exec("CREATE TABLE Druhy (ID LONG, Kod TEXT(4))");
        // These two codes are what the cross table and subreport tests look for: 7 prints as TEPL,
        // which is also the default kind of a payment, and 9 as VODA.
        exec("INSERT INTO Druhy VALUES (7, 'TEPL')");
        exec("INSERT INTO Druhy VALUES (9, 'VODA')");
    }
    void exec(const char* sql) { ASSERT_TRUE(db->execute(QString::fromUtf8(sql))) << sql << db->lastError().description.toStdString(); }
    void payment(const QString& dum, const QString& najemce, const QString& castka, int druh = 7, bool pouzito = true)
    {
        // The amount is bound as a Currency, so it reaches the CURRENCY column without passing
        // through a double. The text must be one that fromText can read, because its result is
        // dereferenced at once.
        ASSERT_TRUE(db->execute(QStringLiteral("INSERT INTO Platby (Dum, Najemce, Castka, Druh, Pouzito) VALUES (?, ?, ?, ?, ?)"),
                                {dum, najemce, QVariant::fromValue(*vb::Currency::fromText(castka)), druh, pouzito},
                                jet::Dialect::Dao));
    }
    ReportDefinition design(const QString& text)
    {
        ReportDefinition d;
        // This local hides the member of the same name, so a parse error is printed with the
        // failed check and never mixes with the message that build leaves behind.
        QString error;
        EXPECT_TRUE(d.parse(text, &error)) << error.toStdString();
        return d;
    }
    ReportDocument build(const ReportDefinition& d, const ReportParameters& p, bool ok = true)
    {
        ReportDocument doc;
        // Cleared first so that a message left by an earlier build in the same test cannot satisfy
        // a later check. The loops over refused inputs need this, as they build several times with
        // one fixture.
        error.clear();
        // The outcome is compared with ok, so a test that expects a refusal fails when the build
        // succeeds. The document is returned either way, and tests of a refusal ignore it.
        EXPECT_EQ(ReportEngine::build(d, p, *db, &doc, &error), ok) << error.toStdString();
        return doc;
    }

    // The services of the payments over `query` as a cross table by tenant; `more` adds to its section.
    ReportDefinition crossTable(const char* query, const char* more = "")
    {
        // The two-argument arg fills both places in one pass, so a percent sign with a digit
        // inside the query is not taken for a place. The text in more lands just before the total
        // line of the crosstab section and must therefore end with its own line break. {ID} in the
        // caption query is filled in by the engine with the service's key.
        return design(QStringLiteral("[report]\ntitle = T\nquery = %1\ntotal = Součet\n[column Najemce]\n[crosstab]\nrow = Najemce\n"
                                     "key = Druh\nvalue = Castka\nprefix = SL\ncount = Sluzby\nlimit = 12\n"
                                     "caption = SELECT Kod FROM Druhy WHERE ID = {ID}\n%2total = Celkem\n")
                          .arg(QString::fromUtf8(query), QString::fromUtf8(more)));
    }
    // A cross table's two service columns.
    static ReportParameters services(const char* first, const char* second)
    {
        // The names follow the crosstab section: Sluzby is its count parameter, and SL with a
        // number from 1 up is its prefix. Their order is the order of the columns, so
        // services("9", "7") puts VODA before TEPL.
        ReportParameters p;
        p.set(QStringLiteral("Sluzby"), QStringLiteral("2"));
        p.set(QStringLiteral("SL1"), QString::fromLatin1(first));
        p.set(QStringLiteral("SL2"), QString::fromLatin1(second));
        return p;
    }

    std::shared_ptr<jet::Database> db;
    QString error;
};

// Dum is no column here; it appears only in the group's caption and footer. Obdobi has a default,
// so the title can be printed without setting it, while Nazev and Mesto come from the caller. The
// query sorts by Dum first, which brings the rows of one house together for its group.
const char* kGrouped =
    "[report]\ntitle = Platby {Obdobi}\nheading = {Nazev}, {Mesto}\nquery = SELECT Dum, Najemce, Castka, Pouzito FROM Platby"
    " ORDER BY Dum, Najemce\ntotal = Celkem za vše\nempty = Žádné platby\n"
    "[parameter Obdobi]\ndefault = 202612\n"
    "[column Najemce]\ncaption = Nájemce\nwidth = 80\n[column Castka]\ncaption = Částka\nalign = right\nsum = yes\n"
    "[group Dum]\ncaption = Dům {Dum}\nfooter = Celkem za dům {Dum}\nnewpage = yes\n";

} // namespace

// The amounts are chosen to have haléře that must add up exactly: 1000.10 + 2000.25 = 3000.35 for
// house A, and 0.05 from house B brings the report's total to 3000.40. With newpage = yes house B
// starts the second page although the first has plenty of room.
TEST_F(ReportEngineTest, GroupsSumAsCurrencyAndBreakPagesPerGroup)
{
    payment("A", "Novák", "1000.10");
    payment("A", "Dvořák", "2000.25");
    payment("B", "Černá", "0.05");
    ReportParameters p;
    p.set(QStringLiteral("Nazev"), QStringLiteral("SBD Praha"));
    p.set(QStringLiteral("Mesto"), QStringLiteral("Praha"));
    const auto doc = build(design(QString::fromUtf8(kGrouped)), p);
    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(doc.pageOf(QStringLiteral("Dům A")), 0);
    EXPECT_EQ(doc.pageOf(QStringLiteral("Dům B")), 1);
    EXPECT_EQ(doc.lineOf(QStringLiteral("Celkem za dům A")), (QStringList{"Celkem za dům A", "3 000,35"}));
    EXPECT_EQ(doc.lineOf(QStringLiteral("Celkem za vše")), (QStringList{"Celkem za vše", "3 000,40"}));
    EXPECT_EQ(doc.lineOf(QStringLiteral("Dvořák")), (QStringList{"Dvořák", "2 000,25"}));
    EXPECT_TRUE(doc.texts(1).contains(QStringLiteral("Strana 2 z 2")));
    EXPECT_TRUE(doc.texts(0).contains(QStringLiteral("SBD Praha, Praha")));   // heading on every page
    EXPECT_TRUE(doc.texts(1).contains(QStringLiteral("Platby 202612")));      // parameter default
}

TEST_F(ReportEngineTest, FilterGoesThroughTheRestrictedLanguage)
{
    payment("A", "Novák", "10", 7, true);
    payment("A", "Dvořák", "20", 7, false);
    ReportParameters p;
    // The name is given in capitals here and as Filter in the loop below, and both reach the
    // engine's filter. Parentheses round a column and the word TRUE belong to what the filter
    // language accepts.
    p.set(QStringLiteral("FILTER"), QStringLiteral("(Pouzito)=TRUE"));
    auto doc = build(design(QString::fromUtf8(kGrouped)), p);
    EXPECT_GE(doc.pageOf(QStringLiteral("Novák")), 0);
    // pageOf answers -1 for a text that stands on no page, which is how the tests show that a row
    // was left out.
    EXPECT_EQ(doc.pageOf(QStringLiteral("Dvořák")), -1);

    // One input for each kind of refusal: a second statement after a semicolon, a column the query
    // does not have, and a subquery. Refusing means that build fails with a message, not that the
    // filter is dropped and the whole table printed.
    for (const char* refused : {"Castka > 0; DELETE FROM Platby", "Heslo = 'x'", "1=1 OR (SELECT 1)"}) {
        p.set(QStringLiteral("Filter"), QString::fromUtf8(refused));
        build(design(QString::fromUtf8(kGrouped)), p, false);
        EXPECT_TRUE(error.startsWith(QStringLiteral("Filtr sestavy nelze použít"))) << refused;
    }
    EXPECT_EQ(db->query(QStringLiteral("SELECT Count(*) FROM Platby"))->next(), true);
}

TEST_F(ReportEngineTest, OrderByTakesOneColumnOfTheRowsAndNothingElse)
{
    payment("A", "Novák", "10");
    payment("A", "Dvořák", "30");
    payment("A", "Černá", "20");
    // ID is not among the selected columns, so the design's own order is the order of insertion.
    // None of the orders asked for later equals it, so an ignored OrderBy would show.
    const auto d = design(QStringLiteral("[report]\ntitle = T\nquery = SELECT Najemce, Castka FROM Platby ORDER BY ID\n"
                                         "[column Najemce]\n[column Castka]\n"));
    // Reads the order of the rows back from the first page by keeping only the three known names;
    // title, captions and amounts fall away. It works because three rows fit on one page.
    const auto order = [&](const ReportDocument& doc) {
        QStringList names;
        for (const QString& text : doc.texts(0))
            if (text == QStringLiteral("Novák") || text == QString::fromUtf8("Dvořák") || text == QString::fromUtf8("Černá"))
                names << text;
        return names.join(u',');
    };
    ReportParameters p;
    EXPECT_EQ(order(build(d, p)), QString::fromUtf8("Novák,Dvořák,Černá"));
    p.set(QStringLiteral("OrderBy"), QStringLiteral("Castka DESC"));
    EXPECT_EQ(order(build(d, p)), QString::fromUtf8("Dvořák,Černá,Novák"));
    // Czech order of the names.
    p.set(QStringLiteral("OrderBy"), QStringLiteral("najemce"));
    // By code point Č comes after Z, which would give Dvořák, Novák, Černá. Czech collation puts
    // it between C and D. The column name in lower case also shows that its case does not matter.
    EXPECT_EQ(order(build(d, p)), QString::fromUtf8("Černá,Dvořák,Novák"));
    // The refusals are an unknown column, a second statement, a second sort column, and a
    // direction word that is not DESC. Only one column with an optional direction gets through.
    for (const char* refused : {"Heslo", "Castka; DROP TABLE Platby", "Castka DESC, Najemce", "Castka DOWN"}) {
        p.set(QStringLiteral("OrderBy"), QString::fromUtf8(refused));
        build(d, p, false);
        EXPECT_TRUE(error.startsWith(QString::fromUtf8("Řazení sestavy nelze použít"))) << refused;
    }
}

// The house name contains a quote that would end a string literal if the value were pasted into
// the SQL. Finding the row shows that the whole text was compared as one value, and the last query
// shows that the table is still there.
TEST_F(ReportEngineTest, ParametersAreBoundNotPasted)
{
    payment("A';DROP TABLE Platby", "Novák", "10");
    auto d = design(QStringLiteral("[report]\ntitle = T\nquery = SELECT Najemce FROM Platby WHERE Dum = {Dum}\n[column Najemce]\n"));
    ReportParameters p;
    p.set(QStringLiteral("Dum"), QStringLiteral("A';DROP TABLE Platby"));
    const auto doc = build(d, p);
    EXPECT_GE(doc.pageOf(QStringLiteral("Novák")), 0);
    EXPECT_TRUE(db->query(QStringLiteral("SELECT Count(*) FROM Platby")));
}

TEST_F(ReportEngineTest, EmptyResultStillPrintsItsHeading)
{
    // No payment is inserted and no parameter set. Nazev and Mesto in the heading line therefore
    // have no value, and that does not fail the build.
    const auto doc = build(design(QString::fromUtf8(kGrouped)), ReportParameters());
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_TRUE(doc.texts(0).contains(QStringLiteral("Platby 202612")));
    EXPECT_TRUE(doc.texts(0).contains(QStringLiteral("Nájemce")));
    EXPECT_TRUE(doc.texts(0).contains(QStringLiteral("Žádné platby")));
    EXPECT_TRUE(doc.texts(0).contains(QStringLiteral("Strana 1 z 1")));
}

TEST_F(ReportEngineTest, CrosstabFoldsServicesIntoParameterColumns)
{
    payment("A", "Novák", "100", 7);
    payment("A", "Novák", "50", 9);
    payment("A", "Dvořák", "30", 9);
    auto d = crossTable("SELECT Najemce, Druh, Castka FROM Platby ORDER BY Najemce DESC");
    // The services are given against the order of their IDs, so the columns can only come out as
    // VODA, TEPL if the parameters decide.
    ReportParameters p = services("9", "7");
    auto doc = build(d, p);
    EXPECT_EQ(doc.lineOf(QStringLiteral("VODA")), (QStringList{"Najemce", "VODA", "TEPL", "Celkem"}));
    EXPECT_EQ(doc.lineOf(QStringLiteral("Novák")), (QStringList{"Novák", "50,00", "100,00", "150,00"}));
    // Dvořák has no payment of kind 7, and the empty TEPL cell adds no text to the line. The first
    // 30,00 is the VODA cell and the second is the row's total.
    EXPECT_EQ(doc.lineOf(QStringLiteral("Dvořák")), (QStringList{"Dvořák", "30,00", "30,00"}));
    EXPECT_EQ(doc.lineOf(QStringLiteral("Součet")), (QStringList{"Součet", "80,00", "100,00", "180,00"}));

    p.set(QStringLiteral("Sluzby"), QStringLiteral("dva"));
    build(d, p, false);
    EXPECT_EQ(error, QStringLiteral("Počet služeb \"dva\" není číslo."));
}

TEST_F(ReportEngineTest, WholeCrownServiceColumnsSumTheStoredAmountsAndNameTheirServices)
{
    exec("CREATE TABLE Nazvy (ID LONG, Nazev TEXT(40))");
    exec("INSERT INTO Nazvy VALUES (7, 'Teplo')");
    exec("INSERT INTO Nazvy VALUES (9, 'Vodné a stočné za společné prostory')");
    // Half crowns make the moment of rounding visible: 962.50 prints as 963, so adding printed
    // figures would give 1926 for Novák in place of 1925. The sum of the three payments is 2887.50
    // and prints as 2888.
    payment("A", "Novák", "962.50", 7);
    payment("A", "Novák", "962.50", 9);
    payment("A", "Dvořák", "962.50", 7);
    auto d = design(QStringLiteral(
        "[report]\ntitle = T\nquery = SELECT Najemce, Druh, Castka FROM Platby ORDER BY Najemce DESC\ntotal = Součet\n"
        "[column Najemce]\n[crosstab]\nrow = Najemce\nkey = Druh\nvalue = Castka\nprefix = SL\ncount = Sluzby\nlimit = 12\n"
        "caption = SELECT Kod FROM Druhy WHERE ID = {ID}\nname = SELECT Nazev FROM Nazvy WHERE ID = {ID}\n"
        "format = #,##0\nwidth = 14\ntotal = Celkem\n"));
    ReportParameters p;
    p.set(QStringLiteral("Sluzby"), QStringLiteral("2"));
    p.set(QStringLiteral("SL1"), QStringLiteral("7"));
    p.set(QStringLiteral("SL2"), QStringLiteral("9"));
    const auto doc = build(d, p);
    // A name that fits heads its column; one too long keeps the code, named under the table.
    EXPECT_EQ(doc.lineOf(QStringLiteral("Teplo")), (QStringList{"Najemce", "Teplo", "VODA", "Celkem"}));
    EXPECT_TRUE(doc.texts(0).contains(QStringLiteral("Vysvětlivky: VODA = Vodné a stočné za společné prostory")))
        << doc.texts(0).join(u'|').toStdString();
    // Each amount and each sum rounded once, where it is printed: 962,50 + 962,50 is 1 925.
    EXPECT_EQ(doc.lineOf(QStringLiteral("Novák")), (QStringList{"Novák", "963", "963", "1\u00A0925"}));
    EXPECT_EQ(doc.lineOf(QStringLiteral("Součet")), (QStringList{"Součet", "1\u00A0925", "963", "2\u00A0888"}));
}

TEST_F(ReportEngineTest, PeriodsPrintAsMonthAndYear)
{
    payment("A", "Novák", "1");
    // The parameter and the query's column share the name Obdobi but hold different months, which
    // shows where each text comes from: the subtitle prints the parameter as 01/2026, the column
    // prints the row's value as 12/2026. A year alone, such as 2026, passes through the format
    // unchanged.
    auto d = design(QStringLiteral("[report]\ntitle = Platby\nsubtitle = Období {Obdobi:obdobi}, rok {Rok:obdobi}\n"
                                   "query = SELECT '202612' AS Obdobi, Najemce FROM Platby\n"
                                   "[column Obdobi]\nformat = obdobi\n[column Najemce]\n"));
    ReportParameters p;
    p.set(QStringLiteral("Obdobi"), QStringLiteral("202601"));
    p.set(QStringLiteral("Rok"), QStringLiteral("2026"));
    const auto doc = build(d, p);
    EXPECT_TRUE(doc.texts(0).contains(QStringLiteral("Období 01/2026, rok 2026")));
    EXPECT_EQ(doc.lineOf(QStringLiteral("Novák")), (QStringList{"12/2026", "Novák"}));
}

TEST_F(ReportEngineTest, SubreportRowsFollowTheirMasterByLinkField)
{
    payment("A", "Novák", "100", 7);
    payment("B", "Dvořák", "30", 9);
    auto d = design(QStringLiteral(
        "[report]\ntitle = T\ndetail = form\nquery = SELECT Najemce, Druh FROM Platby ORDER BY Najemce\n"
        "[field Nájemce:]\nvalue = {Najemce}\n[subreport Kody]\nquery = SELECT Kod, ID FROM Druhy WHERE ID = {Druh}\n"
        "[column Kod]\nin = Kody\n"));
    const auto doc = build(d, ReportParameters());
    EXPECT_EQ(doc.lineOf(QStringLiteral("Nájemce:")), (QStringList{"Nájemce:", "Dvořák"}));
    const QStringList texts = doc.texts(0);
    // The order of the texts on the page proves the link. Dvořák's record comes first and has kind
    // 9, so VODA must appear before Novák's record starts, and TEPL, for Novák's kind 7, after it.
    EXPECT_LT(texts.indexOf(QStringLiteral("VODA")), texts.indexOf(QStringLiteral("Novák")));
    EXPECT_GT(texts.indexOf(QStringLiteral("TEPL")), texts.indexOf(QStringLiteral("Novák")));
}

TEST_F(ReportEngineTest, ManyRowsRunOverPagesWithPageOfPages)
{
    // The numbers are padded to three digits so that sorting by name keeps them in numeric order.
    // With one crown a row, the total on the last page equals the number of rows.
    for (int i = 0; i < 150; ++i)
        payment(QStringLiteral("A"), QStringLiteral("N%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("1"));
    const auto doc = build(design(QString::fromUtf8(kGrouped)), ReportParameters());
    ASSERT_GE(doc.pageCount(), 3);
    const int last = doc.pageCount();
    // arg replaces both places, as they carry the same number. The page count is also the last
    // printed number, while its index is one less.
    EXPECT_TRUE(doc.texts(last - 1).contains(QStringLiteral("Strana %1 z %1").arg(last)));
    EXPECT_TRUE(doc.texts(last - 1).contains(QStringLiteral("150,00")));
    EXPECT_TRUE(doc.texts(1).contains(QStringLiteral("Nájemce")));   // column captions repeat
}

namespace {

// With letter = yes a group becomes a letter. Its address lines are printed one under another,
// before stands ahead of the table and after follows the sums. The star that opens the after line
// asks for bold and is not printed, so tests look for the text without it.
const char* kLetters =
    "[report]\ntitle = Vyúčtování\nquery = SELECT Dum, Najemce, Castka FROM Platby ORDER BY Najemce\n"
    "[column Dum]\ncaption = Dům\nwidth = 60\n[column Castka]\ncaption = Částka\nalign = right\nsum = yes\n"
    "[group Najemce]\nletter = yes\naddress = {Najemce}\naddress = {Dum}\naddress = Praha\n"
    "caption = Nájemce {Najemce}\nbefore = Vážený nájemníku,\nfooter = Celkem\nafter = *Konec dopisu {Najemce}\n";

// Finds the first text item on the page that equals the text exactly. It gives -1 when there is
// none, which lies above the top of the page.
double TopOf(const ReportDocument& doc, int page, const QString& text)
{
    for (const PageItem& item : doc.Pages[page].items)
        if (item.kind == PageItem::Kind::Text && item.text == text)
            return item.rect.top();
    return -1;
}

} // namespace

TEST_F(ReportEngineTest, EachLetterHasItsOwnPagesWithTheAddressInTheEnvelopeWindow)
{
    // Seventy rows make Novák's letter run over more than one page. Bílá's single row sorts before
    // them, so page index 0 is her letter and Novák's begins at index 1, with pageCount() - 1
    // pages of its own.
    for (int i = 0; i < 70; ++i)
        payment(QStringLiteral("D%1").arg(i), QStringLiteral("Novák"), QStringLiteral("1"));
    exec("INSERT INTO Platby (Najemce, Castka) VALUES ('Bílá', 5)");   // no house: its address line drops
    const auto doc = build(design(QString::fromUtf8(kLetters)), ReportParameters());
    // Bílá's letter on one page, Novák's on the pages after it, each counted from 1.
    ASSERT_GE(doc.pageCount(), 3);
    EXPECT_TRUE(doc.texts(0).contains(QStringLiteral("Strana 1 z 1")));
    EXPECT_TRUE(doc.texts(1).contains(QStringLiteral("Strana 1 z %1").arg(doc.pageCount() - 1)));
    EXPECT_TRUE(doc.texts(doc.pageCount() - 1).contains(QStringLiteral("Strana %1 z %1").arg(doc.pageCount() - 1)));
    // The address where the window shows it; a line with nothing in its places left out.
    const double top = TopOf(doc, 0, QStringLiteral("Bílá"));
    EXPECT_GE(top, 45.0);
    EXPECT_LE(TopOf(doc, 0, QStringLiteral("Praha")) + 5, 95.0);
    EXPECT_GT(TopOf(doc, 0, QStringLiteral("Praha")), top);
    EXPECT_LT(doc.texts(0).indexOf(QStringLiteral("Bílá")), doc.texts(0).indexOf(QStringLiteral("Praha")));
    // The dropped address line must leave no empty text item behind; Praha moves up in its place.
    EXPECT_EQ(doc.texts(0).count(QString()), 0);
    // Heading, letter lines and captions under the address; the closing lines after the sums.
    EXPECT_GT(TopOf(doc, 0, QStringLiteral("Nájemce Bílá")), TopOf(doc, 0, QStringLiteral("Praha")));
    EXPECT_GT(TopOf(doc, 0, QStringLiteral("Částka")), TopOf(doc, 0, QStringLiteral("Vážený nájemníku,")));
    EXPECT_EQ(doc.lineOf(QStringLiteral("Celkem")), (QStringList{"Celkem", "5,00"}));
    EXPECT_GT(TopOf(doc, 0, QStringLiteral("Konec dopisu Bílá")), TopOf(doc, 0, QStringLiteral("Celkem")));
    const int last = doc.pageCount() - 1;
    EXPECT_TRUE(doc.texts(last).contains(QStringLiteral("Konec dopisu Novák")));
    EXPECT_TRUE(doc.texts(2).contains(QStringLiteral("Částka")));   // captions on a continuation page
    for (const PageItem& item : doc.Pages[0].items)
        if (item.text == QStringLiteral("Konec dopisu Bílá")) {
            EXPECT_TRUE(item.bold);
        }
}

TEST_F(ReportEngineTest, ACrossTableTakesWholeCrownSumsOfAnExpressionAsTheyCome)
{
    // Sum(IIf(…)) of whole-crown amounts comes as a whole number, with haléře as a double.
    payment("A", "Novák", "2500", 7);
    payment("A", "Novák", "10.25", 9);
    payment("A", "Dvořák", "800", 9);
    // payment marks its rows as used by default, so IIf passes the amounts through and only their
    // type changes on the way. Novák's row has to add a whole 2500 and a 10.25 to 2510.25, and the
    // VODA column adds 10.25 and 800 to 810.25, whichever type comes first.
    const auto doc = build(crossTable("SELECT Najemce, Druh, Sum(IIf(Pouzito, Castka, 0)) AS Castka FROM Platby "
                                      "GROUP BY Najemce, Druh ORDER BY Najemce DESC",
                                      "format = #,##0.00\n"),
                           services("7", "9"));
    EXPECT_EQ(doc.lineOf(QStringLiteral("Novák")), (QStringList{"Novák", "2\u00A0500,00", "10,25", "2\u00A0510,25"}));
    EXPECT_EQ(doc.lineOf(QStringLiteral("Dvořák")), (QStringList{"Dvořák", "800,00", "800,00"}));
    EXPECT_EQ(doc.lineOf(QStringLiteral("Součet")), (QStringList{"Součet", "2\u00A0500,00", "810,25", "3\u00A0310,25"}));
}
