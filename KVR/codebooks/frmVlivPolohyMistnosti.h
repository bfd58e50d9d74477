#pragma once
// The room-position code book: every coefficient of the agenda's shared collection in a list,
// added, edited and removed through the dialog; the list follows the collection's events, so
// a change made in any window shows here at once.
#include "KVR/shell/MainFormChild.h"
#include "KVRZaklad/core/entity/EntityConnections.h"

#include <QWidget>
#include <memory>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class cAgenda;
class cEntityItem;
class cVlivPolohyMistnosti;
class IMainWindow;

class frmVlivPolohyMistnosti : public QWidget, public MainFormChild {
    Q_OBJECT
public:
    frmVlivPolohyMistnosti(IMainWindow& main, cAgenda& agenda);
    ~frmVlivPolohyMistnosti() override;

    // 14 reloads the list from the table; other codes are ignored.
    bool MainFormMenuAction(int Code) override;

    QTreeWidget* lvwPolozky() const { return m_lvwPolozky; }
    QPushButton* cmdAdd() const { return m_cmdAdd; }
    QPushButton* cmdEdit() const { return m_cmdEdit; }
    QPushButton* cmdRemove() const { return m_cmdRemove; }

    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdRemove_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConnectEvents();
    void AddRow(const std::shared_ptr<cEntityItem>& item);
    static void ShowRow(QTreeWidgetItem* row, const cEntityItem& item);
    QTreeWidgetItem* Row(const QString& key) const;
    void EnableButtons(bool enabled);
    void Reload();

    IMainWindow& m_Main;
    std::shared_ptr<cVlivPolohyMistnosti> m_oVlivPolohy;
    EntityConnections m_Connections;
    QTreeWidget* m_lvwPolozky;
    QPushButton* m_cmdAdd;
    QPushButton* m_cmdEdit;
    QPushButton* m_cmdRemove;
    QPushButton* m_cmdClose;
    bool m_RowClicked = false;
    bool m_Reload = false;
};
