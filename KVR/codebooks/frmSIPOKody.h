#pragma once
// "Kódy SIPO 2000": the SIPO payment codes shared by every agenda (the application's one
// collection). The list follows the collection's events, so a change made here reaches every
// open window that offers the codes; ticking "P" saves the code's use at once.
#include "KVR/shell/MainFormChild.h"
#include "KVRZaklad/core/entity/EntityConnections.h"

#include <QWidget>
#include <memory>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class cEntityItem;
class cSipoKody;
class IMainWindow;

class frmSIPOKody : public QWidget, public MainFormChild {
    Q_OBJECT
public:
    explicit frmSIPOKody(IMainWindow& main);
    ~frmSIPOKody() override;

    // Shows the collection: loads it, and its DataLoad fills the list (once).
    void setSIPOKody(std::shared_ptr<cSipoKody> value);

    // 10 edit, 11 remove, 12 new; other codes do nothing.
    bool MainFormMenuAction(int Code) override;
    // Handles no key: 7 lets the main toolbar's own handling run.
    std::optional<int> MainFormAction(const QString& Key) override;

    QTreeWidget* lvwKody() const { return m_lvwKody; }
    QPushButton* cmdAdd() const { return m_cmdAdd; }
    QPushButton* cmdEdit() const { return m_cmdEdit; }
    QPushButton* cmdRemove() const { return m_cmdRemove; }
    QPushButton* cmdClose() const { return m_cmdClose; }

    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdRemove_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConnectEvents();
    QTreeWidgetItem* NewRow(const cEntityItem& item, int index);
    void ShowRow(QTreeWidgetItem* row, const cEntityItem& item);
    QTreeWidgetItem* Row(const QString& key) const;
    void EnableButtons(bool enabled);
    void UseChanged(QTreeWidgetItem* row);

    IMainWindow& m_Main;
    std::shared_ptr<cSipoKody> m_oSIPOKody;
    EntityConnections m_Connections;
    QTreeWidget* m_lvwKody;
    QPushButton* m_cmdAdd;
    QPushButton* m_cmdEdit;
    QPushButton* m_cmdRemove;
    QPushButton* m_cmdClose;
    bool m_ItemClicked = false;
    bool m_Showing = false;   // a row being filled from the collection, not ticked by the clerk
};
