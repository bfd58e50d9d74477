#pragma once
// "Přenos do účetnictví": the SIPO payments received of one period posted into the Zelor
// accounting database. The clerk picks the period, signs in as a Zelor user, picks the series
// and the account of the postings and the posting date (or each payment's own date); the export
// engine does the rest and the dialog shows its progress. The series and account last chosen
// are remembered for the machine.
#include "KVR/prescriptions/IPredpisyExport.h"

#include <QDialog>
#include <memory>

class cAgenda;
class cConnection;
class cPrijatePlatbyExport;
class cZelorPrihlaseni;
class frmMain;
class ucDateBox;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;

class frmPrijatePlatbyExport : public QDialog, public IPredpisyExport {
    Q_OBJECT
public:
    frmPrijatePlatbyExport(frmMain& Main, cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmPrijatePlatbyExport() override;

    // The data file's connection; the period list is built from it.
    void setConnection(std::shared_ptr<cConnection> value) override;
    int CloseStyle() const { return m_CloseStyle; }
    void VytvorObdobi();

    QComboBox* cboObdobi() const { return m_Obdobi; }
    QCheckBox* chkOnlyNew() const { return m_OnlyNew; }
    QComboBox* cboUsers() const { return m_Users; }
    QLineEdit* txtPassword() const { return m_Password; }
    QComboBox* cboRada() const { return m_Rada; }
    QComboBox* cboUcet() const { return m_Ucet; }
    ucDateBox* txtDatum() const { return m_Datum; }
    QCheckBox* chkDatumUhrady() const { return m_DatumUhrady; }
    QProgressBar* prbExport() const { return m_Progress; }
    QPushButton* cmdExport() const { return m_Export; }
    QPushButton* cmdClose() const { return m_Close; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void Form_Load();
    void NactiCiselnik(QComboBox* List, const QString& Member, const QString& SQL, bool Rada);
    void cmdExport_Click();
    void Exportuj();
    void cmdClose_Click();
    void cboRada_Validate();
    void cboUcet_Validate();
    void ProcessStep(int Done, int Total);

    frmMain& m_Main;
    cAgenda& m_Agenda;
    std::shared_ptr<cConnection> m_Connection;
    cPrijatePlatbyExport* m_PrijatePlatbyExport = nullptr;
    int m_CloseStyle = 2;

    QComboBox* m_Obdobi;
    QCheckBox* m_OnlyNew;
    cZelorPrihlaseni* m_Prihlaseni;
    QComboBox* m_Users;
    QLineEdit* m_Password;
    QComboBox* m_Rada;
    QComboBox* m_Ucet;
    ucDateBox* m_Datum;
    QCheckBox* m_DatumUhrady;
    QProgressBar* m_Progress;
    QPushButton* m_Export;
    QPushButton* m_Close;
};
