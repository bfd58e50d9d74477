#pragma once
// The modal dialog that creates meters of a chosen kind for a passport picked in a tree: each
// confirmed meter card is stored at once into the opener's collection; the dialog stays open
// for more. CloseStyle is 1 once a meter was stored and the dialog left by "Storno", 2 when
// none was or the dialog was closed by its frame.
#include <QDialog>
#include <memory>

class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class cAgenda;
class cMeridla;
class cPasportTree;

class frmMeridlaVDomeNew : public QDialog {
    Q_OBJECT
public:
    frmMeridlaVDomeNew(cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmMeridlaVDomeNew() override;

    int CloseStyle() const { return m_CloseStyle; }
    void setMeridla(std::shared_ptr<cMeridla> value) { m_Meridla = std::move(value); }
    // 1 to 5: the kind chosen.
    void setDruhMeridla(int value);
    // Expands the path of the opener's node in this dialog's tree and selects the same node.
    void setSelectedNode(const QTreeWidgetItem* Node);

    QTreeWidget* tvwDomy() const { return m_Tree; }
    QListWidget* lstDruhMeridla() const { return m_Druh; }
    QPushButton* cmdCreate() const { return m_Create; }
    cPasportTree* TreeControl() const { return m_TreeControl.get(); }

    void cmdCreate_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ExpandParents(const QTreeWidgetItem* Node);
    void NodeClick(QTreeWidgetItem* Node);

    cAgenda& m_Agenda;
    std::shared_ptr<cMeridla> m_Meridla;
    std::unique_ptr<cPasportTree> m_TreeControl;
    QTreeWidget* m_Tree;
    QListWidget* m_Druh;
    QPushButton* m_Create;
    QPushButton* m_Close;
    int m_CloseStyle = 2;
};
