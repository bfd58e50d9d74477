/*
 * Keeps a document window placed by a rule until the user first acts. Keep creates a helper owned
 * by the window, which applies the rule at once and on each resize of the area, then removes
 * itself.
 */
#include "KVR/windowparts/cStartPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

cStartPlacement::cStartPlacement(QMdiSubWindow& Sub, QMdiArea& Area, Rule Place)
    : QObject(&Sub), m_Sub(Sub), m_Area(Area), m_Place(std::move(Place))
{
    m_Area.viewport()->installEventFilter(this);
    // The application-wide filter sees a key or mouse press in any widget, not just in this
    // window.
    qApp->installEventFilter(this);
}

void cStartPlacement::Keep(QMdiSubWindow& Sub, QMdiArea& Area, Rule Place)
{
    (new cStartPlacement(Sub, Area, std::move(Place)))->Apply();
    Sub.raise();
    Area.setActiveSubWindow(&Sub);
    if (QWidget* main = Area.window()) {
        main->raise();
        main->activateWindow();
    }
}

void cStartPlacement::Apply()
{
    // A maximised or minimised window keeps its state.
    if (!m_Sub.isMaximized() && !m_Sub.isMinimized())
        m_Sub.setGeometry(m_Place(m_Area.viewport()->rect()));
}

bool cStartPlacement::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize:
        if (watched == m_Area.viewport())
            Apply();
        break;
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
        // The clerk has taken over: the window stays where it is.
        qApp->removeEventFilter(this);
        m_Area.viewport()->removeEventFilter(this);
        // Deferred, because the object is still inside its own event filter.
        deleteLater();
        break;
    default: break;
    }
    return false;
}
