#pragma once
// The workspace's rule for its windows: while one is maximised, a window opened beside it opens
// maximised too. A window that places itself as it opens (its stored place, the whole work area)
// would otherwise stand at that place frameless, still marked maximised, until restored: such a
// place is taken as where it stands once restored, and it stays maximised, framed by the
// workspace.
#include <QObject>
#include <QPointer>
#include <QWidget>

class QMdiArea;
class QMdiSubWindow;

class cMaximisedChildren : public QObject {
    Q_OBJECT
public:
    explicit cMaximisedChildren(QMdiArea& Area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A maximised window not covering the work area.
    bool Misplaced(const QMdiSubWindow& Sub) const;
    void Maximise(QMdiSubWindow* Sub);

    QMdiArea& m_Area;
    QPointer<QWidget> m_Viewport;
    bool m_Placing = false;
};
