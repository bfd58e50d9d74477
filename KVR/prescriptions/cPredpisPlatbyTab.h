#pragma once
// The payments tab of a prescription card: the payments linked to the prescription, the paid
// and remaining amounts kept in step with them, opening a payment's card and removing a link.
#include "KVRZaklad/core/entity/EntityConnections.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class cPredpisyItem;
class cPrijatePlatby;
class IMainWindow;

class cPredpisPlatbyTab : public QObject {
    Q_OBJECT
public:
    // Source: the card's "class.procedure" of a failed removal; Shown: the card shows the amounts
    // again; Removed: a link was stored away.
    cPredpisPlatbyTab(IMainWindow& Main, QTreeWidget* List, const QString& Source, std::function<void()> Shown,
                      std::function<void()> Removed);
    ~cPredpisPlatbyTab() override;

    void setPredpis(std::shared_ptr<cPredpisyItem> value) { m_Predpis = std::move(value); }
    bool Loaded() const { return m_Platby != nullptr; }
    // Reads the links; the card's amount due becomes the total less the linked parts.
    void NactiPlatby();
    // A payment card dropped its links: its row goes, nothing is written.
    void OdstranitPlatbu(const QString& Key);
    // 21 opens the selected payment, 22 removes its link; false for any other code.
    bool MenuAction(int Code);
    void OtevritPlatbu();
    void OdstranitVazbu();
    void Release();
    // Follows the workspace's activation of the card: a reload asked for runs when it becomes
    // active, and the request is cleared.
    void Aktivace(QWidget* Card, bool& OnActiveReload);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Connect();
    void DataLoad();
    QTreeWidgetItem* SelectedRow() const;

    IMainWindow& m_Main;
    QTreeWidget* m_List;
    QString m_Source;
    std::function<void()> m_Shown;
    std::function<void()> m_Removed;
    std::shared_ptr<cPredpisyItem> m_Predpis;
    std::shared_ptr<cPrijatePlatby> m_Platby;
    EntityConnections m_Connections;
    bool m_ItemClicked = false;
    bool m_Active = false;
    bool m_Descending = true;
};
