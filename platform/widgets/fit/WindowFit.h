#pragma once
// Keeps the program's windows readable wherever they come from: a grid's columns are fitted to
// their captions and values as its rows come, and a window that is shown is placed inside the
// available screen (a child window inside the main window's document area), made no larger than
// that room and never smaller than a usable size. One filter watches the whole application.
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

class QAbstractItemView;
class QWidget;

class QResizeEvent;

namespace fit {

class WindowFit : public QObject {
    Q_OBJECT
public:
    // Below this a window shows little more than its title bar.
    static constexpr QSize UsableMinimum{200, 150};

    // Starts watching the application's windows; once is enough.
    static void Install();
    // Stops watching them (a test case that installed it leaves the next one as the program found it).
    static void Remove();
    // The area the window must keep inside: the screen's available area or the document area.
    static QRect Room(const QWidget& window);
    // Moves the window inside its room; a window larger than the room is made as large as it.
    static void Place(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit WindowFit(QObject* parent) : QObject(parent) { }
    void watch(QAbstractItemView& view);
    static void fitLater(QAbstractItemView& view);
    static void widenLastLater(const QPointer<QWidget>& view);
    static void refitNarrowed(QWidget& viewport, const QResizeEvent& resize);
};

} // namespace fit
