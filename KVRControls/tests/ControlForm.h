#pragma once
// A small window as the program's windows host the controls: the control under test, a plain
// field after it in the tab order, and a Storno button that does not make the field validate.
#include "platform/testsupport/TestHome.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

template <class Control>
struct ControlForm {
    QWidget window;
    Control* control;
    QLineEdit* next;
    QPushButton* storno;
    int afterUpdates = 0;
    int changes = 0;

    ControlForm()
    {
        auto* layout = new QVBoxLayout(&window);
        control = new Control(&window);
        next = new QLineEdit(&window);
        next->setObjectName(QStringLiteral("next"));
        storno = new QPushButton(QStringLiteral("Storno"), &window);
        storno->setProperty("CausesValidation", false);
        layout->addWidget(control);
        layout->addWidget(next);
        layout->addWidget(storno);
        QObject::connect(control, &Control::AfterUpdate, [this] { ++afterUpdates; });
        QObject::connect(control, &Control::Change, [this] { ++changes; });
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Clicks into the control as a user would and clears the counts.
    void enter()
    {
        control->setFocus(Qt::MouseFocusReason);
        afterUpdates = 0;
        changes = 0;
    }
    static QWidget* focused() { return QApplication::focusWidget(); }
    void type(const QString& text) { QTest::keyClicks(focused(), text); }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(focused(), key, modifiers);
    }
    void leaveTo(QWidget* target) { target->setFocus(Qt::MouseFocusReason); }
    // Leaves for the next field, which the control must let go without a word.
    void leaveQuietly()
    {
        leaveTo(next);
        EXPECT_EQ(focused(), next);
        EXPECT_TRUE(kvrtest::prompt().texts().isEmpty());
    }
    bool inControl() const { return focused() && control->isAncestorOf(focused()); }
};
