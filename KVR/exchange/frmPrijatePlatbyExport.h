#pragma once
// "Přenos do účetnictví": the SIPO payments received of one period posted into the Zelor
// accounting database. The clerk picks the period, signs in as a Zelor user, picks the series
// and the account of the postings and the posting date (or each payment's own date); the export
// engine does the rest and the dialog shows its progress. The series and account last chosen
// are remembered for the machine.
#include "KVR/exchange/cExportDialog.h"

class cPrijatePlatbyExport;
class cZelorPrihlaseni;
class IMainWindow;
class ucDateBox;
class QLineEdit;

class frmPrijatePlatbyExport : public cExportDialog {
    Q_OBJECT
public:
    frmPrijatePlatbyExport(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmPrijatePlatbyExport() override;

    int CloseStyle() const { return m_CloseStyle; }

    QComboBox* cboUsers() const { return m_Users; }
    QLineEdit* txtPassword() const { return m_Password; }
    QComboBox* cboRada() const { return m_Rada; }
    QComboBox* cboUcet() const { return m_Ucet; }
    ucDateBox* txtDatum() const { return m_Datum; }
    QCheckBox* chkDatumUhrady() const { return m_DatumUhrady; }

    void cmdExport_Click() override;
    // Only hides the dialog: the opener unloads it.
    void cmdClose_Click() override;

protected:
    QStringList Obdobi() override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void Form_Load();
    void NactiCiselnik(QComboBox* List, const QString& Member, const QString& SQL, bool Rada);
    void Exportuj();

    IMainWindow& m_Main;
    cPrijatePlatbyExport* m_PrijatePlatbyExport = nullptr;
    // The payments the last run left out, each as the engine named it.
    QStringList m_Vynechane;
    int m_CloseStyle = 2;

    cZelorPrihlaseni* m_Prihlaseni = nullptr;
    QComboBox* m_Users = nullptr;
    QLineEdit* m_Password = nullptr;
    QComboBox* m_Rada = nullptr;
    QComboBox* m_Ucet = nullptr;
    ucDateBox* m_Datum = nullptr;
    QCheckBox* m_DatumUhrady = nullptr;
};
