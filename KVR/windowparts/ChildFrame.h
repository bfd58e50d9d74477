#pragma once
// Child windows laid out by hand have no size hint of their own: their frame in the main
// window's work area takes the window's design size. Some stand at the top left corner every
// time they open.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

inline void PlaceFrame(QWidget* Window, const QSize& Size, bool TopLeft)
{
    auto* frame = qobject_cast<QMdiSubWindow*>(Window->parentWidget());
    if (!frame)
        return;
    if (Size.isValid())
        frame->resize(frame->size() - Window->size() + Size);
    if (TopLeft)
        frame->move(0, 0);
}

// A list window that takes the main window's whole work area, from its top left corner.
inline void FillWorkArea(QWidget* Window)
{
    auto* frame = qobject_cast<QMdiSubWindow*>(Window->parentWidget());
    if (!frame)
        return;
    frame->move(0, 0);
    if (frame->mdiArea())
        frame->resize(frame->mdiArea()->viewport()->size());
}
