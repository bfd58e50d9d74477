/*
 * Counts of living program-wide instances and of living pauses decide in Apply whether the one
 * override cursor is set, so those instances may end in any order. The window form leaves the
 * counts alone and gives the window back what it saved.
 */
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QApplication>
#include <QWidget>

int cBusyCursor::s_Busy = 0;
int cBusyCursor::s_Paused = 0;
bool cBusyCursor::s_Shown = false;

cBusyCursor::cBusyCursor() : m_Program(true)
{
    ++s_Busy;
    Apply();
}

cBusyCursor::cBusyCursor(QWidget* Window) : m_Program(false), m_Window(Window)
{
    if (!m_Window)
        return;
    // Read before setCursor, which sets this attribute itself; afterwards an inherited cursor
    // would look like the window's own.
    m_WindowHadCursor = m_Window->testAttribute(Qt::WA_SetCursor);
    m_WindowCursor = m_Window->cursor();
    m_Window->setCursor(Qt::WaitCursor);
}

cBusyCursor::~cBusyCursor()
{
    if (m_Program) {
        --s_Busy;
        Apply();
        return;
    }
    if (!m_Window)
        return;
    if (m_WindowHadCursor)
        m_Window->setCursor(m_WindowCursor);
    else
        m_Window->unsetCursor();
}

void cBusyCursor::Apply()
{
    const bool wanted = s_Busy > 0 && s_Paused == 0;
    if (wanted == s_Shown)
        return;
    s_Shown = wanted;
    // One kept past the application's end has nothing left to take back.
    if (!qApp)
        return;
    if (wanted)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

cBusyCursor::Paused::Paused()
{
    ++s_Paused;
    Apply();
}

cBusyCursor::Paused::~Paused()
{
    --s_Paused;
    Apply();
}
