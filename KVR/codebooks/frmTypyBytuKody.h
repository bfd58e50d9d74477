#pragma once
// The flat types code book: a list of codes and descriptions with add, edit and remove. New
// types stand at the end of the list until the window is opened again.
#include <QWidget>
#include <memory>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class cAgenda;
class cTypyBytuKody;
class cTypyBytuKodyItem;
class IMainWindow;
class frmTypyBytuKodyDlg;

class frmTypyBytuKody : public QWidget {
    Q_OBJECT
public:
    frmTypyBytuKody(IMainWindow& main, cAgenda& agenda);
    ~frmTypyBytuKody() override;

    QTreeWidget* lvwTypyBytu() const { return m_lvwTypyBytu; }
    QPushButton* cmdAdd() const { return m_cmdAdd; }
    QPushButton* cmdEdit() const { return m_cmdEdit; }
    QPushButton* cmdRemove() const { return m_cmdRemove; }

    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdRemove_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void LoadData();
    QTreeWidgetItem* AddRow(const cTypyBytuKodyItem& item);
    static void ShowRow(QTreeWidgetItem* row, const cTypyBytuKodyItem& item);
    void EnableButtons(bool enabled);
    // Shows the dialog over the fields; true when confirmed, with the item then written.
    bool Edit(cTypyBytuKodyItem& item);

    cAgenda& m_Agenda;
    std::unique_ptr<cTypyBytuKody> m_Typy;
    QTreeWidget* m_lvwTypyBytu;
    QPushButton* m_cmdAdd;
    QPushButton* m_cmdEdit;
    QPushButton* m_cmdRemove;
    QPushButton* m_cmdClose;
    bool m_ItemClicked = false;
};
