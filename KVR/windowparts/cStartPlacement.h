#pragma once
// A window the program opens by itself at start-up (the deadlines, the due inspections), placed
// against the main window's document area by a rule and brought forward. The area takes its
// size only after such a window opened when the main window comes up maximised, so the window is
// placed again as the area grows, until the clerk first presses a key or a mouse button.
#include <QObject>
#include <QRect>
#include <functional>

class QMdiArea;
class QMdiSubWindow;

class cStartPlacement : public QObject {
    Q_OBJECT
public:
    // Area's viewport rectangle to the window's place.
    using Rule = std::function<QRect(const QRect& Area)>;
    static void Keep(QMdiSubWindow& Sub, QMdiArea& Area, Rule Place);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    cStartPlacement(QMdiSubWindow& Sub, QMdiArea& Area, Rule Place);
    void Apply();

    QMdiSubWindow& m_Sub;
    QMdiArea& m_Area;
    Rule m_Place;
};
