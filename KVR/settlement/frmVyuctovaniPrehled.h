#pragma once
// "Přehled vyúčtování": every settlement of the agenda in a tree by building and period, the
// node's contents in a list beside it (the periods of a building, the settlements of a period,
// the flats of a settlement with their sums), the monthly breakdown of a flat read-only, and
// the four summary reports of a period or the two of one settlement. Reads only.
#include "KVR/reports/Zobrazeni.h"
#include "KVR/shell/MainFormChild.h"
#include "KVRVystupy/core/Sestava.h"

#include <QWidget>
#include <memory>
#include <optional>

class QTreeWidget;
class QTreeWidgetItem;
class cAgenda;
class cVyuctovani;
class cVyuctovaniItem;
class IMainWindow;

class frmVyuctovaniPrehled : public QWidget, public MainFormChild {
    Q_OBJECT
public:
    frmVyuctovaniPrehled(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmVyuctovaniPrehled() override;

    std::optional<int> MainFormAction(const QString& Action) override;
    cVyuctovani& Vyuctovani() const { return *m_Vyuctovani; }
    // The chooser, then the report of the selected period.
    void PrintReport(Zobrazeni ViewType);
    // The filter of the period's reports: its two periods and its building.
    static QString FiltrObdobi(const QString& ObdobiOd, const QString& ObdobiDo, int Pasport);
    // The report of a chooser's entry; 0 for none.
    static std::optional<Sestava> SestavaPrehledu(int ReportItem);
    // The report of an entry of one settlement's chooser (its units, its users); 0 for none.
    static std::optional<Sestava> SestavaVyuctovani(int ReportItem);

    QTreeWidget* tvwPrehled() const { return m_Strom; }
    QTreeWidget* lvwPrehled() const { return m_Seznam; }
    bool PrintFlag() const { return m_Tisk; }
    // The list filled for the node as a click does.
    void UzelKliknut(QTreeWidgetItem* Uzel);
    // A double click on the list's row.
    void RadekDvojklik(QTreeWidgetItem* Radek);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void NactiStrom();
    void SeznamObdobi(QTreeWidgetItem* Dum);
    void SeznamVyuctovani(QTreeWidgetItem* Obdobi);
    void SeznamPolozek(QTreeWidgetItem* Vyuctovani);
    std::shared_ptr<cVyuctovaniItem> Polozky(const QString& Key) const;
    void NastavTisk(bool Tisk);
    // A settlement's node prints that settlement's own two reports.
    void TiskVyuctovani(QTreeWidgetItem* Uzel, Zobrazeni ViewType);
    void ActivationChanged();

    IMainWindow& m_Main;
    cAgenda& m_Agenda;
    std::unique_ptr<cVyuctovani> m_Vyuctovani;
    QTreeWidget* m_Strom;
    QTreeWidget* m_Seznam;
    bool m_Tisk = false;
    bool m_Active = false;
    bool m_Placed = false;
};
