#pragma once
// "Export předpisů": posts the rent prescriptions of one period into the Zelor accounting
// database. The clerk picks the period (only those not yet exported, or all), Zelor's series,
// centre and contract, the dates of the documents, and signs in as a Zelor user; the export
// runs with its progress shown and the period list is built anew after it.
#include "KVR/exchange/cExportDialog.h"

class QLabel;
class cRevizeKalendar;
class cZelorPrihlaseni;
class ucDateBox;

class frmPredpisyExport : public cExportDialog {
    Q_OBJECT
public:
    explicit frmPredpisyExport(cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmPredpisyExport() override;

    void NastavDatumy();
    void cmdExport_Click() override;

    QComboBox* cboRada() const { return m_cboRada; }
    QComboBox* cboStredisko() const { return m_cboStredisko; }
    QComboBox* cboZakazka() const { return m_cboZakazka; }
    ucDateBox* txtVystaveno() const { return m_txtVystaveno; }
    ucDateBox* txtPlneni() const { return m_txtPlneni; }
    ucDateBox* txtSplatno() const { return m_txtSplatno; }
    cZelorPrihlaseni* Prihlaseni() const { return m_Prihlaseni; }
    cRevizeKalendar* Kalendar() const { return m_Kalendar; }
    // Esc and "Zavřít": with the calendar open only the calendar closes.
    void reject() override;

protected:
    QStringList Obdobi() override;
    void ObdobiVytvorena() override;

private:
    void Form_Load();
    void NactiParametry();
    void NactiSeznam(QComboBox* Combo, const QString& Member, const QString& Sql, int Width, const QString& Separator);
    void Exportuj();
    QWidget* BuildUcetnictvi();
    QWidget* BuildDatum();

    bool m_StrediskaUse = false;
    bool m_ZakazkyUse = false;
    QComboBox* m_cboRada = nullptr;
    QLabel* m_lblStredisko = nullptr;
    QComboBox* m_cboStredisko = nullptr;
    QLabel* m_lblZakazka = nullptr;
    QComboBox* m_cboZakazka = nullptr;
    ucDateBox* m_txtVystaveno = nullptr;
    ucDateBox* m_txtPlneni = nullptr;
    ucDateBox* m_txtSplatno = nullptr;
    cZelorPrihlaseni* m_Prihlaseni = nullptr;
    cRevizeKalendar* m_Kalendar = nullptr;
};
