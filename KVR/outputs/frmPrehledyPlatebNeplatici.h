#pragma once
// "Přehled neplatičů": the units of the passport tree (all or the ticked ones), a reference date
// and an arrears filter on the first page; the debtors overview built from them on the second,
// with its totals, the tenant search, the grid's copy and report `PrehledNeplaticu`.
#include "KVR/outputs/cPrehledOkno.h"
#include "KVR/reports/Zobrazeni.h"

#include <memory>

class QLabel;
class cUpozorneniBox;
class QRadioButton;
class QPushButton;
class QTabWidget;
class cRevizeKalendar;
class cPrehledGrid;
class cPrehledyNeplatici;
class ucDateBox;
class ucTextBox;

class frmPrehledyPlatebNeplatici : public cPrehledOkno {
    Q_OBJECT
public:
    frmPrehledyPlatebNeplatici(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmPrehledyPlatebNeplatici() override;

    cPrehledyNeplatici& PrehledyNeplatici() const { return *m_Prehled; }
    QTabWidget* tsPrehled() const { return m_Tabs; }
    QRadioButton* optObjekty(int Index) const { return m_Objekty[Index]; }
    QRadioButton* optObdobi(int Index) const { return m_Obdobi[Index]; }
    QRadioButton* optNedoplatky(int Index) const { return m_Nedoplatky[Index]; }
    ucDateBox* txtDatum() const { return m_Datum; }
    ucTextBox* txtRozdil() const { return m_Rozdil; }
    QPushButton* cmdCreate() const { return m_Create; }
    // The month calendar of the date boxes (Shift, Ctrl or Alt with Down).
    cRevizeKalendar* MonthView1() const { return m_Kalendar; }
    cPrehledGrid* fgPrehled() const { return m_Grid; }
    // Names the debtors with payments without a unit; hidden when there are none.
    QLabel* lblNeprirazene() const;
    cUpozorneniBox* boxNeprirazene() const { return m_Neprirazene; }
    using cPrehledOkno::TreeControl;

    void cmdCreate_Click();
    void FindItem();
    std::optional<int> MainFormAction(const QString& Action) override;

protected:
    void Tiskni(Zobrazeni ViewType) override;
    bool MaTisk() const override;
    void Aktivace(bool Aktivni) override;

private:
    QWidget* BuildConditions();
    QWidget* BuildOverview();
    void ZobrazNeprirazene();
    void Connect();
    // Hands the overview the units of the tree, loading the whole tree first for all of them.
    void PredejJednotky(bool Vsechny);

    std::unique_ptr<cPrehledyNeplatici> m_Prehled;
    QString m_Hledany;
    QTabWidget* m_Tabs;
    QRadioButton* m_Objekty[2];
    QRadioButton* m_Obdobi[2];
    QRadioButton* m_Nedoplatky[2];
    ucDateBox* m_Datum;
    ucTextBox* m_Rozdil;
    QPushButton* m_Create;
    cPrehledGrid* m_Grid;
    cUpozorneniBox* m_Neprirazene;
    cRevizeKalendar* m_Kalendar = nullptr;
    bool m_StromNacten = false;
};
