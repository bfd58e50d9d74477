#pragma once
// "Pasporty" as an explorer: the whole passport hierarchy read once into memory, a tree on the
// left built as the clerk unfolds it (siblings by caption), the children of the clicked node in
// a list on the right. Captions can be renamed in the tree. One instance, opened by EXPL.
#include <QWidget>
#include <memory>

class QListWidget;
class QSplitter;
class QStatusBar;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class cAgenda;
class cImageList;
class cPasportItem;
class cPasportItems;
class IMainWindow;

class frmPasportExplorer : public QWidget {
    Q_OBJECT
public:
    frmPasportExplorer(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmPasportExplorer() override;

    QTreeWidget* tvwPasport() const { return m_Tree; }
    QListWidget* lvwPasport() const { return m_List; }
    QToolBar* tlbPasport() const { return m_Toolbar; }
    // ICON, SMALLICON or LIST; other keys do nothing.
    void tlbPasport_ButtonClick(const QString& Key);
    void tvwPasport_Expand(QTreeWidgetItem* Node);
    void tvwPasport_NodeClick(QTreeWidgetItem* Node);
    // The end of a label edit: stores the caption without apostrophes; the root keeps its text.
    void tvwPasport_AfterLabelEdit(QTreeWidgetItem* Node, const QString& NewString);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void AddChildren(QTreeWidgetItem* Node, std::shared_ptr<cPasportItem> First, bool Top);
    std::shared_ptr<cPasportItem> FirstTopItem() const;
    void EnableToolbarKeys(bool Enabled);
    void ActivationChanged();
    QWidget* Frame() const;

    IMainWindow& m_Main;
    cAgenda& m_Agenda;
    std::unique_ptr<cPasportItems> m_Model;
    std::shared_ptr<cImageList> m_TreeImages;
    QToolBar* m_Toolbar;
    QSplitter* m_Splitter;
    QTreeWidget* m_Tree;
    QListWidget* m_List;
    QStatusBar* m_Status;
    bool m_Active = false;
    bool m_Placed = false;
};
