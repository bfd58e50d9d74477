/*
 * Lets the user drag a bar between two panes. The owner calls Place once the panes have their
 * geometry; after that the event filter moves the bar alone through Move, and Apply fits the panes
 * to it when the left button is released. The bar's own position is thus the only state of the
 * drag.
 */
#include "KVR/windowparts/cSplitBar.h"

#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cLocalMenus.h"
#include "platform/widgets/twips/Twips.h"

#include <QFrame>
#include <QMouseEvent>

cSplitBar::cSplitBar(QWidget* Host, QWidget* Left, QWidget* Right, IMainWindow* Main)
    : QObject(Host), m_Host(Host), m_Left(Left), m_Right(Right), m_Main(Main), m_Bar(new QFrame(Host))
{
    m_Bar->setObjectName(QStringLiteral("pcMove"));
    m_Bar->setCursor(Qt::SplitHCursor);
    m_Bar->setAutoFillBackground(true);
    m_Bar->installEventFilter(this);
}

// A left pane at 0, 200 wide, and a right pane at 204 give a bar at 200, 4 wide.
void cSplitBar::Place()
{
    m_Bar->move(m_Left->x() + m_Left->width(), m_Left->y());
    m_Bar->resize(m_Right->x() - m_Bar->x(), m_Left->height());
}

void cSplitBar::Move(int Left)
{
    // A position outside the limits is dropped, not clamped, so the bar stays at the last accepted
    // place. Both bounds are exclusive.
    if (Left > twips::toPixels(360) && Left < m_Host->width() - twips::toPixels(480))
        m_Bar->move(Left, m_Bar->y());
}

// With the bar at 300, 4 wide, in a host 800 wide and the left pane at 0, the left pane becomes
// 300 wide and the right one starts at 304 with 496.
void cSplitBar::Apply()
{
    m_Left->resize(m_Bar->x() - m_Left->x(), m_Left->height());
    m_Right->move(m_Bar->x() + m_Bar->width(), m_Right->y());
    // A window narrower than the bar's right edge leaves the right pane empty, not negative.
    m_Right->resize(std::max(0, m_Host->width() - m_Right->x()), m_Right->height());
}

bool cSplitBar::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    // The type must be checked before the cast below, which is valid for mouse events only.
    if (watched != m_Bar || (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease))
        return QObject::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (mouse->button() == Qt::LeftButton) {
            // The normal colour is kept in the bar's property while the bar is drawn dark for the
            // drag; the release reads it back.
            m_Bar->setProperty("Tag", m_Bar->palette().color(QPalette::Window));
            QPalette palette = m_Bar->palette();
            palette.setColor(QPalette::Window, palette.color(QPalette::ButtonText));
            m_Bar->setPalette(palette);
        }
        break;
    case QEvent::MouseMove:
        // The mouse position is relative to the bar, so the bar's x is added: a bar at 200 with
        // the pointer at 10 asks for 210. Any further button held stops the drag.
        if (mouse->buttons() == Qt::LeftButton)
            Move(m_Bar->x() + int(mouse->position().x()));
        break;
    case QEvent::MouseButtonRelease:
        if (mouse->button() == Qt::LeftButton) {
            QPalette palette = m_Bar->palette();
            palette.setColor(QPalette::Window, m_Bar->property("Tag").value<QColor>());
            m_Bar->setPalette(palette);
            Apply();
        } else if (mouse->button() == Qt::RightButton && m_Main) {
            m_Main->LocalMenus().ShowPopup(QStringLiteral("mnuLocalHlasovaniMove"));
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
