#pragma once
// Child windows that stand at the top left corner of the main window's work area every time
// they open: their frame is moved there once shown.
#include <QMdiSubWindow>
#include <QWidget>

inline void MoveFrameToTopLeft(QWidget* Window)
{
    if (auto* frame = qobject_cast<QMdiSubWindow*>(Window->parentWidget()))
        frame->move(0, 0);
}
