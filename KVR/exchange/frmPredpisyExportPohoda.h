#pragma once
// "Export předpisů": posts the rent prescriptions of a period into Pohoda as issued invoices.
// The clerk picks the period ("Pouze nové" lists only periods with prescriptions still to
// export), the three dates and Pohoda's number series, pre-posting and centre (remembered for
// the machine); the engine shows the end or the error itself and the dialog stays open.
#include "KVR/exchange/cPohodaDialog.h"

#include <memory>

class QLabel;
class ucDateBox;
namespace pohoda {
struct Pamet;
}

class frmPredpisyExportPohoda : public cPohodaDialog {
    Q_OBJECT
public:
    explicit frmPredpisyExportPohoda(cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmPredpisyExportPohoda() override;

    ucDateBox* txtVystaveno() const { return m_txtVystaveno; }
    ucDateBox* txtPlneni() const { return m_txtPlneni; }
    ucDateBox* txtSplatno() const { return m_txtSplatno; }
    QComboBox* cboRada() const { return m_cboRada; }
    QComboBox* cboPredkontace() const { return m_cboPredkontace; }
    QComboBox* cboStredisko() const { return m_cboStredisko; }
    QLabel* lblStredisko() const { return m_lblStredisko; }

    void cmdExport_Click() override;

private:
    void Priprav(const std::shared_ptr<cConnection>& Pohoda);

    ucDateBox* m_txtVystaveno = nullptr;
    ucDateBox* m_txtPlneni = nullptr;
    ucDateBox* m_txtSplatno = nullptr;
    QComboBox* m_cboRada = nullptr;
    QComboBox* m_cboPredkontace = nullptr;
    QLabel* m_lblStredisko = nullptr;
    QComboBox* m_cboStredisko = nullptr;
    // The payers and the address book the periods exported from this dialog share.
    std::shared_ptr<pohoda::Pamet> m_Pamet;
};
