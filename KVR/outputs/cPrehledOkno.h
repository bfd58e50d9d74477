#pragma once
// An overview window over the passport tree: its tree set up and let go of on closing, placed
// over the main window's whole inner area when first shown, and the main window's preview and
// print buttons (and its own print button, where it has one) enabled while it is active and has
// something to print.
#include "KVR/reports/Zobrazeni.h"
#include "KVR/shell/MainFormChild.h"

#include <QWidget>
#include <initializer_list>
#include <memory>

class QMdiSubWindow;
class QPushButton;
class QTreeWidget;
class cAgenda;
class cPasportTree;
class IMainWindow;

class cPrehledOkno : public QWidget, public MainFormChild {
    Q_OBJECT
public:
    ~cPrehledOkno() override;

    QTreeWidget* tvwDomy() const { return m_Tree; }
    // The main window's preview and print of a window that prints.
    bool ReportPreview() override;
    bool ReportPrint() override;

protected:
    cPrehledOkno(IMainWindow& Main, cAgenda& Agenda, const QString& Name, QWidget* parent);

    // The tree down to the units, with ticks or not; `Nacteno` false when it cannot be read.
    void VytvorStrom(int Uroven, bool Zaskrtavani, bool& Nacteno);
    cPasportTree* TreeControl() const { return m_TreeControl.get(); }
    // The tree at its usual width on the left; on the right the widgets top-down, the last one
    // taking the height.
    void Rozloz(std::initializer_list<QWidget*> Vpravo);
    // The tree gives the grid on its right what it lacks, down to its usual width: the figures
    // stay in view before the names of long houses.
    void UvolniMisto(int Chybi);
    // The row over the grid: "Období od:" and "Období do:" (lblObdobi0/1) before the date boxes
    // (txtDatum0/1), then the buttons.
    QWidget* RadekObdobi(QWidget* Od, QWidget* Do, std::initializer_list<QWidget*> Tlacitka);
    // Whether there is anything to print now; a window without printing keeps false.
    virtual bool MaTisk() const { return false; }
    // A window that prints (with its own print button, enabled with the toolbar's, or without
    // one); a window that does not leaves the toolbar's print buttons alone.
    // The button, disabled until there is something to print, previews.
    void setTisk(QPushButton* Tlacitko = nullptr);
    void SetToolbarPrintPreview(bool Enabled);
    // The window's report to the preview (2) or the printer (0).
    virtual void Tiskni(Zobrazeni /*ViewType*/) { }
    // Told when the window becomes active or stops being so (also on closing), for toolbar keys
    // of its own.
    virtual void Aktivace(bool /*Aktivni*/) { }

    // Where the window first stands: over the main window's whole inner area.
    virtual void Umisti(QMdiSubWindow& Ramec);
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    IMainWindow& m_Main;
    cAgenda& m_Agenda;

private:
    void ActivationChanged();

    QTreeWidget* m_Tree;
    std::unique_ptr<cPasportTree> m_TreeControl;
    QPushButton* m_TiskButton = nullptr;
    bool m_Tiskne = false;
    bool m_Active = false;
    bool m_Placed = false;
};
