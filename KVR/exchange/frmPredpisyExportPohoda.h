#pragma once
// "Export předpisů": posts the rent prescriptions of a period into Pohoda as issued invoices.
// The clerk picks the period ("Pouze nové" lists only periods with prescriptions still to
// export), the three dates and Pohoda's number series, pre-posting and centre (remembered for
// the machine); the engine shows the end or the error itself and the dialog stays open.
#include "KVR/exchange/cPohodaDialog.h"
#include "KVR/prescriptions/IPredpisyExport.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class cAgenda;
class cConnection;
class ucDateBox;

class frmPredpisyExportPohoda : public cPohodaDialog, public IPredpisyExport {
    Q_OBJECT
public:
    explicit frmPredpisyExportPohoda(cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmPredpisyExportPohoda() override;

    // Rebuilds the period list.
    void setConnection(std::shared_ptr<cConnection> value) override { cPohodaDialog::setConnection(std::move(value)); }

    QComboBox* cboObdobi() const { return m_cboObdobi; }
    QCheckBox* chkOnlyNew() const { return m_chkOnlyNew; }
    ucDateBox* txtVystaveno() const { return m_txtVystaveno; }
    ucDateBox* txtPlneni() const { return m_txtPlneni; }
    ucDateBox* txtSplatno() const { return m_txtSplatno; }
    QComboBox* cboRada() const { return m_cboRada; }
    QComboBox* cboPredkontace() const { return m_cboPredkontace; }
    QComboBox* cboStredisko() const { return m_cboStredisko; }
    QLabel* lblStredisko() const { return m_lblStredisko; }
    QProgressBar* prbExport() const { return m_prbExport; }
    QPushButton* cmdExport() const { return m_cmdExport; }
    QPushButton* cmdClose() const { return m_cmdClose; }

    void cmdExport_Click();

private:
    void Priprav(const std::shared_ptr<cConnection>& Pohoda);

    ucDateBox* m_txtVystaveno = nullptr;
    ucDateBox* m_txtPlneni = nullptr;
    ucDateBox* m_txtSplatno = nullptr;
    QComboBox* m_cboRada = nullptr;
    QComboBox* m_cboPredkontace = nullptr;
    QLabel* m_lblStredisko = nullptr;
    QComboBox* m_cboStredisko = nullptr;
};
