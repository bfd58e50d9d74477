/*
 * Checks the etched lines, the date box property page and the about box from outside, by grabbed
 * pixels, by child controls found under their object names and by simulated input. The lines are
 * compared at single pixels next to their edges. The property page goes through load, edit and
 * apply, with its state read after each step. The about box runs its own modal loop, so its input
 * is queued before it opens.
 */
#include "KVRControls/controls/frmAboutTextBox.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRControls/controls/ucDateBoxGeneral.h"
#include "KVRControls/controls/ucLine.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRControls/controls/ucVLine.h"
#include "platform/testsupport/TestHome.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Coordinates count pixels of the grabbed image, which equal widget coordinates only at a device
// pixel ratio of 1.
QRgb PixelAt(QWidget& w, int x, int y)
{
    return w.grab().toImage().pixel(x, y);
}

// Gives null unless both the object name and the type match, so the names set in the controls are
// part of what these cases depend on.
template <class T>
T* Child(QWidget& parent, const char* name)
{
    return parent.findChild<T*>(QString::fromLatin1(name));
}

} // namespace

TEST(ucLine, KeepsItsHeightAndDrawsTheEtchedPairAlongTheWidth)
{
    ucLine line;
    // At 15 twips a pixel, 1000 twips are 66.7 and round to 67. The line accepts the width but
    // goes back to its own height, 240 / 15 = 16.
    line.resize(200, 67);   // 1000 twips
    line.show();
    EXPECT_EQ(line.height(), 16);   // 240 twips
    EXPECT_EQ(PixelAt(line, 0, 5), qRgb(0x80, 0x80, 0x80));
    EXPECT_EQ(PixelAt(line, 199, 5), qRgb(0x80, 0x80, 0x80));
    EXPECT_EQ(PixelAt(line, 1, 6), qRgb(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(PixelAt(line, 199, 6), qRgb(0xFF, 0xFF, 0xFF));
    EXPECT_NE(PixelAt(line, 0, 6), qRgb(0xFF, 0xFF, 0xFF));   // the white line starts a pixel in
}

TEST(ucVLine, KeepsItsWidthAndDrawsAlongTheHeight)
{
    ucVLine line;
    line.resize(100, 120);
    line.show();
    EXPECT_EQ(line.width(), 16);
    // Row 119 is the last of 120, so the line reaches the bottom edge. The dark colour is taken
    // from the palette here, not from a fixed grey.
    EXPECT_EQ(PixelAt(line, 5, 119), line.palette().color(QPalette::Dark).rgb());
    EXPECT_EQ(PixelAt(line, 6, 119), qRgb(0xFF, 0xFF, 0xFF));
}

TEST(ucDateBoxGeneral, ShowsAndChangesOnlyTheFirstSelectedDateBox)
{
    ucDateBox first, second;
    first.setRequired(true);
    first.setFormat(QStringLiteral("d/m/yyyy"));
    first.setAutoTab(true);
    ucDateBoxGeneral page;
    page.show();
    page.SelectionChanged({&first, &second});
    EXPECT_FALSE(page.Changed());
    EXPECT_TRUE(Child<QCheckBox>(page, "chkRequired")->isChecked());
    EXPECT_TRUE(Child<QCheckBox>(page, "chkAutoTab")->isChecked());
    EXPECT_FALSE(Child<QCheckBox>(page, "chkAllowPrompt")->isChecked());
    EXPECT_FALSE(Child<QCheckBox>(page, "chkPromptInclude")->isChecked());
    EXPECT_EQ(Child<QLineEdit>(page, "txtFormat")->text(), QStringLiteral("d/m/yyyy"));
    EXPECT_EQ(Child<QLineEdit>(page, "txtPromptChar")->text(), QStringLiteral("_"));

    int pageChanges = 0;
    QObject::connect(&page, &ucDateBoxGeneral::PageChanged, [&pageChanges] { ++pageChanges; });
    QStringList notified;
    QObject::connect(&first, &ucDateBox::PropertyChanged, [&notified](const QString& n) { notified.append(n); });
    const auto click = [&page](const char* name) {
        QCheckBox* box = Child<QCheckBox>(page, name);
        // A click without a point lands in the middle of the widget, which may lie beyond the
        // label of a wide check box and then toggles nothing.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));   // on the box itself
    };
    click("chkRequired");
    click("chkPromptInclude");
    QLineEdit* format = Child<QLineEdit>(page, "txtFormat");
    format->selectAll();
    QTest::keyClicks(format, QStringLiteral("dd/mm/yyyy"));
    QLineEdit* promptChar = Child<QLineEdit>(page, "txtPromptChar");
    promptChar->selectAll();
    QTest::keyClick(promptChar, Qt::Key_Delete);
    EXPECT_TRUE(page.Changed());
    EXPECT_GT(pageChanges, 0);

    page.ApplyChanges();
    EXPECT_FALSE(page.Changed());
    EXPECT_FALSE(first.Required());
    EXPECT_TRUE(first.PromptInclude());
    EXPECT_EQ(first.Format(), QStringLiteral("dd/mm/yyyy"));
    EXPECT_EQ(first.PromptChar(), QString());   // the empty text is handed on as it is
    // Applying writes all six properties in this fixed order, including AutoTab and AllowPrompt,
    // which nobody touched.
    EXPECT_EQ(notified, (QStringList{"Required", "PromptInclude", "PromptChar", "Format", "AutoTab", "AllowPrompt"}));
    EXPECT_FALSE(second.PromptInclude());
    // This is the format a new date box starts with, as none was set on second.
    EXPECT_EQ(second.Format(), QStringLiteral("d/m/yyyy"));
    EXPECT_EQ(ucDateBoxGeneral::Caption(), QStringLiteral("Společná nastavení"));
}

TEST(frmAboutTextBox, ShowsTitleAndPlainVersionNumbers)
{
    EXPECT_EQ(frmAboutTextBox::VersionText(1, 0, 57), QStringLiteral("Version 1.0.57"));
    frmAboutTextBox about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About KVRControls"));
    EXPECT_EQ(Child<QLabel>(about, "lblTitle")->text(), QStringLiteral("KVRControls"));
    EXPECT_EQ(Child<QLabel>(about, "lblVersion")->text(), QStringLiteral("Version 1.0.57"));
    EXPECT_FALSE(Child<QLabel>(about, "picIcon")->pixmap().isNull());
}

TEST(frmAboutTextBox, ShowAboutOpensItModallyAndEnterOrEscCloseIt)
{
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        ucTextBox box;
        bool seen = false;
        // Has to be queued before ShowAbout, which returns only when the box is closed.
        QTimer::singleShot(50, kvrtest::caseScope(), [&seen, key] {
            auto* about = qobject_cast<frmAboutTextBox*>(QApplication::activeModalWidget());
            seen = about != nullptr;
            if (about)
                QTest::keyClick(about, key);
        });
        // Captures nothing, because it can still be pending when this round of the loop is over
        // and its variables are gone.
        QTimer::singleShot(2000, kvrtest::caseScope(), [] {
            if (QWidget* w = QApplication::activeModalWidget())
                w->close();   // never hang the test run
        });
        box.ShowAbout();
        EXPECT_TRUE(seen);
    }
}
