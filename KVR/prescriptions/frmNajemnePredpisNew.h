#pragma once
// "Nové předpisy": makes the monthly prescriptions of rent and service advances of one period
// for every flat and space of the agenda, or for the buildings and units ticked in the passport
// tree, with the issue date, the due date (the day of the month of the data file's setting) and
// the bank account chosen here; a building or floor with an account of its own gives that one.
// The whole run is stored at once or not at all. Modal; opened by the menu and the start-up
// quick action.
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QDate>
#include <QDialog>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class cAgenda;
class cBankovniUcetCombo;
class cRevizeKalendar;
class cPasportTree;
class IMainWindow;
class ucDateBox;

class frmNajemnePredpisNew : public QDialog {
    Q_OBJECT
public:
    frmNajemnePredpisNew(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmNajemnePredpisNew() override;

    // The chosen period, "YYYYMM".
    QString Obdobi() const;
    // Asks, then makes and stores the prescriptions; true when a run was stored.
    bool cmdCreate_Click();
    void cmdFind_Click();

    QComboBox* cboMesic() const { return m_Mesic; }
    QComboBox* cboRok() const { return m_Rok; }
    ucDateBox* txtVystaveno() const { return m_Vystaveno; }
    ucDateBox* txtSplatno() const { return m_Splatno; }
    QComboBox* cboBankovniUcet() const { return m_Ucet; }
    QLabel* lblBankovniUcet() const { return m_UcetLabel; }
    QCheckBox* chkDomy() const { return m_Domy; }
    QTreeWidget* tvwDomy() const { return m_Tree; }
    QPushButton* cmdFind() const { return m_Find; }
    QPushButton* cmdCreate() const { return m_Create; }
    QLabel* lblCount() const { return m_Count; }
    QProgressBar* pbPrubeh() const { return m_Prubeh; }
    cPasportTree& TreeControl() const { return *m_TreeControl; }

    // Closes the open calendar, or the window.
    void reject() override;

private:
    void BuildLayout();
    void Form_Load();
    void NastavDatumy();
    void JmenujNajemce();
    // The period's month and year chosen, with its dates.
    void NastavObdobi(const QDate& Obdobi);
    // Existujici: the prescriptions of the period the clerk was told of before the run. False
    // when nothing was stored (said).
    bool VytvorPredpisy(int Existujici);
    // The first (or the next) unit whose tenant's name holds the text.
    void Vyhledej(const QString& Text, bool Dalsi);
    void chkDomy_Click();
    void SetRunning(bool Running);

    IMainWindow& m_Main;
    cAgenda& m_Agenda;
    QComboBox* m_Mesic;
    QComboBox* m_Rok;
    ucDateBox* m_Vystaveno;
    ucDateBox* m_Splatno;
    QLabel* m_UcetLabel;
    QComboBox* m_Ucet;
    QCheckBox* m_Domy;
    QTreeWidget* m_Tree;
    QPushButton* m_Find;
    QPushButton* m_Create;
    QPushButton* m_Storno;
    QLabel* m_Count;
    QProgressBar* m_Prubeh;
    cRevizeKalendar* m_Kalendar = nullptr;
    cBankovniUcetCombo* m_UcetCombo = nullptr;
    std::unique_ptr<cPasportTree> m_TreeControl;
    QString m_HledanyUzivatel;
    // While the run goes, over the window: the menu's hourglass is paused while it is open.
    std::optional<cBusyCursor> m_Busy;
};
