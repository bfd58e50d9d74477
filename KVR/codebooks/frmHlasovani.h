#pragma once
// The owners' voting window: a tree of voting groups and a grid of votes with a movable
// splitter between them. It shows only its built-in sample group and an empty grid.
#include <QSize>
#include <QWidget>

class QFrame;
class QTableWidget;
class QTreeWidget;
class cSplitBar;
class IMainWindow;

class frmHlasovani : public QWidget {
    Q_OBJECT
public:
    explicit frmHlasovani(IMainWindow* main);

    QTreeWidget* tvwSkupiny() const { return m_tvwSkupiny; }
    QTableWidget* fgPrehled() const { return m_fgPrehled; }
    QFrame* pcMove() const { return m_pcMove; }

    // Puts the split back: the tree as wide as its names (never under 2775 twips, never over
    // half the window), the grid 105 twips right of it.
    Q_INVOKABLE void ResetSize();
    int DefaultTreeWidth() const;
    // The splitter dragged to a left edge (pixels); refused within 360 twips of the left or
    // 480 twips of the right edge.
    void MoveSplitter(int Left);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Load();

    IMainWindow* m_Main;
    QTreeWidget* m_tvwSkupiny;
    QTableWidget* m_fgPrehled;
    cSplitBar* m_Split;
    QFrame* m_pcMove;
    QSize m_Size;
};
