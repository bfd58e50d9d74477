#pragma once
// "Objekt (umístění)": the passport tree of the open data file, down to the units, from which
// a device's place is picked through the tree's popup menu: the highlighted node, no place, or
// a unit found by its tenant's name.
#include <QDialog>
#include <memory>

class QMenu;
class QTreeWidget;
class QTreeWidgetItem;
class cAgenda;
class cPasportTree;

class frmRevizeDlgObjekt : public QDialog {
    Q_OBJECT
public:
    explicit frmRevizeDlgObjekt(cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmRevizeDlgObjekt() override;

    // 1 a node was picked, 2 cancelled, 7 the place is to be cleared.
    int CloseStyle() const { return m_CloseStyle; }
    // The ID of the selected node; 0 without one. Setting selects the node (0 does nothing).
    int Pasport() const;
    void setPasport(int value);
    // The captions from the root down to the selected node, joined by " / ".
    QString FullPath() const;

    QTreeWidget* tvDomy() const { return m_Tree; }
    QMenu* mnuObjekt() const { return m_Menu; }
    void Vyber();
    void ZrusitVyber();
    void FindItem();

protected:
    void reject() override;

private:
    void Detach();

    cAgenda& m_Agenda;
    QTreeWidget* m_Tree;
    QMenu* m_Menu;
    std::unique_ptr<cPasportTree> m_TreeControl;
    QString m_Hledani;
    int m_CloseStyle = 2;
};
