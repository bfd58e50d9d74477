#pragma once
// "Upozornění na revize": the devices whose inspection falls due, on three tabs (due within two
// months, overdue, with a reminder). A row's check box is the device's reminder, stored at
// once; a device opens in the equipment list; the shown group prints; the check box below says
// whether the program looks at the deadlines when it starts.
#include "KVR/shell/MainFormChild.h"

#include <QHash>
#include <QWidget>
#include <memory>

class QCheckBox;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class cAgenda;
class cRevize;
class cRevizeItem;
class IMainWindow;

class frmRevizeAlert : public QWidget, public MainFormChild {
    Q_OBJECT
public:
    frmRevizeAlert(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmRevizeAlert() override;

    // The window's designed width in twips, the workspace of a screen of 1024 pixels.
    static constexpr int kSirka = 15300;

    // The due list: the lists are emptied and filled from it.
    void setRevize(std::shared_ptr<cRevize> value);
    // 24 opens the device of the selected row of the shown list.
    bool MainFormMenuAction(int Code) override;

    // The shown group, 1 to 3.
    int Skupina() const { return m_Skupina; }
    void SelectTab(int Skupina);
    void cmdPrint_Click();
    void OpenDevice();

    QTabWidget* tsRevize() const { return m_Tabs; }
    QTreeWidget* lvRevize(int Skupina) const { return m_Lists[Skupina - 1]; }
    QPushButton* cmdPrint() const { return m_Print; }
    QCheckBox* chkRevizeCheck() const { return m_Check; }
    QPushButton* cmdClose() const { return m_Close; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fill();
    void Empty();
    // The window's place in the workspace: its designed width, or wider for the lists' columns
    // through the supplier with the house and unit whole, as far as the workspace goes.
    QRect Misto(const QRect& Area) const;
    // Once laid out: the width the lists ask for. Where the workspace has it the window takes it
    // and the house and unit show whole; where not, every column shows whole and the lists
    // scroll sideways.
    void SirkaSloupcu();
    void SirkaSloupcuLater();
    QTreeWidgetItem* NewRow(const cRevizeItem& Device) const;
    void Ticked(QTreeWidgetItem* Row);

    IMainWindow& m_Main;
    cAgenda& m_Agenda;
    std::shared_ptr<cRevize> m_Revize;
    // "building / unit" by passport, for the rows being made.
    QHash<int, QString> m_Objekty;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
    int m_Skupina = 1;
    bool m_Filling = false;
    bool m_Clicked[3] = {false, false, false};
    bool m_Placed = false;
    bool m_SirkaCeka = false;   // the measuring is waiting for the window's layout
    int m_Sirka = 0;   // the window's width the lists ask for, in pixels
    QTabWidget* m_Tabs;
    QTreeWidget* m_Lists[3];
    QPushButton* m_Print;
    QCheckBox* m_Check;
    QPushButton* m_Close;
};
