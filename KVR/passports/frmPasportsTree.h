#pragma once
// "Pasporty": the clerk's way into the property records. The passport hierarchy of the open
// agenda as one tree, read level by level as the clerk unfolds it; opens the cards through the
// main window, edits captions in place, finds a tenant's unit, prints the tree, orders siblings
// and edits a passport's note. One instance; the main window routes its menus, toolbar keys and
// popups to it.
#include "KVR/passports/frmPasportsTreeFind.h"
#include "KVR/shell/MainFormChild.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class cAgenda;
class cDAODBServices;
class cImageList;
class cNajemciJednotek;
class IMainWindow;
namespace jet {
class Recordset;
}

class frmPasportsTree : public QWidget, public MainFormChild {
    Q_OBJECT
public:
    frmPasportsTree(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmPasportsTree() override;

    // MainFormChild
    std::optional<int> MainFormAction(const QString& Key) override;
    bool MainFormMenuAction(int Code) override;
    bool DefaultSize() override;

    // Selects the passport's node, loading and expanding its path; an ID the table lacks or a
    // broken chain of parents selects nothing.
    void FoundSelectByID(int PasportID);
    // The text of a loaded unit's node after its card saved it.
    void UpdateCaption(int PasportID, const QString& Caption, const QString& NazevNajemce);
    // Reads the node's children once; later calls do nothing.
    void tvwPasport_Expand(QTreeWidgetItem* Node);
    // Every node down to the units, none of them expanded on screen.
    void LoadFulltree();
    // The tree as an indented outline, one node a line.
    QString TreeText() const;
    void ShowReportStrom();
    void ZmenaPoradiPaspotu();
    // A new flat or space on the floor of the node, asked for in its dialog.
    void NovyBytUrovne(int PatroID, QTreeWidgetItem* Node);
    void NovyProstorUrovne(int PatroID, QTreeWidgetItem* Node);
    // Deletes the selected passport after the right, children, password and confirmation gates.
    void DeletePasport();
    // The text of a node, when the tree shows it.
    void SetNodeText(const QString& Key, const QString& Text);

    QTreeWidget* tvwPasport() const { return m_Tree; }
    frmPasportsTreeFind* FindDialog() const { return m_Find; }
    bool NodeClicked() const { return m_NodeClicked; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void LoadTopNodes();
    void LoadChildren(QTreeWidgetItem* Node);
    QTreeWidgetItem* ChildNode(jet::Recordset& rs, const cNajemciJednotek& Najemci);
    QString TenantSuffix(const QVariant& Najemce) const;
    bool PasShowNajemce() const;
    void SetToolbarPrintPreviewFind(bool Enabled);
    void ActivationChanged();
    QWidget* Frame() const;
    void SavePosition();

    QTreeWidgetItem* Selected() const;
    int SelectedID() const;
    int SelectedLevel() const;
    bool SelectedIsFlat() const;
    void NovaJednotkaUrovne(int PatroID, QTreeWidgetItem* Node, bool Byt);
    void OpenUnit();
    void OpenByLevel();
    void OnRightButtonUp();
    void OnDoubleClick();
    void AfterLabelEdit(QTreeWidgetItem* Node, const QString& NewString);
    void tmPasport_Timer();
    void ShowMemo();
    void ShowFind();
    void ShowReportSelect();

    void FindFirst(const QString& Uzivatel);
    void FindNext(const QString& Uzivatel);
    void FindClose();
    int VysledkyHledani(const QString& Uzivatel, bool FindNext);
    // The passport and its ancestors, top last; empty for an unknown ID or a cycle.
    QList<int> PathToTop(int PasportID) const;
    QTreeWidgetItem* NodeOf(int PasportID) const;

    IMainWindow& m_Main;
    cAgenda& m_Agenda;
    std::shared_ptr<cDAODBServices> m_DAODB;
    std::shared_ptr<cImageList> m_Images;
    QTreeWidget* m_Tree;
    QTimer* tmPasport;
    bool m_NodeClicked = false;
    int m_PendingAction = 0;
    bool m_Registered = false;
    bool m_Active = false;
    bool m_Placed = false;
    std::shared_ptr<jet::Recordset> m_SearchResults;
    QPointer<frmPasportsTreeFind> m_Find;
};
