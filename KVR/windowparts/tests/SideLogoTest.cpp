#include "KVR/windowparts/cSideLogo.h"

#include "platform/testsupport/TestHome.h"

#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

QImage drawn(QLabel& label)
{
    return label.pixmap().toImage();
}

// A banner of the given size, black at the bottom towards white, without a caption.
QImage gradient(int height, quint32 start = 0x000000, quint32 end = 0xFFFFFF)
{
    QLabel label;
    label.resize(20, height);
    cSideLogo logo;
    logo.setDrawingObject(&label);
    logo.setStartColor(start);
    logo.setEndColor(end);
    logo.Draw();
    return drawn(label);
}

} // namespace

TEST(SideLogo, GradientBandsFromTheBottom)
{
    const struct {
        int height;
        int bottomRow;   // red of the lowest row
        int rowAbove;    // red of the row above it
        int topRow;      // red of row 0
    } cases[] = {
        {100, 0, 0, 250},   // the band after row 0 (252) lies above the edge
        {300, 0, 0, 253},
        {600, 0, 0, 253},   // bands of two rows
    };
    for (const auto& c : cases) {
        const QImage image = gradient(c.height);
        ASSERT_EQ(image.height(), c.height);
        EXPECT_EQ(qRed(image.pixel(5, c.height - 1)), c.bottomRow) << c.height;
        EXPECT_EQ(qRed(image.pixel(5, c.height - 2)), c.rowAbove) << c.height;
        EXPECT_EQ(qRed(image.pixel(5, 0)), c.topRow) << c.height;
    }
    const QImage bands = gradient(600);
    EXPECT_EQ(bands.pixel(5, 597), bands.pixel(5, 596));   // one band of two rows
    EXPECT_NE(bands.pixel(5, 597), bands.pixel(5, 595));
}

TEST(SideLogo, EqualColoursFillOneColour)
{
    const QImage image = gradient(120, 0x008000, 0x008000);
    for (int y = 0; y < image.height(); ++y)
        ASSERT_EQ(image.pixel(3, y), qRgb(0, 0x80, 0)) << y;
}

TEST(SideLogo, ColourChangesRedrawOnlyWhenNew)
{
    QLabel label;
    label.resize(30, 200);
    cSideLogo logo;
    EXPECT_EQ(logo.StartColor(), 0u);
    EXPECT_EQ(logo.EndColor(), 0x8000000Fu);
    logo.setDrawingObject(&label);
    logo.setStartColor(0);   // the same value: nothing drawn
    EXPECT_TRUE(label.pixmap().isNull());
    logo.setStartColor(0x0000FF);
    ASSERT_FALSE(label.pixmap().isNull());
    EXPECT_EQ(drawn(label).pixel(0, 199), qRgb(255, 0, 0));
}

TEST(SideLogo, CaptionRunsUpwards)
{
    QLabel label;
    label.resize(40, 300);
    QFont font = label.font();
    font.setPointSize(14);
    font.setBold(true);
    label.setFont(font);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label.setPalette(palette);
    cSideLogo logo;
    logo.setDrawingObject(&label);
    logo.setEndColor(0);   // black throughout, the caption white
    logo.setCaption(QStringLiteral("Odečtové protokoly"));
    logo.Draw();
    const QImage image = drawn(label);
    int top = image.height();
    int bottom = -1;
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qRed(image.pixel(x, y)) > 128) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                right = std::max(right, x);
            }
        }
    }
    EXPECT_LE(bottom, 300 - 16);   // starts 16 pixels above the bottom
    EXPECT_GT(bottom, 300 - 40);
    EXPECT_GT(bottom - top, 100);  // the text runs along the height
    EXPECT_LT(right, 30);          // within the banner's width
}

TEST(SideLogo, NoSurfaceOrTooSmallDrawsNothing)
{
    cSideLogo logo;
    logo.Draw();   // no surface
    QLabel label;
    label.resize(20, 0);
    logo.setDrawingObject(&label);
    logo.setStartColor(0x00FF00);
    EXPECT_TRUE(label.pixmap().isNull());
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
}
