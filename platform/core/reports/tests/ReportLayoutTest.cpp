// How rows fall on pages: what a continued page repeats, what keeps together, how a text too
// wide for its column is set, what a whole-crown total adds.
#include "platform/core/currency/Currency.h"
#include "platform/core/reports/ReportLayout.h"
#include "platform/core/reports/ReportTextWidth.h"

#include <gtest/gtest.h>

using namespace reports;

namespace {

ReportDefinition layoutNavrh(const char* text)
{
    ReportDefinition d;
    QString error;
    EXPECT_TRUE(d.parse(QString::fromUtf8(text), &error)) << error.toStdString();
    return d;
}

QVariant layoutCastka(const char* text)
{
    return QVariant::fromValue(*vb::Currency::fromText(QString::fromLatin1(text)));
}

ReportDocument layoutDoc(const ReportDefinition& d, const ReportRows& rows,
                   const ReportLayout::SubreportRows& subreports = {})
{
    ReportLayout layout(d, [](const QString&) { return QVariant(); },
                        subreports ? subreports : [](const ReportDefinition::Subreport&, const ReportLayout::Lookup&) {
                            return ReportRows();
                        });
    return layout.layout(rows);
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

const char* kLayoutPlatby =
    "[report]\ntitle = Platby\nquery = SELECT 1\ntotal = Celkem za vše\n"
    "[column Najemce]\ncaption = Nájemce\nwidth = 80\n[column Castka]\ncaption = Částka\nalign = right\nsum = yes\n"
    "[group Dum]\ncaption = Dům {Dum}\nfooter = Celkem za dům {Dum}\n";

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
    ReportRows sub;
    sub.Columns = {"Datum", "Castka"};
    for (int i = 0; i < 80; ++i)
        sub.Rows << QVariantList{QStringLiteral("%1.1.2026").arg(i), layoutCastka("100")};
    return sub;
}

} // namespace

TEST(ReportLayout, AGroupContinuedOnANewPageRepeatsItsHeading)
{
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
            if (subtitle)
                text += QStringLiteral("subtitle = Období\n");
            text += QStringLiteral("[column Najemce]\ncaption = Nájemce\nwidth = 80\n"
                                   "[column Castka]\ncaption = Částka\nalign = right\nsum = yes\n");
            if (group)
                text += QStringLiteral("[group Dum]\ncaption = Dům {Dum}\n");
            const auto d = layoutNavrh(text.toUtf8().constData());
            for (int each = 48; each <= 62; ++each) {
                const auto doc = layoutDoc(d, layoutPlatby({"A"}, each));
                const QString lastRow = QStringLiteral("N%1").arg(each - 1, 3, 10, QLatin1Char('0'));
                const int last = doc.pageOf(lastRow);
                if (doc.pageOf(QStringLiteral("Celkem za vše")) == last)
                    continue;
                double bottom = 0;
                for (const PageItem& item : layoutTexts(doc, last))
                    if (item.text == lastRow)
                        bottom = item.rect.bottom();
                EXPECT_GT(bottom + 5.2, doc.pageSize().height() - ReportLayout::Margin - 5) << each;
            }
        }
}

TEST(ReportLayout, ASubreportContinuedOnANewPageTakesItsOwnCaptions)
{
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
    EXPECT_FALSE(doc.texts(1).contains(QStringLiteral("Objekt")));

    // A form design has no table captions of its own, its subreport's still head the next page.
    auto form = d;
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
    ReportRows rows;
    rows.Columns = {"Dum", "Najemce"};
    rows.Rows << QVariantList{"Sídliště Na Výsluní 1234/56, Horní Lhota", "Novák Jan"}
              << QVariantList{"Korunní 12", "Dvořák Petr"};
    const auto doc = layoutDoc(d, rows);
    const auto items = layoutTexts(doc, 0);
    QStringList house;
    double firstTop = 0, nextTop = 0;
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
        if (item.rect.left() < 20 && item.rect.width() < 50 && item.text != QStringLiteral("Dům")
            && item.text != QStringLiteral("Korunní 12"))
            house << item.text;
    }
    EXPECT_GE(house.size(), 2);
    EXPECT_EQ(house.join(u' '), QStringLiteral("Sídliště Na Výsluní 1234/56, Horní Lhota"));
    EXPECT_GT(nextTop - firstTop, 2 * 4.6 - 0.01);   // the row grew by its lines
}

TEST(ReportLayout, AWholeCrownTotalIsTheSumOfThePrintedRows)
{
    const auto d = layoutNavrh(
        "[report]\ntitle = Tabulka\nquery = SELECT 1\ntotal = Celkem\n"
        "[column Dum]\ncaption = Dům\nwidth = 40\n"
        "[column Castka]\ncaption = Nájem\nalign = right\nformat = #,##0\nsum = yes\n"
        "[column Presne]\ncaption = Přesně\nalign = right\nsum = yes\n");
    ReportRows rows;
    rows.Columns = {"Dum", "Castka", "Presne"};
    rows.Rows << QVariantList{"A", layoutCastka("962.50"), layoutCastka("962.50")} << QVariantList{"B", layoutCastka("962.50"), layoutCastka("962.50")};
    const auto doc = layoutDoc(d, rows);
    EXPECT_EQ(doc.lineOf(QStringLiteral("A")), (QStringList{"A", "963", "962,50"}));
    EXPECT_EQ(doc.lineOf(QStringLiteral("Celkem")), (QStringList{"Celkem", "1\u00A0926", "1 925,00"}));
}

TEST(ReportLayout, TextWidthsBreakBetweenWordsAndWithinAWordTooLong)
{
    const double w = ReportTextWidth::of(QStringLiteral("Nájemné"), 9, false);
    EXPECT_NEAR(w, ReportTextWidth::of(QStringLiteral("Najemne"), 9, false), 1e-9);
    EXPECT_GT(ReportTextWidth::of(QStringLiteral("Nájemné"), 9, true), w);
    EXPECT_EQ(ReportTextWidth::lines(QStringLiteral("Teplá voda"), 100, 9, false), QStringList{"Teplá voda"});
    EXPECT_EQ(ReportTextWidth::lines(QStringLiteral("Teplá voda"), w, 9, false), (QStringList{"Teplá", "voda"}));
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
    const ReportDocument doc = layoutDoc(d, layoutPlatby({QStringLiteral("A")}, 2));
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
