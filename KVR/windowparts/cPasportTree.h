#pragma once
// Fills and drives a window's tree control with the passport hierarchy of the open data file:
// groups, buildings, floors and units. Loads the top level, each node's children on first
// expansion (a placeholder child gives an unread node its expand button), keeps one passport
// per node in Pasporty, shows the tenant of each unit, spreads check boxes, stores an edited
// label as the passport's caption, finds a unit by its tenant's name and hands back the
// ticked passports.
//
// Node keys are "ID" and the passport's ID; tags are item strings ("Level=3;Load=OK;").
// The tree shows check boxes when its dynamic property "Checkboxes" is true; its labels are
// editable through the window's edit triggers.
#include "KVR/windowparts/cPasportTreeNodes.h"
#include "KVRZaklad/passports/LOCAL_MENU_ITEMS.h"
#include "KVRZaklad/passports/cVybranaJednotka.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTreeWidget>
#include <memory>

class QAbstractItemDelegate;
class QModelIndex;
class cADODBRecordset;
class cConnection;
class cNajemciJednotek;
class cImageList;
class cNajemnici;
class cPasport;
class cPasportTreeSelection;
class cPasporty;

class cPasportTree : public QObject {
    Q_OBJECT
public:
    explicit cPasportTree(QObject* parent = nullptr);
    ~cPasportTree() override;

    QTreeWidget* TreeControl() const { return oTreeControl; }
    // Subscribes to the control's notifications, dropping an earlier control; null drops them.
    void setTreeControl(QTreeWidget* value);
    std::shared_ptr<cImageList> ImageList() const { return m_ImageList; }
    void setImageList(std::shared_ptr<cImageList> value) { m_ImageList = std::move(value); }
    std::shared_ptr<cConnection> Connection() const { return m_Connection; }
    // Null while FormName is set also unregisters from Najemnici and releases it; raises
    // when Najemnici is not set then.
    void setConnection(std::shared_ptr<cConnection> value);
    QString FormName() const { return m_FormName; }
    // A non-empty name registers with Najemnici, which must be set first (raises otherwise).
    void setFormName(const QString& value);
    std::shared_ptr<cPasporty> Pasporty() const { return m_Pasporty; }
    int LevelRestriction() const { return m_LevelRestriction; }
    void setLevelRestriction(int value) { m_LevelRestriction = value; }
    bool DisableAutoCheck() const { return m_DisableAutoCheck; }
    void setDisableAutoCheck(bool value) { m_DisableAutoCheck = value; }
    // True shows a node whose children are ticked only in part as partly ticked; a click on it
    // ticks them all.
    bool CastecneOznaceni() const { return m_CastecneOznaceni; }
    void setCastecneOznaceni(bool value) { m_CastecneOznaceni = value; }
    bool PasShowNajemce() const;
    void setPasShowNajemce(bool value);
    std::shared_ptr<cNajemnici> Najemnici() const { return m_Najemnici; }
    void setNajemnici(std::shared_ptr<cNajemnici> value) { m_Najemnici = std::move(value); }
    // Units are named by their tenant of the days Od to Do (a run's month); unset, of today. The
    // units loaded are named anew.
    void setDnyNajemce(const QDate& Od, const QDate& Do);

    // Loads the top level; true on success.
    bool LoadBasicData();
    // Loads every node down to LevelRestriction.
    void LoadFullTree();
    // Selects and shows the node of a passport, loading its path.
    void FoundSelectByID(int PasportID);
    // The unit of the next tenancy whose tenant's name holds Uzivatel: FindNext false starts a
    // new search. 0 when nothing (more) is found, -1 on failure.
    int VysledkyHledani(const QString& Uzivatel, const bool& FindNext);
    // The ticked passports under their node keys, in the order the nodes were made.
    std::shared_ptr<cPasportTreeSelection> CreateSelectionList();
    // The units among the loaded nodes in the tree's display order; JenOznacene only the ticked.
    QList<cVybranaJednotka> VybraneJednotky(bool JenOznacene) const;

    // What a window reads of a node: its key ("ID123"; a placeholder "ID123X") and its tag.
    static QString NodeKey(const QTreeWidgetItem* Node);
    static QString NodeTag(const QTreeWidgetItem* Node);
    // The node under a key; null when the tree has none.
    QTreeWidgetItem* Node(const QString& Key) const;

signals:
    void MenuAction(int ActionType);
    void PopupMenu(const QString& MenuName);
    // 11 hourglass, 0 normal.
    void MousePointer(short Value);
    void NodeClick(QTreeWidgetItem* Node);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Unsubscribe();
    void Subscribe();

    // The node with its tag and, when the look has one, its placeholder child.
    QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, const QString& key, const QString& text,
                             const cPasportTreeNodes::Look& look);
    void ShowImage(QTreeWidgetItem* node, bool expanded);
    void Keep(const std::shared_ptr<cPasport>& passport, const QString& key);
    std::shared_ptr<cPasport> ReadPassport(cADODBRecordset& rs) const;
    // Raises when the tree has no node under the key.
    QTreeWidgetItem* NodeByKey(const QString& key) const;
    QTreeWidgetItem* NextSibling(QTreeWidgetItem* node) const;
    QList<QTreeWidgetItem*> NodesInOrder() const;

    void NodeExpand(QTreeWidgetItem* node);
    void LoadChildren(QTreeWidgetItem* node);
    void AddChild(QTreeWidgetItem* node, cADODBRecordset& rs, const cNajemciJednotek& najemci);
    void ShowTenant(QTreeWidgetItem* child, cPasport& passport, const QVariant& najemce);
    // The tenant a unit is named by: the passport's own (ulozeny), unless his tenancy begins only
    // after the days the tree is about.
    QVariant Jmenovany(const cNajemciJednotek& najemci, int pasport, const QVariant& ulozeny) const;
    void LoadFullTreeRec(QTreeWidgetItem* node);
    void SelectAndShow(const QString& key);
    void EnsureVisible(QTreeWidgetItem* node);
    QList<int> PathToTop(int PasportID) const;
    int NextHit(bool FindNext);

    void OnItemChanged(QTreeWidgetItem* node);
    void NodeCheck(QTreeWidgetItem* node, bool ticked);
    void SetChecked(QTreeWidgetItem* node, bool ticked);
    // The ancestors of node ticked as their children are: all, in part or none.
    void OznacNadrazene(QTreeWidgetItem* node);
    void SelectChildren(QTreeWidgetItem* node);
    void UnCheckChild(QTreeWidgetItem* node);
    void OnNodeClick(QTreeWidgetItem* node);
    void OnDblClick();
    void OnRightButtonUp();
    int SelectedLevel() const;

    QString LabelEditText(const QModelIndex& index) const;
    void AfterLabelEdit(const QModelIndex& index, const QString& NewString);

    QPointer<QTreeWidget> oTreeControl;
    QPointer<QAbstractItemDelegate> m_OldDelegate;
    QAbstractItemDelegate* m_LabelEdit = nullptr;
    std::shared_ptr<cImageList> m_ImageList;
    std::shared_ptr<cConnection> m_Connection;
    QString m_FormName;
    std::shared_ptr<cPasporty> m_Pasporty;
    int m_LevelRestriction = 5;
    bool m_DisableAutoCheck = false;
    bool m_CastecneOznaceni = false;
    std::shared_ptr<cNajemnici> m_Najemnici;
    QDate m_NajemOd;   // invalid: today
    QDate m_NajemDo;
    bool bNodeClick = false;
    std::shared_ptr<cADODBRecordset> oHledani;
    int m_NodesMade = 0;
    // Set while the controller ticks or unticks a node itself.
    bool m_Ticking = false;
};
