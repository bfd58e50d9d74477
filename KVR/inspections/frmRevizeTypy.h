#pragma once
// "Typy zařízení": the equipment types with their inspection intervals, kept in the agenda's
// cached collection and mirrored from its events: added, edited and removed through the type
// dialog, updated from the delivered list "Revize.kvr", printed as report `RevizeTypy`.
#include "KVR/shell/MainFormChild.h"

#include <QWidget>
#include <memory>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class cAgenda;
class cRevizeTypy;
class cRevizeTypyItem;
class IMainWindow;

class frmRevizeTypy : public QWidget, public MainFormChild {
    Q_OBJECT
public:
    frmRevizeTypy(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmRevizeTypy() override;

    std::optional<int> MainFormAction(const QString& Action) override;
    void ShowReport(bool Preview);

    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdRemove_Click();
    // The file is asked for unless given.
    void cmdImport_Click(const QString& Path = QString());

    QTreeWidget* lvRevize() const { return m_List; }
    QPushButton* cmdImport() const { return m_Import; }
    QPushButton* cmdAdd() const { return m_Add; }
    QPushButton* cmdEdit() const { return m_Edit; }
    QPushButton* cmdRemove() const { return m_Remove; }
    QPushButton* cmdClose() const { return m_Close; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Connect();
    void Fill(QTreeWidgetItem* Row, const cRevizeTypyItem& Item) const;
    QTreeWidgetItem* Row(const QString& Key) const;
    QTreeWidgetItem* NewRow(const cRevizeTypyItem& Item) const;
    QTreeWidgetItem* AddRow(const cRevizeTypyItem& Item, int Position);
    void SetToolbar(bool Enabled);
    void ActivationChanged();

    IMainWindow& m_Main;
    cAgenda& m_Agenda;
    std::shared_ptr<cRevizeTypy> m_Typy;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
    bool m_ItemClicked = false;
    bool m_Importing = false;   // an import runs: its reload adds rows without making each current
    bool m_Active = false;
    bool m_Placed = false;
    QTreeWidget* m_List;
    QPushButton* m_Import;
    QPushButton* m_Add;
    QPushButton* m_Edit;
    QPushButton* m_Remove;
    QPushButton* m_Close;
};
