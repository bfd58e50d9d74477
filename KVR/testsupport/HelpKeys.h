#pragma once
// F1 as the clerk presses it, and the page the program's own help window then shows.
#include "KVR/shell/frmNapoveda.h"

#include <QKeySequence>
#include <QShortcut>
#include <QString>
#include <QTest>
#include <QWidget>

namespace kvrtest {

// F1 in the widget that has the focus in the window, else in the window itself.
inline void pressF1(QWidget* window)
{
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, Qt::Key_F1);
}

// The page the help window shows.
inline QString shownHelpPage()
{
    frmNapoveda* help = frmNapoveda::Okno();
    return help && help->isVisible() ? help->Stranka() : QStringLiteral("(no help window)");
}

// Closes the help window, so that the next F1 has to open it afresh.
inline void closeHelp()
{
    if (frmNapoveda* help = frmNapoveda::Okno())
        delete help;
}

// The shortcuts on F1 a window set up of its own: the main window's path alone answers F1.
inline int ownF1Shortcuts(const QWidget* window)
{
    int count = 0;
    for (const QShortcut* shortcut : window->findChildren<QShortcut*>())
        count += shortcut->key() == QKeySequence(Qt::Key_F1) ? 1 : 0;
    return count;
}

} // namespace kvrtest
