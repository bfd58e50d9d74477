// How rows fall on pages: what a continued page repeats, what keeps together, how a text too
// wide for its column is set, what a whole-crown total adds.
#include "platform/core/currency/Currency.h"
#include "platform/core/reports/ReportFormat.h"
#include "platform/core/reports/ReportLayout.h"
#include "platform/core/reports/ReportTextWidth.h"

#include <gtest/gtest.h>

using namespace reports;

namespace {

// EXPECT is used because ASSERT cannot stand in a function that returns a value. A design that
// does not parse is reported with its message, and the test goes on with whatever was read.
ReportDefinition layoutNavrh(const char* text)
{
    ReportDefinition d;
    QString error;
    EXPECT_TRUE(d.parse(QString::fromUtf8(text), &error)) << error.toStdString();
    return d;
}

// The tests pass amounts both with a point and with a comma, as in 962.50 and 100,10. The text has
// to be readable, since the result is dereferenced without a check.
QVariant layoutCastka(const char* text)
{
    return QVariant::fromValue(*vb::Currency::fromText(QString::fromLatin1(text)));
}

// Lays out rows given by the test, with no database and no engine. The designs say query = SELECT
// 1, but the rows come from the argument. The first callback answers any name with a null value,
// so a place in braces can take its text only from a row. Without a subreports callback, a
// subreport gets no rows.
ReportDocument layoutDoc(const ReportDefinition& d, const ReportRows& rows,
                   const ReportLayout::SubreportRows& subreports = {})
{
    ReportLayout layout(d, [](const QString&) { return QVariant(); },
                        subreports ? subreports : [](const ReportDefinition::Subreport&, const ReportLayout::Lookup&) {
                            return ReportRows();
                        });
    return layout.layout(rows);
}

// The values of a row go by position, so they must follow the order of the column names.
ReportRows layoutRows(const QStringList& columns, const QList<QVariantList>& values)
{
    ReportRows rows;
    rows.Columns = columns;
    rows.Rows = values;
    return rows;
}

// The text items of a page, with their boxes.
QList<PageItem> layoutTexts(const ReportDocument& doc, int page)
{
    QList<PageItem> texts;
    for (const PageItem& item : doc.Pages[page].items)
        if (item.kind == PageItem::Kind::Text)
            texts << item;
    return texts;
}

// The group has no newpage line, so a page break inside it comes only from lack of room. Dum is
// absent from the columns and shows up only in the group's caption and footer.
const char* kLayoutPlatby =
    "[report]\ntitle = Platby\nquery = SELECT 1\ntotal = Celkem za vše\n"
    "[column Najemce]\ncaption = Nájemce\nwidth = 80\n[column Castka]\ncaption = Částka\nalign = right\nsum = yes\n"
    "[group Dum]\ncaption = Dům {Dum}\nfooter = Celkem za dům {Dum}\n";

// Every amount is one crown, so a sum equals a count of rows. The names start again from N000 in
// each house; a test that looks for a row by its name therefore uses a single house, or the name
// would be ambiguous.
ReportRows layoutPlatby(const QStringList& domy, int each)
{
    ReportRows rows;
    rows.Columns = {"Dum", "Najemce", "Castka"};
    for (const QString& dum : domy)
        for (int i = 0; i < each; ++i)
            rows.Rows << QVariantList{dum, QStringLiteral("N%1").arg(i, 3, 10, QLatin1Char('0')), layoutCastka("1")};
    return rows;
}

// Eighty payments of a master row: more than a page holds.
ReportRows layoutPayments80(const ReportDefinition::Subreport&, const ReportLayout::Lookup&)
{
    // Both arguments are ignored, so any subreport of any master row gets these same eighty rows.
    ReportRows sub;
    sub.Columns = {"Datum", "Castka"};
    for (int i = 0; i < 80; ++i)
        sub.Rows << QVariantList{QStringLiteral("%1.1.2026").arg(i), layoutCastka("100")};
    return sub;
}

} // namespace

TEST(ReportLayout, AGroupContinuedOnANewPageRepeatsItsHeading)
{
    // One house with 120 rows cannot fit on a page, so the second page opens in the middle of the
    // group. The repeated heading carries the word pokračování, which keeps it distinct from the
    // first one when a text is looked up.
    const auto doc = layoutDoc(layoutNavrh(kLayoutPlatby), layoutPlatby({"A"}, 120));
    ASSERT_GE(doc.pageCount(), 2);
    EXPECT_EQ(doc.pageOf(QStringLiteral("Dům A")), 0);
    EXPECT_TRUE(doc.texts(1).contains(QStringLiteral("Dům A (pokračování)")));
    // Under the column captions, over the rows.
    const QStringList page = doc.texts(1);
    EXPECT_LT(page.indexOf(QStringLiteral("Nájemce")), page.indexOf(QStringLiteral("Dům A (pokračování)")));
}

TEST(ReportLayout, AHeadingNeverStandsAloneAtThePageFoot)
{
    // Rows of A fill the first page to its last lines; B's two headings then go over with B's
    // first row, whichever count of A's rows it is.
    const auto d = layoutNavrh("[report]\ntitle = Platby\nquery = SELECT 1\n"
                               "[column Najemce]\ncaption = Nájemce\nwidth = 80\n"
                               "[group Dum]\ncaption = Dům {Dum}\n[group Patro]\ncaption = Patro {Patro}\n");
    // The sweep moves the end of house A up and down around the foot of the first page, so house B
    // starts at different distances from it. Keeping one heading with the row is not enough: the
    // outer heading must also not be left behind when the inner one moves.
    for (int each = 44; each <= 56; ++each) {
        ReportRows rows;
        rows.Columns = {"Dum", "Patro", "Najemce"};
        for (int i = 0; i < each; ++i)
            rows.Rows << QVariantList{"A", "1", QStringLiteral("N%1").arg(i)};
        rows.Rows << QVariantList{"B", "2", "Prvni"};
        const auto doc = layoutDoc(d, rows);
        EXPECT_EQ(doc.pageOf(QStringLiteral("Dům B")), doc.pageOf(QStringLiteral("Prvni"))) << each;
        EXPECT_EQ(doc.pageOf(QStringLiteral("Patro 2")), doc.pageOf(QStringLiteral("Prvni"))) << each;
    }
}

TEST(ReportLayout, ATotalThatFitsStaysOnThePageOfTheLastRow)
{
    // However many rows (and whatever stands over them), the total opens a page of its own
    // only when the last row's page has no room for its line.
    for (const bool subtitle : {false, true})
        for (const bool group : {false, true}) {
            QString text = QStringLiteral("[report]\ntitle = Platby\nquery = SELECT 1\ntotal = Celkem za vše\n");
            // A subtitle must be added while the report section is still open, before the first
            // column section is appended. It and the group heading each push the rows down by a
            // different amount, so the page fills up at another count of rows in each of the four
            // designs.
            if (subtitle)
                text += QStringLiteral("subtitle = Období\n");
            text += QStringLiteral("[column Najemce]\ncaption = Nájemce\nwidth = 80\n"
                                   "[column Castka]\ncaption = Částka\nalign = right\nsum = yes\n");
            if (group)
                text += QStringLiteral("[group Dum]\ncaption = Dům {Dum}\n");
            const auto d = layoutNavrh(text.toUtf8().constData());
            for (int each = 48; each <= 62; ++each) {
                const auto doc = layoutDoc(d, layoutPlatby({"A"}, each));
                // Rows are numbered from 0, so 48 rows end with N047.
                const QString lastRow = QStringLiteral("N%1").arg(each - 1, 3, 10, QLatin1Char('0'));
                const int last = doc.pageOf(lastRow);
                // Total and last row share a page, so there is nothing more to prove for this
                // count.
                if (doc.pageOf(QStringLiteral("Celkem za vše")) == last)
                    continue;
                double bottom = 0;
                for (const PageItem& item : layoutTexts(doc, last))
                    if (item.text == lastRow)
                        bottom = item.rect.bottom();
                // Reached only when the total has left the last row's page. That is accepted only
                // if 5.2 more under the row's bottom edge would pass the page height less the
                // margin and a further 5; otherwise the line would have fitted and the break came
                // too early.
                EXPECT_GT(bottom + 5.2, doc.pageSize().height() - ReportLayout::Margin - 5) << each;
            }
        }
}

TEST(ReportLayout, ASubreportContinuedOnANewPageTakesItsOwnCaptions)
{
    // Columns with in = Platby belong to the subreport, the others to the main table. The two sets
    // of captions share no text, so the second page shows which table it took its captions from.
    const auto d = layoutNavrh(
        "[report]\ntitle = Osoby\nquery = SELECT 1\n"
        "[column Dum]\ncaption = Dům\nwidth = 40\n[column Objekt]\ncaption = Objekt\nwidth = 40\n"
        "[subreport Platby]\nquery = SELECT 1\ncaption = Platby\n"
        "[column Datum]\ncaption = Datum platby\nwidth = 30\nin = Platby\n[column Castka]\ncaption = Zaplaceno\nin = Platby\n");
    ReportRows rows;
    rows.Columns = {"Dum", "Objekt"};
    rows.Rows << QVariantList{"Korunní 12", "Byt 1"};
    const auto doc = layoutDoc(d, rows, layoutPayments80);
    ASSERT_GE(doc.pageCount(), 2);
    EXPECT_TRUE(doc.texts(1).contains(QStringLiteral("Datum platby"))) << doc.texts(1).mid(0, 8).join(u'|').toStdString();
    EXPECT_TRUE(doc.texts(1).contains(QStringLiteral("Zaplaceno")));
    // The master table also has captions, but the page continues the subreport, so repeating
    // Objekt here would head the payments with the wrong columns.
    EXPECT_FALSE(doc.texts(1).contains(QStringLiteral("Objekt")));

    // A form design has no table captions of its own, its subreport's still head the next page.
    auto form = d;
    // The same design is turned into a form by setting its members directly. The master row is
    // then printed as labelled fields, and the page break still falls among the eighty payments.
    form.Form = true;
    form.Fields << ReportDefinition::Field{QStringLiteral("Dům"), QStringLiteral("{Dum}")};
    const auto card = layoutDoc(form, rows, layoutPayments80);
    ASSERT_GE(card.pageCount(), 2);
    EXPECT_TRUE(card.texts(1).contains(QStringLiteral("Datum platby")));
}

TEST(ReportLayout, ATextTooWideForItsColumnWrapsAndItsRowGrows)
{
    const auto d = layoutNavrh(
        "[report]\ntitle = Dlužníci\nquery = SELECT 1\n"
        "[column Dum]\ncaption = Dům\nwidth = 30\n[column Najemce]\ncaption = Nájemce\nwidth = 40\n");
    const auto doc = layoutDoc(d, layoutRows({"Dum", "Najemce"}, {{"Sídliště Na Výsluní 1234/56, Horní Lhota", "Novák Jan"},
                                                                 {"Korunní 12", "Dvořák Petr"}}));
    const auto items = layoutTexts(doc, 0);
    QStringList house;
    double firstTop = 0, nextTop = 0;
    // One pass collects two things: the lines that the long house name was broken into, and the
    // tops of the two tenants, whose distance is the height of the first row.
    for (const PageItem& item : items) {
        // Every text is set in the design's size and fits its box whole.
        if (item.rect.width() < 50) {
            EXPECT_DOUBLE_EQ(item.fontSize, 9) << item.text.toStdString();
            EXPECT_LE(ReportTextWidth::of(item.text, item.fontSize, item.bold), item.rect.width()) << item.text.toStdString();
        }
        if (item.text == QStringLiteral("Novák Jan"))
            firstTop = item.rect.top();
        if (item.text == QStringLiteral("Dvořák Petr"))
            nextTop = item.rect.top();
        // The first column is recognised by its left edge. With its caption and the second row's
        // house taken out, what remains are the lines of the wrapped name.
        if (item.rect.left() < 20 && item.rect.width() < 50 && item.text != QStringLiteral("Dům")
            && item.text != QStringLiteral("Korunní 12"))
            house << item.text;
    }
    EXPECT_GE(house.size(), 2);
    // Joining the lines with spaces gives the name back, so it was broken only between words and
    // no part of it was cut off.
    EXPECT_EQ(house.join(u' '), QStringLiteral("Sídliště Na Výsluní 1234/56, Horní Lhota"));
    // The name takes at least two lines, so the second row must start at least 2 × 4.6 = 9.2 below
    // the first. The 0.01 allows for floating-point error.
    EXPECT_GT(nextTop - firstTop, 2 * 4.6 - 0.01);   // the row grew by its lines
}

// A text that nearly fills its column keeps a word's gap from the text of the next one: the
// invoice's description never runs into its supplier (it wraps instead).
TEST(ReportLayout, ATextKeepsClearOfTheTextOfTheNextColumn)
{
    const auto d = layoutNavrh(
        "[report]\ntitle = Faktury\nquery = SELECT 1\nfont = 8\n"
        "[column Popis]\ncaption = Popis\nwidth = 52\n[column Nazev]\ncaption = Dodavatel\nwidth = 36\n");
    const QString text = QStringLiteral("Energie pro domy – elektřina společných");
    const auto items = layoutTexts(layoutDoc(d, layoutRows({"Popis", "Nazev"}, {{text, "Energie pro domy s.r.o."}})), 0);
    double dodavatel = 0;
    // The left edge of the supplier's text is found first, because the check on the description's
    // lines measures against it.
    for (const PageItem& item : items)
        if (item.text == QStringLiteral("Energie pro domy s.r.o."))
            dodavatel = item.rect.left();
    ASSERT_GT(dodavatel, 0.0);
    QStringList popis;
    for (const PageItem& item : items) {
        // Keeps the pieces of the description: texts left of the supplier that occur within it.
        // The caption Popis is not a part of it and falls out too.
        if (item.rect.left() >= dodavatel || !text.contains(item.text))
            continue;
        popis << item.text;
        // The measured end of the text counts here, not the edge of its box, because a box can end
        // right at the next column while the text in it still looks run together. At least 1.5
        // must stay free.
        EXPECT_LE(item.rect.left() + ReportTextWidth::of(item.text, item.fontSize, item.bold) + 1.5, dodavatel) << item.text.toStdString();
    }
    // All pieces together must give the whole description, so the gap is won by wrapping and not
    // by cutting the text short.
    EXPECT_EQ(popis.join(u' '), text);
}

TEST(ReportLayout, AWholeCrownTotalIsTheSumOfTheStoredAmountsRoundedOnce)
{
    const auto d = layoutNavrh(
        "[report]\ntitle = Tabulka\nquery = SELECT 1\ntotal = Celkem\n"
        "[column Dum]\ncaption = Dům\nwidth = 40\n"
        "[column Castka]\ncaption = Nájem\nalign = right\nformat = #,##0\nsum = yes\n"
        "[column Presne]\ncaption = Přesně\nalign = right\nsum = yes\n");
    ReportRows rows;
    rows.Columns = {"Dum", "Castka", "Presne"};
    // Both columns hold the same amounts and differ only in format. Two halves expose early
    // rounding: 963 + 963 would print 1926, while the stored 962.50 + 962.50 gives 1925, in
    // agreement with the exact column beside it.
    rows.Rows << QVariantList{"A", layoutCastka("962.50"), layoutCastka("962.50")} << QVariantList{"B", layoutCastka("962.50"), layoutCastka("962.50")};
    const auto doc = layoutDoc(d, rows);
    EXPECT_EQ(doc.lineOf(QStringLiteral("A")), (QStringList{"A", "963", "962,50"}));
    EXPECT_EQ(doc.lineOf(QStringLiteral("Celkem")), (QStringList{"Celkem", "1\u00A0925", "1 925,00"}));
}

TEST(ReportLayout, GroupFootersAndTheTotalAddEveryValueExactlyWhateverItsType)
{
    // A column of Sum(IIf(…)) comes as a whole number on whole-crown rows, else as an amount or a double.
    const auto d = layoutNavrh("[report]\ntitle = Tabulka\nquery = SELECT 1\ntotal = Celkem\n[group Dum]\nfooter = Za dům {Dum}\n"
                               "[column Dum]\ncaption = Dům\nwidth = 40\n"
                               "[column Castka]\ncaption = Částka\nalign = right\nformat = #,##0.00\nsum = yes\n");
    // One Currency value is shared by the cases, so they differ in the type and order of what
    // stands around it.
    const QVariant castka = layoutCastka("10.25");
    struct Case {
        const char* name;
        QVariantList values;   // the rows of house A; house B has one row of 100
        const char* house;
        const char* total;
    };
    // The order matters as much as the types: a sum that took its type from the first value could
    // lose the haléře of a later one. For example 5 + 10.25 must give 15.25 whether the whole
    // number comes first or last. Nulls add nothing and do not turn the sum into a null, and plain
    // int values count like qlonglong ones.
    const Case cases[] = {
        {"whole, then an amount", {qlonglong(5), castka}, "15,25", "115,25"},
        {"an amount, then whole", {castka, qlonglong(5)}, "15,25", "115,25"},
        {"int, then an amount", {5, castka}, "15,25", "115,25"},
        {"whole, then a double", {qlonglong(5), 10.25}, "15,25", "115,25"},
        {"a double, then whole", {10.25, qlonglong(5)}, "15,25", "115,25"},
        {"a double, an amount, whole", {0.5, castka, qlonglong(5)}, "15,75", "115,75"},
        {"an amount, a double", {castka, 0.3}, "10,55", "110,55"},
        {"Null left out", {QVariant(), qlonglong(5), QVariant()}, "5,00", "105,00"},
        {"whole only", {qlonglong(5), 7}, "12,00", "112,00"},
    };
    for (const Case& c : cases) {
        // Adds the case's name to any failure below, as the checks themselves are the same for all
        // cases.
        SCOPED_TRACE(c.name);
        ReportRows rows;
        rows.Columns = {"Dum", "Castka"};
        for (const QVariant& v : c.values)
            rows.Rows << QVariantList{"A", v};
        // House B adds a whole 100 after the mixed values of house A, so the report's total must
        // be the footer of A plus 100: 15.75 becomes 115.75. It also shows that a group's sum
        // starts again from nothing.
        rows.Rows << QVariantList{"B", qlonglong(100)};
        const auto doc = layoutDoc(d, rows);
        EXPECT_EQ(doc.lineOf(QStringLiteral("Za dům A")), (QStringList{"Za dům A", QString::fromUtf8(c.house)}));
        EXPECT_EQ(doc.lineOf(QStringLiteral("Za dům B")), (QStringList{"Za dům B", "100,00"}));
        EXPECT_EQ(doc.lineOf(QStringLiteral("Celkem")), (QStringList{"Celkem", QString::fromUtf8(c.total)}));
    }
}

TEST(ReportLayout, TextWidthsBreakBetweenWordsAndWithinAWordTooLong)
{
    const double w = ReportTextWidth::of(QStringLiteral("Nájemné"), 9, false);
    // An accent adds no width, so the measure of a Czech word equals that of its plain letters.
    EXPECT_NEAR(w, ReportTextWidth::of(QStringLiteral("Najemne"), 9, false), 1e-9);
    EXPECT_GT(ReportTextWidth::of(QStringLiteral("Nájemné"), 9, true), w);
    EXPECT_EQ(ReportTextWidth::lines(QStringLiteral("Teplá voda"), 100, 9, false), QStringList{"Teplá voda"});
    // The width of Nájemné is enough for Teplá or for voda but not for both with a space between
    // them, so the break falls at the space, which belongs to neither line.
    EXPECT_EQ(ReportTextWidth::lines(QStringLiteral("Teplá voda"), w, 9, false), (QStringList{"Teplá", "voda"}));
    // A width of 5 is less than the longer words need, so they have to be cut inside. Spaces may
    // vanish at the breaks, hence the comparison without them: no letter may be lost, and no
    // hyphen added.
    const QStringList cut = ReportTextWidth::lines(QStringLiteral("Vodné a stočné"), 5, 9, false);
    EXPECT_GT(cut.size(), 3);
    EXPECT_EQ(cut.join(QString()).remove(u' '), QStringLiteral("Vodnéastočné"));
    for (const QString& l : cut)
        EXPECT_LE(ReportTextWidth::of(l, 9, false), 5.0) << l.toStdString();
}

TEST(ReportLayout, AFilteredSubtitleSaysTheWindowsWordsElseTheFilterAsTyped)
{
    const ReportDefinition d = layoutNavrh("[report]\ntitle = Platby\nsubtitle = Všechny platby\nquery = SELECT 1\n"
                                           "filtered = Výběr: {FilterPopis}\n[column Castka]\ncaption = Částka\n");
    struct Case {
        const char* filter;
        const char* words;
        const char* subtitle;
    };
    const Case cases[] = {
        {"", "", "Všechny platby"},
        {"(DumID = 12)", "Dům: Květinová 1032/3, Horní Lhota", "Výběr: Dům: Květinová 1032/3, Horní Lhota"},
        {"Castka > 100", "", "Výběr: Castka > 100"},
        {"Castka > 100", nullptr, "Výběr: Castka > 100"},
    };
    ReportRows rows;
    rows.Columns = {"Castka"};
    rows.Rows << QVariantList{layoutCastka("1")};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        // The lookup stands in for the report's parameters and ignores the case of the names. It
        // holds c by reference, which is fine because the layout is used up within the same turn
        // of the loop.
        ReportLayout layout(d, [&c](const QString& name) {
            if (name.compare(QLatin1String("Filter"), Qt::CaseInsensitive) == 0)
                return QVariant(QString::fromUtf8(c.filter));
            if (name.compare(QLatin1String("FilterPopis"), Qt::CaseInsensitive) == 0 && c.words)
                return QVariant(QString::fromUtf8(c.words));
            return QVariant();
        }, [](const ReportDefinition::Subreport&, const ReportLayout::Lookup&) { return ReportRows(); });
        const ReportDocument doc = layout.layout(rows);
        QStringList texts;
        for (const PageItem& item : layoutTexts(doc, 0))
            texts << item.text;
        EXPECT_TRUE(texts.contains(QString::fromUtf8(c.subtitle))) << texts.join(u'|').toStdString();
    }
}

TEST(ReportLayout, AnOptionalFormFieldWithNothingInItsPlacesIsLeftOut)
{
    const ReportDefinition d = layoutNavrh("[report]\ntitle = Výpis\ndetail = form\nquery = SELECT 1\n"
                                           "[field Typ bytu:]\nvalue = {Typ}\noptional = yes\n"
                                           "[field Členské číslo:]\nvalue = {Clen}\n");
    ReportRows rows;
    rows.Columns = {"Typ", "Clen"};
    // Typ has a value only in the first record and Clen in neither. Clen is not optional, so its
    // label is printed with nothing beside it in both, while Typ bytu: appears just once.
    rows.Rows << QVariantList{QStringLiteral("2+1"), QVariant()} << QVariantList{QVariant(), QVariant()};
    const ReportDocument doc = layoutDoc(d, rows);
    QStringList labels;
    for (const PageItem& item : layoutTexts(doc, 0))
        if (item.text.endsWith(u':'))
            labels << item.text;
    // The first record shows both, the second only the field that is not optional.
    EXPECT_EQ(labels, (QStringList{"Typ bytu:", "Členské číslo:", "Členské číslo:"}));
}

TEST(ReportLayout, TheDesignsLegendStandsUnderTheTotalAndBeforeTheNote)
{
    const ReportDefinition d = layoutNavrh(
        "[report]\ntitle = Přehled\nquery = SELECT 1\ntotal = Celkem\n"
        "legend = Rozdíl = zálohy − náklady: kladný rozdíl je přeplatek.\nnote = Poslední {Najemce}.\n"
        "[column Najemce]\ncaption = Nájemce\nwidth = 80\n[column Castka]\ncaption = Rozdíl\nalign = right\nsum = yes\n");
    // Two rows named N000 and N001 make the note read Poslední N001., so a place in the note is
    // filled from the last row.
    const ReportDocument doc = layoutDoc(d, layoutPlatby({QStringLiteral("A")}, 2));
    // The negative start makes a missing text fail the comparisons below, since each must lie
    // further down the page than the one before it.
    double total = -1, legend = -1, note = -1;
    for (const PageItem& item : layoutTexts(doc, 0)) {
        if (item.text == QStringLiteral("Celkem"))
            total = item.rect.top();
        if (item.text == QStringLiteral("Rozdíl = zálohy − náklady: kladný rozdíl je přeplatek."))
            legend = item.rect.top();
        if (item.text == QStringLiteral("Poslední N001."))
            note = item.rect.top();
    }
    EXPECT_GT(total, 0);
    EXPECT_GT(legend, total);
    EXPECT_GT(note, legend);
    // Without rows there is nothing to read by it.
    EXPECT_FALSE(layoutDoc(d, ReportRows()).texts(0).contains(QStringLiteral("Rozdíl = zálohy − náklady: kladný rozdíl je přeplatek.")));
}

TEST(ReportLayout, AColumnHoldsItsWidestFigureTheTotalIncludedAndTheTextColumnsGiveWay)
{
    // The debtors' columns as designed for small amounts; the large agenda's total runs into
    // hundreds of millions.
    const auto d = layoutNavrh("[report]\ntitle = Neplatiči\nquery = SELECT 1\ntotal = Celkem\nfont = 9\n"
                               "[column Dum]\ncaption = Dům\nwidth = 52\n[column Najemce]\ncaption = Nájemce\nwidth = 44\n"
                               "[column Predpis]\ncaption = Předepsáno\nwidth = 22\nalign = right\nformat = Standard\nsum = yes\n"
                               "[column Platba]\ncaption = Zaplaceno\nwidth = 22\nalign = right\nsum = yes\n"
                               "[column Rozdil]\ncaption = Rozdíl\nwidth = 22\nalign = right\nsum = yes\n");
    ReportRows rows;
    rows.Columns = {"Dum", "Najemce", "Predpis", "Platba", "Rozdil"};
    // Ten equal rows make the totals easy to follow: 77,586,799 × 10 = 775,867,990. A total has
    // one digit more than the figures above it and is then the widest text of its column, so
    // widths taken from the rows alone would be too small.
    for (int i = 0; i < 10; ++i)
        rows.Rows << QVariantList{QStringLiteral("Sídliště Na Výsluní 1234/56"), QStringLiteral("Novák Jan %1").arg(i),
                                  layoutCastka("77586799.00"), layoutCastka("64656028.00"), layoutCastka("12930771.00")};
    const auto doc = layoutDoc(d, rows);
    // The room for the figures has to come from the two text columns, without the document being
    // marked as squeezed.
    EXPECT_FALSE(doc.Squeezed);
    for (const QString& anchor : {QStringLiteral("Celkem"), QStringLiteral("Novák Jan 0")}) {
        SCOPED_TRACE(anchor.toStdString());
        const int page = doc.pageOf(anchor);
        double top = -1;
        // A line is identified by its top edge: first the anchor's top is found, then the other
        // texts that start at the same height are gathered.
        for (const PageItem& item : layoutTexts(doc, page))
            if (item.text == anchor)
                top = item.rect.top();
        QList<PageItem> line;
        for (const PageItem& item : layoutTexts(doc, page))
            if (qAbs(item.rect.top() - top) < 0.01 && item.text != anchor)
                line << item;
        // The total's line holds three figures besides its label, a tenant's line the house and
        // three figures. The count guards the loop below, which would pass on an empty line.
        ASSERT_EQ(line.size(), anchor == QStringLiteral("Celkem") ? 3 : 4);
        // The checks compare neighbours, so the items are put in order from left to right and do
        // not depend on the order in which they were drawn.
        std::sort(line.begin(), line.end(), [](const PageItem& a, const PageItem& b) { return a.rect.left() < b.rect.left(); });
        for (int i = 0; i < line.size(); ++i) {
            const PageItem& item = line[i];
            // Right aligned in its box: the figure's own width must fit the box.
            EXPECT_LE(ReportTextWidth::of(item.text, item.fontSize, item.bold), item.rect.width()) << item.text.toStdString();
            if (i > 0) {
                // Boxes may touch but not overlap, otherwise a wide figure would print over the
                // text to its left.
                EXPECT_LE(line[i - 1].rect.right(), item.rect.left()) << item.text.toStdString();
            }
            EXPECT_LE(item.rect.right(), doc.pageSize().width() - ReportLayout::Margin + 0.01);
        }
    }
    EXPECT_EQ(doc.lineOf(QStringLiteral("Celkem")),
              (QStringList{"Celkem", "775\u00A0867\u00A0990,00", "646 560 280,00", "129 307 710,00"}));
}

TEST(ReportLayout, AFooterOrTotalNeverStandsAloneUnderTheCaptions)
{
    // Whatever the count of rows, the page of a footer or of the total holds a row it sums.
    const auto d = layoutNavrh(kLayoutPlatby);
    // The range takes the last row from well inside the first page past its foot. When the footer
    // and the total no longer fit, they must take the last row with them to the next page, not
    // start it alone under repeated captions.
    for (int each = 40; each <= 70; ++each) {
        const auto doc = layoutDoc(d, layoutPlatby({"A"}, each));
        const int total = doc.pageOf(QStringLiteral("Celkem za vše"));
        const int footer = doc.pageOf(QStringLiteral("Celkem za dům A"));
        const QString lastRow = QStringLiteral("N%1").arg(each - 1, 3, 10, QLatin1Char('0'));
        EXPECT_EQ(doc.pageOf(lastRow), footer) << each;
        EXPECT_EQ(footer, total) << each;
    }
    // A subreport's sum keeps its last row too.
    const auto sub = layoutNavrh("[report]\ntitle = Osoby\nquery = SELECT 1\n"
                                 "[column Dum]\ncaption = Dům\nwidth = 40\n"
                                 "[subreport Platby]\nquery = SELECT 1\ncaption = Platby\n"
                                 "[column Datum]\ncaption = Datum\nwidth = 30\nin = Platby\n"
                                 "[column Castka]\ncaption = Zaplaceno\nalign = right\nsum = yes\nin = Platby\n");
    // The same sweep for a subreport. Its design gives no total text, and the sum line is found
    // under the label Celkem, which the layout supplies.
    for (int count = 40; count <= 70; ++count) {
        ReportRows rows;
        rows.Columns = {"Dum"};
        rows.Rows << QVariantList{"Korunní 12"};
        const auto doc = layoutDoc(sub, rows, [count](const ReportDefinition::Subreport&, const ReportLayout::Lookup&) {
            ReportRows r;
            r.Columns = {"Datum", "Castka"};
            for (int i = 0; i < count; ++i)
                r.Rows << QVariantList{QStringLiteral("D%1").arg(i), layoutCastka("100")};
            return r;
        });
        EXPECT_EQ(doc.pageOf(QStringLiteral("D%1").arg(count - 1)), doc.pageOf(QStringLiteral("Celkem"))) << count;
    }
}

// A letter of a table (a reminder): whatever the count of its rows, the amount it asks with the
// account stays on the page of the table's last row, and the greeting keeps with the signature.
TEST(ReportLayout, ALettersAmountStaysWithItsTableAndItsGreetingWithTheSignature)
{
    // Empty after and closing lines put space into the letter. The closing lines run from the
    // greeting to the signature, with a dotted line between, and are kept as a block of their own,
    // apart from the after lines that hold the amount and the account.
    const auto d = layoutNavrh("[report]\ntitle =\ndetail = form\nquery = SELECT 1\n"
                               "[group Dopis]\nletter = yes\naddress = {Najemce}\ncaption = Upomínka\nbefore = Vážená paní,\n"
                               "after =\nafter = *Celkem k úhradě: 100,00 Kč\nafter = Uhraďte na účet 1/0100 do 14.1.2027.\n"
                               "closing =\nclosing = S pozdravem\nclosing =\nclosing =\nclosing = ..........\nclosing = Správa\n"
                               "[subreport Platby]\nquery = SELECT 1\ncaption = Neuhrazené předpisy\n"
                               "[column Datum]\ncaption = Období\nwidth = 30\nin = Platby\n"
                               "[column Castka]\ncaption = K úhradě\nalign = right\nsum = yes\nin = Platby\n");
    // Counts the lengths at which the greeting went to a later page than the amount. Without such
    // a case the sweep would say nothing about how the closing block breaks.
    int apart = 0;
    for (int count = 20; count <= 75; ++count) {
        ReportRows rows;
        rows.Columns = {"Dopis", "Najemce"};
        rows.Rows << QVariantList{1, QStringLiteral("Králová Kateřina")};
        const auto doc = layoutDoc(d, rows, [count](const ReportDefinition::Subreport&, const ReportLayout::Lookup&) {
            ReportRows r;
            r.Columns = {"Datum", "Castka"};
            for (int i = 0; i < count; ++i)
                r.Rows << QVariantList{QStringLiteral("D%1").arg(i), layoutCastka("100")};
            return r;
        });
        const int amount = doc.pageOf(QStringLiteral("Celkem k úhradě: 100,00 Kč"));
        // The amount comes after the table, so when it does not fit, the table's last row has to
        // go over with it. The line with the account is held to the same page by the next check.
        EXPECT_EQ(doc.pageOf(QStringLiteral("D%1").arg(count - 1)), amount) << count;
        EXPECT_EQ(doc.pageOf(QStringLiteral("Uhraďte na účet 1/0100 do 14.1.2027.")), amount) << count;
        // Greeting and signature may leave the amount behind, but only together: a page must not
        // end between them.
        EXPECT_EQ(doc.pageOf(QStringLiteral("S pozdravem")), doc.pageOf(QStringLiteral("Správa"))) << count;
        apart += doc.pageOf(QStringLiteral("S pozdravem")) > amount ? 1 : 0;
    }
    EXPECT_GT(apart, 0) << "a greeting that goes on to the next page";
}

TEST(ReportLayout, TheNoteUnderTheTotalKeepsTheLastRowsPage)
{
    auto d = layoutNavrh(kLayoutPlatby);
    // The note is set on the parsed design, so the design text shared with the other tests stays
    // as it is. It comes after the footer and the total, which makes it the last thing that has to
    // fit with the last row.
    d.Note = QStringLiteral("Náklady zúčtovací jednotky 100 Kč, rozúčtováno celkem 100 Kč, rozdíl ze zaokrouhlení 0 Kč.");
    for (int each = 40; each <= 70; ++each) {
        const auto doc = layoutDoc(d, layoutPlatby({"A"}, each));
        const QString lastRow = QStringLiteral("N%1").arg(each - 1, 3, 10, QLatin1Char('0'));
        EXPECT_EQ(doc.pageOf(d.Note), doc.pageOf(lastRow)) << each;
    }
}

// The format pocet shows decimals only where there are some: 12.0 prints as 12, 5.5 as 5,5.
// Thousands are still grouped, zero prints as 0, and a null prints as nothing.
TEST(ReportLayout, ACountPrintsWholeWhenWholeAndAPartAsComputed)
{
    const QList<QPair<QVariant, QString>> cases{
        {12.0, "12"}, {444.0, "444"}, {5.5, "5,5"}, {10.25, "10,25"}, {1234.0, "1\u00A0234"}, {0.0, "0"}, {QVariant(), ""}};
    for (const auto& [value, text] : cases) {
        const QString got = ReportFormat::text(value, QStringLiteral("pocet"));
        // A plain space is turned into a no-break one before comparing, so the check accepts
        // either as the thousands separator. replace changes its string in place, hence the copy.
        EXPECT_EQ(QString(got).replace(u' ', u'\u00A0'), text) << value.toString().toStdString();
    }
}

TEST(ReportLayout, APrepositionOrAnAbbreviationNeverEndsALine)
{
    // The column is made just wide enough for the part in width. In the first case the line could
    // end with byt č., but that would part the abbreviation from its number, so the break moves
    // back and byt č. 12 goes down whole. In the second the preposition v goes with its noun. The
    // last case has neither and breaks at the plain space.
    const struct {
        const char* text;
        const char* width;   // the part that just fits the column
        QStringList lines;
    } cases[] = {
        {"Květinová 228/2, Nové Dvory / 3. podlaží / byt č. 12", "Květinová 228/2, Nové Dvory / 3. podlaží / byt č.",
         {"Květinová 228/2, Nové Dvory / 3. podlaží /", "byt č. 12"}},
        {"Sklep v suterénu", "v suterénu", {"Sklep", "v suterénu"}},
        {"Teplá voda", "Teplá", {"Teplá", "voda"}},
    };
    for (const auto& c : cases) {
        // The extra 0.1 makes sure that the measured part really fits, so a break before its end
        // is due to the rule and not to rounding.
        const double width = ReportTextWidth::of(QString::fromUtf8(c.width), 9, false) + 0.1;
        EXPECT_EQ(ReportTextWidth::lines(QString::fromUtf8(c.text), width, 9, false), c.lines) << c.text;
    }
}

TEST(ReportLayout, ASubtotalLineIsShownButNotSummed)
{
    // Two parts and their service's own line: the group and the report add the parts once.
    const auto d = layoutNavrh("[report]\ntitle = Platby\nquery = SELECT 1\ntotal = Celkem za vše\n"
                               "[column Polozka]\ncaption = Položka\nwidth = 60\n"
                               "[column Castka]\ncaption = Částka\nalign = right\nsum = yes\nunsummed = Mezisoucet\n"
                               "[group Dum]\ncaption = Dům {Dum}\nfooter = Celkem za dům\n");
    ReportRows rows;
    rows.Columns = {"Dum", "Polozka", "Castka", "Mezisoucet"};
    // The parts and the last row give 100.10 + 20.20 + 5 = 125.30. Adding the subtotal of 120.30
    // again would give 245.60. The last row's mark is null, and such a row is summed like one
    // marked false.
    rows.Rows << QVariantList{"A", "Část 1", layoutCastka("100,10"), false} << QVariantList{"A", "Část 2", layoutCastka("20,20"), false}
              << QVariantList{"A", "Služba celkem", layoutCastka("120,30"), true} << QVariantList{"A", "Jiná", layoutCastka("5"), QVariant()};
    const QStringList texts = layoutDoc(d, rows).texts(0);
    EXPECT_EQ(texts.count(QStringLiteral("120,30")), 1) << texts.join(u'|').toStdString();
    // The sum appears twice, once in the group's footer and once in the report's total, so the
    // subtotal must be left out of both.
    EXPECT_EQ(texts.count(QStringLiteral("125,30")), 2) << texts.join(u'|').toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("245,60"))) << texts.join(u'|').toStdString();
}

TEST(ReportLayout, LettersWithoutARowPrintTheNoticeWithoutTheTablesCaptions)
{
    // A list keeps its captions over the notice; letters have no table to head.
    for (const bool letter : {false, true}) {
        // The letter's lines are appended at the very end because they belong to the group
        // section, which has to be the last one opened.
        const QString text = QStringLiteral("[report]\ntitle = Dopisy\nquery = SELECT 1\nempty = Nic k vyúčtování.\n"
                                            "[column Polozka]\ncaption = Položka\nwidth = 60\n[group Dopis]\n")
                             + (letter ? QStringLiteral("letter = yes\naddress = {Najemce}\n") : QString());
        const auto d = layoutNavrh(text.toUtf8().constData());
        // The columns are named but there is no row. The letters' address therefore has nobody to
        // be filled from, and only the notice is expected.
        ReportRows rows;
        rows.Columns = {"Dopis", "Najemce", "Polozka"};
        const QStringList texts = layoutDoc(d, rows).texts(0);
        EXPECT_TRUE(texts.contains(QStringLiteral("Nic k vyúčtování."))) << letter;
        EXPECT_EQ(texts.contains(QStringLiteral("Položka")), !letter) << texts.join(u'|').toStdString();
    }
}

// Every letter of a form looks alike: its first field stands as far below its opening lines in
// the first letter as in the letters after it.
TEST(ReportLayout, EveryFormLetterSetsItsFieldsApartFromItsOpeningAlike)
{
    const auto d = layoutNavrh("[report]\ntitle = Výpis\ndetail = form\nquery = SELECT 1\n"
                               "[group Dopis]\nletter = yes\naddress = {Najemce}\ncaption = Výpis\n"
                               "before = zasíláme vám výpis.\n[field Pronajímatel:]\nvalue = Správa\n");
    ReportRows rows;
    rows.Columns = {"Dopis", "Najemce"};
    for (int i = 1; i <= 3; ++i)
        rows.Rows << QVariantList{i, QStringLiteral("Nájemce %1").arg(i)};
    const ReportDocument doc = layoutDoc(d, rows);
    ASSERT_EQ(doc.pageCount(), 3);
    QList<double> gaps;
    // Each letter takes one page, so the page index is also the letter's. The gap runs from the
    // bottom of the opening line to the top of the first field.
    for (int p = 0; p < 3; ++p) {
        double opening = -1, field = -1;
        for (const PageItem& item : layoutTexts(doc, p)) {
            if (item.text == QStringLiteral("zasíláme vám výpis."))
                opening = item.rect.bottom();
            if (item.text == QStringLiteral("Pronajímatel:"))
                field = item.rect.top();
        }
        // A missing text would leave -1 and give a meaningless gap, so the test stops here with
        // the page number.
        ASSERT_GE(opening, 0) << p;
        ASSERT_GE(field, 0) << p;
        gaps << field - opening;
    }
    // The second letter is the measure for the other two. It is checked to be a real gap first,
    // because three gaps of zero would also be equal.
    EXPECT_GT(gaps[1], 1.0);
    EXPECT_DOUBLE_EQ(gaps[0], gaps[1]);
    EXPECT_DOUBLE_EQ(gaps[2], gaps[1]);
}

// Rows the design keeps with the row above them (a service's runs of months) go to its page with
// it: however many rows come first, the line and its runs share a page.
TEST(ReportLayout, RowsKeptWithTheRowAboveThemShareItsPage)
{
    // keepwith names a column of the rows that marks a row as belonging to the one above it. Like
    // Mezisoucet in the subtotal test, it is data for the layout and has no printed column.
    const auto d = layoutNavrh("[report]\ntitle = Platby\nquery = SELECT 1\nkeepwith = Beh\n"
                               "[column Najemce]\ncaption = Nájemce\nwidth = 80\n");
    // Counts the lengths at which the closing row Dalsi lands on another page than the first row.
    // It proves that the sweep did cross a page break.
    int split = 0;
    for (int each = 40; each <= 70; ++each) {
        ReportRows rows;
        rows.Columns = {"Najemce", "Beh"};
        for (int i = 0; i < each; ++i)
            rows.Rows << QVariantList{QStringLiteral("N%1").arg(i), false};
        // The marks form a chain: Beh 2 holds to Beh 1, and Beh 1 to Radek. If only Beh 2 did not
        // fit, all three would have to move. Dalsi is not marked and is free to go on alone.
        rows.Rows << QVariantList{QStringLiteral("Radek"), false} << QVariantList{QStringLiteral("Beh 1"), true}
                  << QVariantList{QStringLiteral("Beh 2"), true} << QVariantList{QStringLiteral("Dalsi"), false};
        const auto doc = layoutDoc(d, rows);
        EXPECT_EQ(doc.pageOf(QStringLiteral("Beh 1")), doc.pageOf(QStringLiteral("Radek"))) << each;
        EXPECT_EQ(doc.pageOf(QStringLiteral("Beh 2")), doc.pageOf(QStringLiteral("Radek"))) << each;
        split += doc.pageOf(QStringLiteral("Dalsi")) != doc.pageOf(QStringLiteral("N0")) ? 1 : 0;
    }
    EXPECT_GT(split, 0);
}
