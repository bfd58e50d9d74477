#pragma once
// "Výpis předepsaného nájemného": the table of prescribed rent of one house for one period,
// its kinds of service as columns in the order the clerk gives them; previewed house by house
// or printed for every house of the period in turn, paced by a timer.
#include "KVR/reports/Zobrazeni.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QTimer;
class QToolButton;
class cAgenda;

class frmPredpisyArchivTabulka : public QDialog {
    Q_OBJECT
public:
    explicit frmPredpisyArchivTabulka(cAgenda& Agenda, QWidget* parent = nullptr);

    QString Obdobi() const { return m_Obdobi; }
    // The period "YYYYMM": shown in the caption, and the houses listed.
    void setObdobi(const QString& value);
    void LoadData();
    // The pause between two houses of "Tiskni vše" (15 s).
    void setPrintInterval(int Milliseconds) { m_Interval = Milliseconds; }

    QListWidget* lstObjekt() const { return m_Objekty; }
    QListWidget* lstDruhySluzeb() const { return m_Druhy; }
    QToolButton* cmdMoveUp() const { return m_Up; }
    QToolButton* cmdMoveDown() const { return m_Down; }
    QPushButton* cmdReport() const { return m_Report; }
    QPushButton* cmdPrintAll() const { return m_PrintAll; }
    QPushButton* cmdStorno() const { return m_Storno; }
    QTimer* tmPrint() const { return m_Timer; }

protected:
    void reject() override;

private:
    void lstObjekt_Click();
    void lstDruhySluzeb_Click();
    void Move(int Offset);
    void ZobrazSestavu(Zobrazeni ViewType);
    void cmdPrintAll_Click();
    void tmPrint_Timer();
    void SelectObjekt(int Row);
    void EndRun();

    cAgenda& m_Agenda;
    QString m_Obdobi;
    QString m_Caption;
    int m_Interval = 15000;
    int m_LoadedDum = -1;
    QListWidget* m_Objekty;
    QListWidget* m_Druhy;
    QToolButton* m_Up;
    QToolButton* m_Down;
    QPushButton* m_Report;
    QPushButton* m_PrintAll;
    QPushButton* m_Storno;
    QTimer* m_Timer;
};
