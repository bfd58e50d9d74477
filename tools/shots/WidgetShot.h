#pragma once
// Pictures of windows for a visual check under Xvfb: shared by the picture tools.
#include <QApplication>
#include <QString>
#include <QThread>
#include <QWidget>

namespace shots {

// Lets pending paints and layouts run.
inline void settle()
{
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QThread::msleep(5);
    }
}

// Shows the window in front, saves its picture to `file` (PNG); the window stays shown.
inline void save(QWidget& w, const QString& file)
{
    w.show();
    w.raise();
    w.activateWindow();
    settle();
    w.grab().save(file);
}

} // namespace shots
