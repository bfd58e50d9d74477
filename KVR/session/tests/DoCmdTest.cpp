/*
 * Checks the DoCmd input helpers and the key handling that cFieldKeys::Install puts on a field.
 * Some tests call a helper directly; others send QTest key events to a shown form, so the
 * installed handling, Qt's focus chain and the widget run together. A key code goes to the helper
 * in a variable, which the test reads back to see whether the key was kept. The form tests add
 * their fields, install the handling, show the form and then set the focus, in that order.
 */
#include "KVR/helpers/DoCmd.h"
#include "KVR/session/cFieldKeys.h"

#include "platform/core/vb/DateFormat.h"
#include "platform/testsupport/TestHome.h"
#include "platform/widgets/keys/KeyCodes.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QHeaderView>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A shown, active form with the given fields in tab order.
class FieldForm : public ::testing::Test {
protected:
    // The form owns the widget. Qt chains the focus in the order widgets are constructed, so the
    // order of the add calls is the order in which Enter is expected to move.
    template <class W>
    W* add()
    {
        auto* widget = new W(&form);
        layout->addWidget(widget);
        return widget;
    }

    void show()
    {
        form.show();
        QApplication::setActiveWindow(&form);
        // The focus checks need an active window, as hasFocus stays false in an inactive one. A
        // failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    QWidget form;
    // Declared after the form because its initializer takes the form's address; the form deletes
    // it.
    QVBoxLayout* layout = new QVBoxLayout(&form);
};

} // namespace

TEST(DoCmd, KeyPressFilterTable)
{
    for (int ch = 32; ch < 127; ++ch) {
        int text = ch;
        // The filter answers through its argument: an accepted key keeps its code, a refused one
        // becomes 0. Text mode accepts the whole range tried here, 32 to 126.
        DoCmd::KeyPressFilter(text, false);
        EXPECT_EQ(text, ch);
        int numeric = ch;
        DoCmd::KeyPressFilter(numeric, true);
        const bool passes = (ch >= '0' && ch <= '9') || ch == '.' || ch == ',' || ch == '-';
        // For example '5' stays 53, while 'a' goes from 97 to 0.
        EXPECT_EQ(numeric, passes ? ch : 0) << char(ch);
    }
    // Backspace lies below the printable range and has to pass in numeric mode too, or a typed
    // digit could not be taken back.
    int back = kvrkeys::Back;
    DoCmd::KeyPressFilter(back, true);
    EXPECT_EQ(back, kvrkeys::Back);
    int letter = 0x10D;   // č
    DoCmd::KeyPressFilter(letter, true);
    EXPECT_EQ(letter, 0);
}

TEST_F(FieldForm, EnterMovesOnAndNumericFieldsTakeNumericKeys)
{
    auto* text = add<QLineEdit>();
    auto* number = add<QLineEdit>();
    auto* last = add<QLineEdit>();
    cFieldKeys::Install(text, cFieldKeys::Mode::Text);
    cFieldKeys::Install(number, cFieldKeys::Mode::Numeric);
    show();
    text->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(text, QStringLiteral("Nova 5"));
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(text->text(), QStringLiteral("Nova 5"));
    ASSERT_TRUE(number->hasFocus());
    // Keys are filtered one by one, so a, the blank, +, / and x drop out and "-12,5." stays. The
    // filter looks at single characters, not at whether the whole text is a number.
    QTest::keyClicks(number, QStringLiteral("-1a 2,5.+/x"));
    EXPECT_EQ(number->text(), QStringLiteral("-12,5."));
    QTest::keyClick(number, Qt::Key_Backspace);
    EXPECT_EQ(number->text(), QStringLiteral("-12,5"));
    // Key_Enter is the key of the numeric pad, Key_Return the main one; both move the focus and
    // leave the text as typed.
    QTest::keyClick(number, Qt::Key_Enter);
    EXPECT_TRUE(last->hasFocus());
    EXPECT_EQ(number->text(), QStringLiteral("-12,5"));

    // Coming back selects the whole text; an empty field keeps its caret.
    number->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(number->selectedText(), QStringLiteral("-12,5"));
    last->setFocus(Qt::OtherFocusReason);
    DoCmd::SelectAllText(last);
    EXPECT_FALSE(last->hasSelectedText());
}

TEST_F(FieldForm, DateShortcuts)
{
    auto* date = add<QLineEdit>();
    auto* masked = add<QLineEdit>();
    masked->setInputMask(QStringLiteral("99.99.9999"));
    cFieldKeys::Install(date, cFieldKeys::Mode::Date);
    cFieldKeys::Install(masked, cFieldKeys::Mode::Date);
    show();
    date->setFocus(Qt::OtherFocusReason);

    date->setText(QStringLiteral("31.12.2026"));
    // One day after 31.12.2026 crosses the month and the year. A plain box gets the date without
    // leading zeros, selected as a whole.
    QTest::keyClick(date, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(date->text(), QStringLiteral("1.1.2027"));
    EXPECT_EQ(date->selectedText(), QStringLiteral("1.1.2027"));
    QTest::keyClick(date, Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(date->text(), QStringLiteral("31.12.2026"));

    int code = kvrkeys::Add;
    int shift = 0;   // without Ctrl nothing happens
    DoCmd::DateKeyHandler(date, code, shift);
    EXPECT_EQ(date->text(), QStringLiteral("31.12.2026"));
    // A text that is no date stays as it is, and the key code comes back unchanged.
    date->setText(QStringLiteral("pátek"));
    shift = kvrkeys::CtrlMask;
    DoCmd::DateKeyHandler(date, code, shift);
    EXPECT_EQ(date->text(), QStringLiteral("pátek"));
    EXPECT_EQ(code, kvrkeys::Add);

    const QString today = vb::DateFormat::shortDate(QDate::currentDate());
    date->setText(QStringLiteral("1.1.2000"));
    QTest::keyClick(date, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(date->text(), today);
    EXPECT_EQ(date->selectedText(), today);

    // A masked box takes the date in its own form; a partly typed date is left alone.
    masked->setFocus(Qt::OtherFocusReason);
    masked->setText(QStringLiteral("05.03.2024"));
    QTest::keyClick(masked, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    // The mask wants two digits for day and month, so the next day is written 06.03.2024, not
    // 6.3.2024 as a plain box would show it.
    EXPECT_EQ(masked->text(), QStringLiteral("06.03.2024"));
    masked->setText(QStringLiteral("31.12.20"));
    QTest::keyClick(masked, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(masked->text(), QStringLiteral("31.12.20"));
}

TEST_F(FieldForm, ComboCompletesWhileTyping)
{
    auto* combo = add<QComboBox>();
    auto* next = add<QLineEdit>();
    combo->setEditable(true);
    combo->addItems({QStringLiteral("Praha"), QStringLiteral("Plzeň"), QStringLiteral("Brno")});
    // Adding items to an empty combo makes the first one current and shows its text; clearing it
    // lets the typing start from nothing.
    combo->setEditText(QString());
    cFieldKeys::Install(combo, cFieldKeys::Mode::Combo);
    show();
    combo->setFocus(Qt::OtherFocusReason);
    // The first match in list order wins, so P gives Praha and not Plzeň. The completed part is
    // selected and the next key replaces it: P and then L leave "Pl", which only Plzeň begins
    // with.
    QTest::keyClick(combo->lineEdit(), Qt::Key_P);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Praha"));
    EXPECT_EQ(combo->lineEdit()->selectedText(), QStringLiteral("raha"));
    QTest::keyClick(combo->lineEdit(), Qt::Key_L);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Plzeň"));
    EXPECT_EQ(combo->lineEdit()->selectedText(), QStringLiteral("zeň"));
    QTest::keyClick(combo->lineEdit(), Qt::Key_X);   // starts no item: typed as it is
    EXPECT_EQ(combo->currentText(), QStringLiteral("Plx"));
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(next->hasFocus());

    // The search takes a beginning in either letter case; a miss leaves the current item where it
    // was.
    EXPECT_TRUE(DoCmd::ComboFindString(combo, QStringLiteral("br"), false));
    EXPECT_EQ(combo->currentIndex(), 2);
    EXPECT_FALSE(DoCmd::ComboFindString(combo, QStringLiteral("Ostrava"), true));
    EXPECT_EQ(combo->currentIndex(), 2);
}

TEST(DoCmd, ListViewSortFlipsOnEveryClick)
{
    QStandardItemModel model;
    for (const char* name : {"b", "c", "a"})
        model.appendRow({new QStandardItem(QString::fromUtf8(name)), new QStandardItem(QString::fromUtf8(name))});
    QTreeView view;
    view.setModel(&model);
    const auto first = [&view]() { return view.model()->index(0, 0).data().toString(); };
    // Columns count from 1 in this call and from 0 in the header, so 1 marks section 0.
    DoCmd::ListViewSort(&view, 1);
    EXPECT_EQ(view.header()->sortIndicatorSection(), 0);
    // The direction of the first sort is left open. The test asks only that the next call turns it
    // round, which swaps "a" and "c" at the top.
    const QString afterFirst = first();
    DoCmd::ListViewSort(&view, 1);
    EXPECT_NE(first(), afterFirst);
    const Qt::SortOrder order = view.header()->sortIndicatorOrder();
    DoCmd::ListViewSort(&view, 2);   // another column flips as well
    EXPECT_EQ(view.header()->sortIndicatorSection(), 1);
    EXPECT_NE(view.header()->sortIndicatorOrder(), order);
}
