/*
 * Drives the report window and its text properties dialog through simulated clicks and key
 * presses, then reads the outcome back from the text document, the saved files or the host's call
 * list. Each test builds its own window or dialog, so text and formatting do not carry over. The
 * print dialog hook is static and does outlive a window. Positions in the assertions count
 * characters, a paragraph break being one, so changing a sample text means recounting them.
 */
#include "KVR/reports/ReportWindowHost.h"
#include "KVR/reports/frmRTFReport.h"
#include "KVR/reports/frmRTFReportDlg.h"
#include "platform/core/rtf/RtfReader.h"
#include "platform/testsupport/TestHome.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Selects from `from` up to, not including, `to`: the second move keeps the anchor the first one
// set. textCursor() hands out a copy, so nothing is selected until setTextCursor.
void select(frmRTFReport& w, int from, int to)
{
    QTextCursor c = w.rtfTextBox()->textCursor();
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    w.rtfTextBox()->setTextCursor(c);
}

// A cursor reports the format of the character before it, so position 2 tells about the second
// character. Using a separate cursor leaves the window's own selection alone.
QTextCharFormat formatAt(frmRTFReport& w, int position)
{
    QTextCursor c(w.rtfTextBox()->document());
    c.setPosition(position);
    return c.charFormat();
}

void pressButton(frmRTFReport& w, const char* key)
{
    QTest::mouseClick(w.button(QString::fromLatin1(key)), Qt::LeftButton);
}

// Runs `act` on the text properties dialog once it is open, then confirms it.
void onDialog(const std::function<void(frmRTFReportDlg&)>& act)
{
    // Call this before the click that opens the dialog: a modal dialog holds up that click until
    // it closes, and the zero timer fires inside its event loop. `act` is captured by copy because
    // it runs after this function has returned. A failed ASSERT leaves only the callback, and
    // cmdOK is then not pressed.
    QTimer::singleShot(0, kvrtest::caseScope(), [act]() {
        auto* d = qobject_cast<frmRTFReportDlg*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        act(*d);
        QTest::mouseClick(d->findChild<QWidget*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    });
}

// Keeps the calls in order as text, for example "PRINT-" for a disabled button, so one list
// comparison checks both what was called and when.
class Host : public ReportWindowHost {
public:
    void SetToolBar(const QString& key, bool enabled) override { calls << key + (enabled ? "+" : "-"); }
    void RemoveFormInstance(const QString& key) override { calls << "remove " + key; }
    QStringList calls;
};

} // namespace

TEST(RtfReportWindow, AddTextAppendsWithTheDefaultFontAndKeepsEarlierText)
{
    frmRTFReport w;
    auto font = std::make_shared<cRTFReportFont>();
    font->Size = 9;
    w.setDefaultFont(font);
    w.AddText(QStringLiteral("Soupis nájemníků\r\nNovák Jan"), nullptr, false);
    cRTFReportFont heading;
    heading.Bold = true;
    heading.Alignment = 2;
    heading.Name = QStringLiteral("Liberation Sans");
    w.AddText(QStringLiteral("Konec"), &heading, true);
    w.AddText(QString(), nullptr, true);
    // The CR LF pair becomes one paragraph break. A text added with true starts on a new line, so
    // even the empty one adds the final break.
    EXPECT_EQ(w.rtfTextBox()->toPlainText(), QStringLiteral("Soupis nájemníků\nNovák Jan\nKonec\n"));
    EXPECT_EQ(formatAt(w, 3).fontPointSize(), 9);
    EXPECT_EQ(formatAt(w, 3).fontFamilies().toStringList().value(0), QStringLiteral("Courier New CE"));
    EXPECT_NE(formatAt(w, 3).fontWeight(), QFont::Bold);
    // 16 characters, a break, 9 characters and a break put "Konec" at 27 to 32, so position 30
    // reads its third letter.
    EXPECT_EQ(formatAt(w, 30).fontWeight(), QFont::Bold);
    EXPECT_TRUE(w.rtfTextBox()->document()->findBlockByNumber(2).blockFormat().alignment() & Qt::AlignHCenter);
    EXPECT_FALSE(w.rtfTextBox()->document()->findBlockByNumber(1).blockFormat().alignment() & Qt::AlignHCenter);
    EXPECT_EQ(w.rtfTextBox()->textCursor().position(), 33);   // at the start of the last text
}

TEST(RtfReportWindow, BoldButtonShowsMixedAndMakesTheWholeSelectionBold)
{
    frmRTFReport w;
    w.show();
    w.AddText(QStringLiteral("tučné a obyčejné"), nullptr, false);
    select(w, 0, 5);
    pressButton(w, "FONTBOLD");
    EXPECT_TRUE(w.button(QStringLiteral("FONTBOLD"))->isChecked());
    select(w, 0, 16);
    // Five of the 16 characters are bold, so the next press has to set bold on all of them, not
    // clear it.
    EXPECT_TRUE(w.isMixed(QStringLiteral("FONTBOLD")));
    pressButton(w, "FONTBOLD");
    EXPECT_EQ(formatAt(w, 12).fontWeight(), QFont::Bold);
    select(w, 0, 16);
    EXPECT_TRUE(w.button(QStringLiteral("FONTBOLD"))->isChecked());
    EXPECT_FALSE(w.isMixed(QStringLiteral("FONTBOLD")));
    // Ctrl+U in the text box underlines; the size box empties on mixed sizes.
    QTest::keyClick(w.rtfTextBox(), Qt::Key_U, Qt::ControlModifier);
    EXPECT_TRUE(formatAt(w, 12).fontUnderline());
    select(w, 0, 3);
    w.cboFontSize()->setCurrentIndex(w.cboFontSize()->findText(QStringLiteral("20")));
    // setCurrentIndex alone emits no activated, the signal Qt sends for a user's choice, so the
    // test sends it.
    emit w.cboFontSize()->activated(w.cboFontSize()->currentIndex());
    select(w, 0, 16);
    EXPECT_EQ(w.cboFontSize()->currentText(), QString());
    pressButton(w, "ALIGNRIGHT");
    EXPECT_TRUE(w.button(QStringLiteral("ALIGNRIGHT"))->isChecked());
    EXPECT_FALSE(w.button(QStringLiteral("ALIGNLEFT"))->isChecked());
}

TEST(RtfReportWindow, SuperscriptShrinksABaselineSelection)
{
    frmRTFReport w;
    w.show();
    cRTFReportFont big;
    big.Size = 12;
    w.AddText(QStringLiteral("m2 plochy"), &big, false);
    select(w, 1, 2);
    onDialog([](frmRTFReportDlg& d) { QTest::mouseClick(d.check(QStringLiteral("chkSuperscript")), Qt::LeftButton); });
    pressButton(w, "PROPERTY");
    EXPECT_EQ(formatAt(w, 2).intProperty(QTextFormat::UserProperty + 1), 120);
    // The character was on the baseline, so it shrinks from 12 to 8 points; the second pass starts
    // from a raised one and must not shrink it again.
    EXPECT_EQ(formatAt(w, 2).fontPointSize(), 8);
    // Switching a raised selection to subscript keeps its size.
    select(w, 1, 2);
    onDialog([](frmRTFReportDlg& d) { QTest::mouseClick(d.check(QStringLiteral("chkSubscript")), Qt::LeftButton); });
    pressButton(w, "PROPERTY");
    EXPECT_EQ(formatAt(w, 2).intProperty(QTextFormat::UserProperty + 1), -80);
    EXPECT_EQ(formatAt(w, 2).fontPointSize(), 8);
}

TEST(RtfReportWindow, SavesRtfOrPlainTextByTheExtension)
{
    frmRTFReport w;
    w.AddText(QStringLiteral("Příliš žluťoučký kůň"), nullptr, false);
    select(w, 0, 6);
    pressButton(w, "FONTBOLD");
    kvrtest::prompt().file(kvrtest::path(QStringLiteral("sestava")));   // no extension: RTF
    kvrtest::prompt().file(kvrtest::path(QStringLiteral("sestava.txt")));
    // The two saves take the queued names in order: the first becomes sestava.rtf, the second
    // writes sestava.txt without formatting.
    w.SaveReport();
    w.SaveReport();
    QFile rtfFile(kvrtest::path(QStringLiteral("sestava.rtf")));
    ASSERT_TRUE(rtfFile.open(QIODevice::ReadOnly));
    rtf::RtfDocument doc;
    ASSERT_TRUE(rtf::RtfReader::read(rtfFile.readAll(), &doc));
    EXPECT_EQ(doc.plainText(), QStringLiteral("Příliš žluťoučký kůň"));
    EXPECT_TRUE(doc.paragraphs[0].runs[0].bold);
    EXPECT_EQ(doc.paragraphs[0].runs[0].font, QStringLiteral("Courier New CE"));
    QFile text(kvrtest::path(QStringLiteral("sestava.txt")));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(text.readAll()), QStringLiteral("Příliš žluťoučký kůň"));
}

TEST(RtfReportWindow, PrintsTheSelectionWhenOneIsMade)
{
    frmRTFReport w;
    w.AddText(QStringLiteral("první řádek\ndruhý řádek"), nullptr, false);
    select(w, 0, 5);
    bool presetSelection = false;
    frmRTFReport::setPrintDialog([&](QPrinter& printer, bool selection, QWidget*) {
        presetSelection = selection;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(kvrtest::path(QStringLiteral("tisk.pdf")));
        printer.setPrintRange(QPrinter::Selection);
        return true;
    });
    QTest::keyClick(w.rtfTextBox(), Qt::Key_P, Qt::ControlModifier);
    // The hook is static and its lambda refers to locals of this test, so it has to go before they
    // do.
    frmRTFReport::setPrintDialog(nullptr);
    EXPECT_TRUE(presetSelection);
    EXPECT_TRUE(QFile::exists(kvrtest::path(QStringLiteral("tisk.pdf"))));
}

TEST(RtfReportWindow, ClosingRemovesItsKeyAndDisablesPrint)
{
    Host host;
    auto* w = new frmRTFReport;
    w->setHost(&host);
    w->setMultiFormID(QStringLiteral("Report_PasportStrom"));
    w->close();
    // The comparison is exact: the key goes first, then PRINT is disabled, and nothing else
    // reaches the host.
    EXPECT_EQ(host.calls, (QStringList{"remove Report_PasportStrom", "PRINT-"}));
    delete w;
}

TEST(RtfTextPropertiesDialog, UndecidedValuesAndIndentBoxes)
{
    frmRTFReportDlg d;
    d.setTextBold(QVariant());
    d.setTextCharOffset(QVariant());
    d.setHangingIndent(0);
    d.setIndent(0);
    d.setRightIndent(2.5);
    d.show();
    d.activateWindow();
    // Focus changes reach the boxes as events only while the window is active, and the cases below
    // rely on leaving a box.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    EXPECT_EQ(d.check(QStringLiteral("chkBold"))->checkState(), Qt::PartiallyChecked);
    EXPECT_FALSE(d.TextBold().isValid());
    EXPECT_FALSE(d.TextCharOffset().isValid());
    QTest::mouseClick(d.check(QStringLiteral("chkSuperscript")), Qt::LeftButton);
    EXPECT_EQ(d.TextCharOffset(), QVariant(100));
    EXPECT_EQ(d.check(QStringLiteral("chkSubscript"))->checkState(), Qt::Unchecked);
    QTest::mouseClick(d.check(QStringLiteral("chkSubscript")), Qt::LeftButton);
    EXPECT_EQ(d.TextCharOffset(), QVariant(-80));
    EXPECT_EQ(d.check(QStringLiteral("chkSuperscript"))->checkState(), Qt::Unchecked);
    EXPECT_EQ(d.indentBox(QStringLiteral("txtRightIndent"))->text(), QStringLiteral("2,5 cm"));

    // Comma and point both work as the decimal sign. Halves go to the even tenth: 1,25 is 12,5
    // tenths and gives 12, 1.35 is 13,5 and gives 14. Text without a number and negative values
    // give 0; a stray leading letter is dropped.
    const struct {
        const char* box;
        const char* typed;
        const char* shown;
        int tenths;
    } cases[] = {
        {"txtLeftIndent", "1,25", "1,2 cm", 12}, {"txtLeftIndent", "1.35", "1,4 cm", 14},
        {"txtLeftIndent", "3", "3,0 cm", 30},    {"txtLeftIndent", "abc", "0,0 cm", 0},
        {"txtHangingIndent", "-2", "0,0 cm", 0}, {"txtHangingIndent", "x1,5", "1,5 cm", 15},
    };
    for (const auto& c : cases) {
        QLineEdit* box = d.indentBox(QString::fromLatin1(c.box));
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        d.check(QStringLiteral("chkBold"))->setFocus();   // leaving the box
        EXPECT_EQ(box->text(), QString::fromUtf8(c.shown)) << c.box << ' ' << c.typed;
        const QString upDown = QStringLiteral("upd") + QString::fromLatin1(c.box).mid(3);
        EXPECT_EQ(d.upDown(upDown)->value(), c.tenths) << c.typed;
    }
    EXPECT_EQ(d.upDown(QStringLiteral("updLeftIndent"))->maximum(), 30);
    // An emptied box at 0 reads undecided.
    QLineEdit* left = d.indentBox(QStringLiteral("txtLeftIndent"));
    left->clear();
    d.check(QStringLiteral("chkBold"))->setFocus();
    // The last left indent case, "abc", left 0 behind; the hanging indent keeps 1,5 from its own
    // last case.
    EXPECT_FALSE(d.Indent().isValid());
    EXPECT_EQ(d.HangingIndent(), QVariant(1.5));
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_EQ(d.CloseStyle(), 2);
}
