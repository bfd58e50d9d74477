#pragma once
// "Fond oprav": the repair fund window behind the hidden menu item, a tree and a grid (both
// empty) split by a movable bar, and a toolbar whose "NEW" opens the empty property dialog.
#include <QWidget>

class QTableWidget;
class QToolBar;
class QTreeWidget;
class cSplitBar;
class IMainWindow;

class frmFondOprav : public QWidget {
    Q_OBJECT
public:
    explicit frmFondOprav(IMainWindow& Main);

    QToolBar* tlbTool() const { return m_Tool; }
    QTreeWidget* tvwPrehled() const { return m_Tree; }
    QTableWidget* fgPrehled() const { return m_Grid; }
    cSplitBar& Splitter() const { return *m_Split; }

    void NovyZaznam();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void tlbTool_ButtonClick(const QString& Key);

    QToolBar* m_Tool;
    QTreeWidget* m_Tree;
    QTableWidget* m_Grid;
    cSplitBar* m_Split;
    bool m_Placed = false;
};
