#pragma once
// "Přenos do účetnictví Pohoda": posts the SIPO payments of a month into Pohoda. The clerk picks
// the month ("Pouze nové" lists only months with payments still to transfer), Pohoda's number
// series and pre-posting (remembered for the machine) and the booking date, or books each
// payment on its own date. The problems of single payments are shown together after the run.
#include "KVR/exchange/cPohodaDialog.h"
#include "KVRZaklad/accounting/cPrijatePlatbyExportPohoda.h"

#include <QStringList>
#include <optional>

class cADODBRecordset;
class ucDateBox;

class frmPrijatePlatbyExportPohoda : public cPohodaDialog {
    Q_OBJECT
public:
    using Vyber = std::function<std::optional<int>(const cPrijatePlatbyExportPohoda::Vyber&, QWidget* parent)>;

    explicit frmPrijatePlatbyExportPohoda(cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmPrijatePlatbyExportPohoda() override;

    int CloseStyle() const { return m_CloseStyle; }
    // Stands in for the prescription picker "Výběr předpisu pro propojení" (a script in tests);
    // an empty one gives the picker back.
    static void setVyberPredpisu(Vyber value);

    QComboBox* cboRada() const { return m_cboRada; }
    QComboBox* cboKontace() const { return m_cboKontace; }
    ucDateBox* txtDatum() const { return m_txtDatum; }
    QCheckBox* chkDatumUhrady() const { return m_chkDatumUhrady; }

    void cmdExport_Click() override;

protected:
    void reject() override;

private:
    void Priprav(const std::shared_ptr<cConnection>& Pohoda);
    // The clerk's choice in the picker; nullopt skips the payment.
    std::optional<int> VyberPredpis(const cPrijatePlatbyExportPohoda::Vyber& Vyber);
    void UkazChyby() const;
    int m_CloseStyle = 2;
    QStringList m_Chyby;
    std::shared_ptr<cADODBRecordset> m_Pasporty;

    QComboBox* m_cboRada = nullptr;
    QComboBox* m_cboKontace = nullptr;
    ucDateBox* m_txtDatum = nullptr;
    QCheckBox* m_chkDatumUhrady = nullptr;
};
