#pragma once
// The splitter bar between a left and a right pane of a child window, dragged with the left
// button: it moves only between 360 twips from the left and 480 twips from the right edge, the
// panes follow at the release, and a release of the right button shows "Hlasování - posun".
#include <QObject>

class QFrame;
class QWidget;
class IMainWindow;

class cSplitBar : public QObject {
    Q_OBJECT
public:
    // The bar ("pcMove") is made on Host, between the two panes.
    cSplitBar(QWidget* Host, QWidget* Left, QWidget* Right, IMainWindow* Main);

    QFrame* Bar() const { return m_Bar; }
    // The bar fills the gap between the panes, at their top and height.
    void Place();
    // A drag to a left edge (pixels); refused outside the limits.
    void Move(int Left);
    // The panes take the bar's place: the left pane ends at it, the right begins after it.
    void Apply();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_Host;
    QWidget* m_Left;
    QWidget* m_Right;
    IMainWindow* m_Main;
    QFrame* m_Bar;
};
