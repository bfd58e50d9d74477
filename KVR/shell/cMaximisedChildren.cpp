#include "KVR/shell/cMaximisedChildren.h"

#include <QChildEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>

cMaximisedChildren::cMaximisedChildren(QMdiArea& Area) : QObject(&Area), m_Area(Area), m_Viewport(Area.viewport())
{
    m_Viewport->installEventFilter(this);
}

bool cMaximisedChildren::eventFilter(QObject* watched, QEvent* event)
{
    // The viewport is compared as a pointer held: while the workspace is being destroyed its own
    // members may no longer be called.
    if (!m_Viewport)
        return false;
    if (watched == m_Viewport) {
        // Polished, the window is whole (when added, it is still being made).
        if (event->type() == QEvent::ChildPolished)
            if (auto* sub = qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(event)->child()))
                sub->installEventFilter(this);
        return false;
    }
    // A card is placed and sized before it shows, while hidden: its first showing is caught too.
    if (event->type() != QEvent::Move && event->type() != QEvent::Resize && event->type() != QEvent::Show)
        return false;
    auto* sub = qobject_cast<QMdiSubWindow*>(watched);
    if (!sub || m_Placing || !Misplaced(*sub))
        return false;
    // Once the window's own placing is over.
    QTimer::singleShot(0, this, [this, held = QPointer<QMdiSubWindow>(sub)] {
        if (held && Misplaced(*held))
            Maximise(held);
    });
    return false;
}

bool cMaximisedChildren::Misplaced(const QMdiSubWindow& Sub) const
{
    return m_Viewport && Sub.isMaximized() && Sub.isVisible() && Sub.mdiArea() == &m_Area && Sub.geometry() != m_Viewport->rect();
}

void cMaximisedChildren::Maximise(QMdiSubWindow* Sub)
{
    const QScopedValueRollback<bool> placing(m_Placing, true);
    const QRect normal = Sub->geometry();
    Sub->showNormal();
    Sub->setGeometry(normal);
    Sub->showMaximized();
}
