/*
 * Runs the painter against a PDF file, images in memory and the real preview window. Most
 * documents come from a design parsed from text and laid out by ReportEngine; one is built by
 * hand. The images have 4 dots per millimetre, so a place on the page times 4 is its pixel. The
 * preview blocks until closed, so a timer is queued beforehand; it fires inside the dialog's own
 * event loop, notes what the test needs and closes the window.
 */
#include "platform/core/reports/ReportEngine.h"
#include "platform/core/reports/ReportTextWidth.h"
#include "platform/testsupport/TestHome.h"
#include "platform/widgets/reports/ReportPainter.h"

#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

using namespace reports;

namespace {
ReportDocument sample()
{
    ReportDefinition d;
    QString error;
    // EXPECT and not ASSERT: ASSERT returns without a value, which a function returning a document
    // cannot do.
    EXPECT_TRUE(d.parse(QStringLiteral("[report]\ntitle = Druhy služeb\nquery = x\n[column Kod]\ncaption = Kód\n"
                                       "[column Nazev]\ncaption = Název\nwidth = 90\n"),
                        &error));
    ReportRows rows;
    rows.Columns = {QStringLiteral("Kod"), QStringLiteral("Nazev")};
    // Eighty rows are more than one page holds; the PDF test counts on the two pages they make.
    for (int i = 0; i < 80; ++i)
        rows.Rows.append({QString::number(i), QStringLiteral("Ústřední vytápění %1").arg(i)});
    return ReportEngine::layout(d, ReportParameters(), rows);
}
} // namespace

TEST(ReportPainter, WritesEveryPageToPdf)
{
    const auto doc = sample();
    ASSERT_EQ(doc.pageCount(), 2);
    const QString file = kvrtest::path(QStringLiteral("druhy.pdf"));
    ASSERT_TRUE(ReportPainter::writePdf(doc, file));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // The character after "/Page" is part of the pattern, so that the "/Pages" tree node is not
    // counted as a page.
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page "), 2) << "two pages";
}

TEST(ReportPainter, PaintsInkWhereTheModelPutsText)
{
    const auto doc = sample();
    // A4 in millimetres at 4 dots each: 840 x 1188 pixels.
    QImage image(210 * 4, 297 * 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    ReportPainter::paintPage(doc, 0, painter, 4.0);
    painter.end();
    // The title sits centred near the top: some dark pixel in its band, none in the empty margin.
    auto dark = [&image](int y0, int y1) {
        // Rows run from y0 up to but not including y1, and one pixel darker than mid-grey is
        // enough.
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    return true;
        return false;
    };
    // 12 to 19 mm are pixel rows 48 to 75; the margin checked next is rows 0 to 39.
    EXPECT_TRUE(dark(12 * 4, 19 * 4));
    EXPECT_FALSE(dark(0, 10 * 4));
}

TEST(ReportPainter, ThePreviewOpensWithinTheScreen)
{
    const auto doc = sample();
    // A default QRect is invalid, so the check after the preview fails if the timer never recorded
    // a window.
    QRect shown;
    // Must be queued before preview, which does not return while the dialog is open.
    QTimer::singleShot(0, kvrtest::caseScope(), [&shown] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_TRUE(dialog);
        // The frame counts too: a window whose contents fit could still have its title bar or
        // border off the screen.
        shown = dialog->frameGeometry();
        dialog->close();
    });
    ReportPainter::preview(doc);
    ASSERT_TRUE(shown.isValid());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(shown.width(), screen.width());
    EXPECT_LE(shown.height(), screen.height());
}

TEST(ReportPainter, ALetterRunNamesItsPrintFileAndPreviewByTheDocument)
{
    // A letter design has no title: its document is named from its first row; a list by its title.
    const struct {
        const char* design;
        const char* name;
    } cases[] = {
        {"[report]\ntitle =\ndocument = Upomínky {Datum:mm-yyyy}\nquery = x\n[column Datum]\n", "Upomínky 12-2026"},
        {"[report]\ntitle = Přehled neplatičů\nquery = x\n[column Datum]\n", "Přehled neplatičů"},
        {"[report]\ntitle =\nquery = x\n[column Datum]\n", "Dopis"},
    };
    // The cases go through the sources of a name: the document pattern filled from the first row
    // (28 December 2026 gives "12-2026"), then the title, and last the definition's own name.
    for (const auto& c : cases) {
        ReportDefinition d;
        QString error;
        ASSERT_TRUE(d.parse(QString::fromUtf8(c.design), &error)) << error.toStdString();
        // Set for all the designs, but expected to show only in the third, which has neither a
        // title nor a document pattern.
        d.Name = QStringLiteral("Dopis");
        ReportRows rows;
        rows.Columns = {QStringLiteral("Datum")};
        rows.Rows.append({QDate(2026, 12, 28)});
        const auto doc = ReportEngine::layout(d, ReportParameters(), rows);
        EXPECT_EQ(doc.FileName, QString::fromUtf8(c.name));
        QPrinter printer;
        ReportPainter::setUp(doc, printer);
        EXPECT_EQ(printer.docName(), QString::fromUtf8(c.name));
        QString title;
        QTimer::singleShot(0, kvrtest::caseScope(), [&title] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_TRUE(dialog);
            title = dialog->windowTitle();
            dialog->close();
        });
        ReportPainter::preview(doc);
        EXPECT_EQ(title, QString::fromUtf8(c.name));
    }
}

// The layout measures texts without a screen; the painter's font must not be wider, or a text
// the layout fitted would run over its column.
TEST(ReportPainter, TheLayoutsMeasureOfTextsHoldsForThePaintersFont)
{
    const QStringList texts{QStringLiteral("Sídliště Na Výsluní / Nádražní 731/1, Stará Huť"),
                            QStringLiteral("Ústřední (dálkové) vytápění"), QStringLiteral("1 234 567,89"),
                            QStringLiteral("Kučerová Zuzana, byt č. 12"), QStringLiteral("WWW MMM Žluťoučký kůň")};
    for (const bool bold : {false, true})
        for (const QString& text : texts) {
            QFont font(QStringLiteral("Liberation Sans"));
            font.setPixelSize(1000);   // 1000 px an em: the widths come in thousandths
            font.setBold(bold);
            // The advance over 1000 is the width in ems; times 9 it is in points, and times 0.3528
            // (25.4 / 72) in millimetres. An advance of 1000 thus gives about 3.175 mm.
            const double painted = QFontMetricsF(font).horizontalAdvance(text) / 1000.0 * 9 * 0.3528;
            const double measured = ReportTextWidth::of(text, 9, bold);
            // Painted text may be at most 1 % wider than measured. The lower bound keeps the
            // measure from being so generous that columns waste space.
            EXPECT_LE(painted, measured * 1.01) << text.toStdString() << (bold ? " bold" : "");
            EXPECT_GE(painted, measured * 0.9) << text.toStdString() << (bold ? " bold" : "");
        }
}

// A text is drawn as the layout placed it, whole and in its size: neither cut with "…" at its
// box nor set smaller to fit it.
TEST(ReportPainter, DrawsATextWholeInItsOwnSize)
{
    // Built without the engine, which would have fitted the text: here ten wide letters stand in a
    // box of only 10 mm.
    ReportDocument doc;
    doc.Pages.append(ReportPage());
    PageItem item;
    item.rect = QRectF(20, 20, 10, 5);
    item.text = QStringLiteral("WWWWWWWWWW");
    item.fontSize = 9;
    doc.Pages.last().items.append(item);
    QImage image(210 * 4, 297 * 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    ReportPainter::paintPage(doc, 0, painter, 4.0);
    painter.end();
    // The rightmost dark pixel in the box's rows, searched across the whole image because the ink
    // should pass the box's right edge at 30 mm. It stays 0 if nothing was drawn, which fails the
    // check as well.
    int right = 0;
    for (int y = 20 * 4; y < 25 * 4; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                right = std::max(right, x);
    // Ten W's of 9 points run about 30 mm from the box's left edge.
    EXPECT_GT(right / 4.0, 20 + 0.9 * ReportTextWidth::of(item.text, 9, false));
}
