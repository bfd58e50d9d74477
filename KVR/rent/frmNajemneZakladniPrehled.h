#pragma once
// The base-rent overview ("Základní nájemné"): the passport tree down to the buildings at the
// left, an overview grid beyond a movable splitter and a period box in the toolbar. Only the
// tree is filled; the grid and the period box stay empty and a click on a node changes nothing.
#include <QWidget>

#include <memory>

class QComboBox;
class QFrame;
class QTableWidget;
class QToolBar;
class QTreeWidget;
class cAgenda;
class cPasportTree;
class cSplitBar;
class IMainWindow;

class frmNajemneZakladniPrehled : public QWidget {
    Q_OBJECT
public:
    frmNajemneZakladniPrehled(IMainWindow& Main, cAgenda& Agenda);
    ~frmNajemneZakladniPrehled() override;

    QToolBar* tlbZakladni() const { return m_Toolbar; }
    QComboBox* cboObdobi() const { return m_Obdobi; }
    QTreeWidget* tvwDomy() const { return m_tvwDomy; }
    QTableWidget* fgPrehled() const { return m_fgPrehled; }
    QFrame* pcMove() const { return m_pcMove; }
    cPasportTree* TreeControl() const { return m_oTreeControl.get(); }

    // Puts the splitter back: the tree 3600 twips wide, the grid from 3705 twips.
    Q_INVOKABLE void ResetSize();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void ReleaseTree();

    cAgenda& m_Agenda;
    QToolBar* m_Toolbar;
    QComboBox* m_Obdobi;
    QTreeWidget* m_tvwDomy;
    QTableWidget* m_fgPrehled;
    cSplitBar* m_Split;
    QFrame* m_pcMove;
    std::unique_ptr<cPasportTree> m_oTreeControl;
};
