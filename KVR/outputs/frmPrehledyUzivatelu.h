#pragma once
// "Přehled osob v jednotkách": a building chosen in the passport tree and two dates give the
// units of the building with their floor, areas, tenant and number of persons, a row for each
// stretch of the range; the grid's copy and report `PrehledyUzivatelu`.
#include "KVR/outputs/cObdobiBox.h"
#include "KVR/outputs/cPrehledOkno.h"
#include "KVR/reports/Zobrazeni.h"

#include <memory>

class QPushButton;
class QTreeWidgetItem;
class cPrehledGrid;
class cPrehledyUzivatelu;
class cPrehledyUzivateluItem;

class frmPrehledyUzivatelu : public cPrehledOkno {
    Q_OBJECT
public:
    frmPrehledyUzivatelu(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmPrehledyUzivatelu() override;

    cPrehledyUzivatelu& PrehledUzivatelu() const { return *m_Prehled; }
    cObdobiBox* txtDatum(int Index) const { return m_Datum[Index]; }
    QPushButton* cmdCreate() const { return m_Create; }
    QPushButton* cmdPrint() const { return m_Print; }
    cPrehledGrid* fgPrehled() const { return m_Grid; }

    void cmdCreate_Click();
    // The cells of a row from column 1.
    static QStringList Bunky(const cPrehledyUzivateluItem& Item);

protected:
    void Tiskni(Zobrazeni ViewType) override;
    bool MaTisk() const override;

private:
    void NodeRule(const QTreeWidgetItem* Node);

    std::unique_ptr<cPrehledyUzivatelu> m_Prehled;
    cObdobiBox* m_Datum[2];
    QPushButton* m_Create;
    QPushButton* m_Print;
    cPrehledGrid* m_Grid;
};
