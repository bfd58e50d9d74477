#pragma once
// Pictures of windows for a visual check under Xvfb: shared by the picture tools.
#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QString>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>

namespace shots {

// Before the application: the program folder and the locale.
inline void SampleHome(const QTemporaryDir& home)
{
    qputenv("KVR_HOME", home.path().toUtf8());
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
}

// The output folder named by the first argument (made when missing), else the current one.
inline QString OutFolder(int argc, char** argv)
{
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(out);
    return out;
}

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
