#pragma once
// "Druhy položek": the code book of the kinds of services, listed with a check box for their
// use, added, changed and removed through the kind dialog, and printed as report `DruhySluzeb`. Works on
// the agenda's shared collection, so every other window sees a change at once.
#include "KVR/shell/MainFormChild.h"
#include "KVRZaklad/core/entity/EntityConnections.h"

#include <QWidget>
#include <memory>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class cAgenda;
class cDruhySluzeb;
class cDruhySluzebItem;
class IMainWindow;

class frmDruhySluzeb : public QWidget, public MainFormChild {
    Q_OBJECT
public:
    frmDruhySluzeb(IMainWindow& main, cAgenda& agenda);
    ~frmDruhySluzeb() override;

    std::optional<int> MainFormAction(const QString& Key) override;
    // Offers the two choices of the report of kinds; true previews, false prints.
    void ShowReport(bool Preview);

    QTreeWidget* lvwSluzby() const { return m_lvwSluzby; }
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
    void closeEvent(QCloseEvent* event) override;

private:
    void DataLoad();
    void NewRecord(const std::shared_ptr<cDruhySluzebItem>& Item);
    QTreeWidgetItem* AddRow(const cDruhySluzebItem& Item);
    void ShowRow(QTreeWidgetItem* Row, const cDruhySluzebItem& Item);
    void ItemCheck(QTreeWidgetItem* Row, int Column);
    void EnableButtons(bool Enabled);
    // Shows the dialog over the kind (none: a new one); the kind when confirmed, else null.
    std::shared_ptr<cDruhySluzebItem> Edit(std::shared_ptr<cDruhySluzebItem> Item);
    // Asks, when rent components of the kind have another use, whether they take its new one.
    bool ZmenitSlozky(const cDruhySluzebItem& Druh) const;
    void ActivationChanged();
    void SetToolbarPrintPreview(bool Enabled);

    IMainWindow& m_Main;
    cAgenda& m_Agenda;
    std::shared_ptr<cDruhySluzeb> m_oDruhySluzeb;
    EntityConnections m_Connections;
    QTreeWidget* m_lvwSluzby;
    QPushButton* m_cmdAdd;
    QPushButton* m_cmdEdit;
    QPushButton* m_cmdRemove;
    QPushButton* m_cmdClose;
    bool m_ItemClicked = false;
    bool m_Filling = false;
    bool m_Active = false;
};
