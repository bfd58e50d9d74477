#include "platform/core/reports/ReportEngine.h"
#include "platform/testsupport/TestHome.h"
#include "platform/widgets/reports/ReportPainter.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

using namespace reports;

namespace {
ReportDocument sample()
{
    ReportDefinition d;
    QString error;
    EXPECT_TRUE(d.parse(QStringLiteral("[report]\ntitle = Druhy služeb\nquery = x\n[column Kod]\ncaption = Kód\n"
                                       "[column Nazev]\ncaption = Název\nwidth = 90\n"),
                        &error));
    ReportRows rows;
    rows.Columns = {QStringLiteral("Kod"), QStringLiteral("Nazev")};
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
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page "), 2) << "two pages";
}

TEST(ReportPainter, PaintsInkWhereTheModelPutsText)
{
    const auto doc = sample();
    QImage image(210 * 4, 297 * 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    ReportPainter::paintPage(doc, 0, painter, 4.0);
    painter.end();
    // The title sits centred near the top: some dark pixel in its band, none in the empty margin.
    auto dark = [&image](int y0, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    return true;
        return false;
    };
    EXPECT_TRUE(dark(12 * 4, 19 * 4));
    EXPECT_FALSE(dark(0, 10 * 4));
}

TEST(ReportPainter, ThePreviewOpensWithinTheScreen)
{
    const auto doc = sample();
    QRect shown;
    QTimer::singleShot(0, [&shown] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_TRUE(dialog);
        shown = dialog->frameGeometry();
        dialog->close();
    });
    ReportPainter::preview(doc);
    ASSERT_TRUE(shown.isValid());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(shown.width(), screen.width());
    EXPECT_LE(shown.height(), screen.height());
}
