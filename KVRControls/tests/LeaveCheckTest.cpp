/*
 * Drives LeaveCheck through a real form and counts what its callbacks and signals report. The
 * cases move the focus by click, Tab or setFocus, then read QApplication::focusWidget() beside the
 * counters, so a check run twice or a lost click shows as a wrong number. The window must be
 * active first, because Qt names a focus widget only while one of its windows is.
 */
#include "KVRControls/controls/LeaveCheck.h"
#include "platform/testsupport/TestHome.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// window has to stay the first member: the controls below are created as its children, and its
// destructor deletes them.
struct LeaveCheckForm {
    QWidget window;
    QLineEdit* field = new QLineEdit(&window);
    QPushButton* button = new QPushButton(QStringLiteral("OK"), &window);
    QPushButton* storno = new QPushButton(QStringLiteral("Storno"), &window);
    bool accept = false;
    int checks = 0;
    int refusals = 0;
    int entries = 0;
    int clicks = 0;

    LeaveCheckForm()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(button);
        layout->addWidget(storno);
        // Marks the button as one that may take the focus without the check being run.
        storno->setProperty("CausesValidation", false);
        auto* check = LeaveCheck::Attach(field, [this] { ++checks; return accept; }, [this] { ++refusals; });
        QObject::connect(check, &LeaveCheck::Entered, [this] { ++entries; });
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        // This already counts as an entry, so entries is 1 before a case has done anything.
        field->setFocus(Qt::TabFocusReason);
    }
};

} // namespace

TEST(LeaveCheckTest, RefusedCheckKeepsTheFocusAndSwallowsTheClick)
{
    LeaveCheckForm form;
    QTest::mouseClick(form.button, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), form.field);
    EXPECT_EQ(form.clicks, 0);
    EXPECT_EQ(form.checks, 1);
    EXPECT_EQ(form.refusals, 1);
    EXPECT_EQ(form.entries, 1);   // the way back is no new entry

    // The next click, once the field is right, goes through.
    form.accept = true;
    QTest::mouseClick(form.button, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), form.button);
    EXPECT_EQ(form.clicks, 1);
    EXPECT_EQ(form.checks, 2);
}

TEST(LeaveCheckTest, TabIsRefusedWithoutEatingALaterClick)
{
    LeaveCheckForm form;
    QTest::keyClick(form.field, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.field);
    EXPECT_EQ(form.refusals, 1);
    form.accept = true;
    // If the refused Tab left a click waiting to be swallowed, this one would vanish and clicks
    // would stay 0.
    QTest::mouseClick(form.button, Qt::LeftButton);
    EXPECT_EQ(form.clicks, 1);
}

TEST(LeaveCheckTest, ControlsThatDoNotValidateAndOtherWindowsCheckNothing)
{
    LeaveCheckForm form;
    form.storno->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(form.checks, 0);
    EXPECT_EQ(QApplication::focusWidget(), form.storno);
    form.field->setFocus(Qt::MouseFocusReason);
    // One entry comes from the constructor, the other from the return from storno.
    EXPECT_EQ(form.entries, 2);
    QLineEdit other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(form.checks, 0);
}

TEST(LeaveCheckTest, EditableComboChecksOnceWhenLeft)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* combo = new QComboBox(&window);
    combo->setEditable(true);
    auto* next = new QLineEdit(&window);
    layout->addWidget(combo);
    layout->addWidget(next);
    int checks = 0;
    LeaveCheck::Attach(combo, [&] { ++checks; return false; });
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    combo->setFocus(Qt::TabFocusReason);
    next->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(checks, 1);
    // An editable combo has a line edit inside it, so either of the two may hold the focus.
    EXPECT_TRUE(combo->hasFocus() || combo->isAncestorOf(QApplication::focusWidget()));
}
