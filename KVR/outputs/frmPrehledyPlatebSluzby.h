#pragma once
// "Přehled plateb podle služeb": the twin of the payments overview window over the overview by
// runs of one tenant. Masked date boxes without a calendar, no totals row, no copy; its print
// shows its own rows. The main menu keeps its item disabled.
#include "KVR/outputs/cPrehledOkno.h"
#include "KVR/reports/Zobrazeni.h"

#include <memory>

class MaskEdBox;
class QListWidget;
class QPushButton;
class cPrehledGrid;
class cPrehledyPlatebSluzby;

class frmPrehledyPlatebSluzby : public cPrehledOkno {
    Q_OBJECT
public:
    frmPrehledyPlatebSluzby(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmPrehledyPlatebSluzby() override;

    cPrehledyPlatebSluzby& PrehledPlateb() const { return *m_Prehled; }
    MaskEdBox* txtDatum(int Index) const { return m_Datum[Index]; }
    QListWidget* lstSluzby() const { return m_Sluzby; }
    QPushButton* cmdCreate() const { return m_Create; }
    QPushButton* cmdPrint() const { return m_Print; }
    cPrehledGrid* fgPrehled() const { return m_Grid; }

    void cmdCreate_Click();

protected:
    void Tiskni(Zobrazeni ViewType) override;
    bool MaTisk() const override;
    void Umisti(QMdiSubWindow& Ramec) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* BuildHeader();

    std::unique_ptr<cPrehledyPlatebSluzby> m_Prehled;
    MaskEdBox* m_Datum[2];
    QListWidget* m_Sluzby;
    QPushButton* m_Create;
    QPushButton* m_Print;
    cPrehledGrid* m_Grid;
    QString m_Cesta;
};
