#pragma once
// "Export předpisů": posts the rent prescriptions of one period into the Zelor accounting
// database. The clerk picks the period (only those not yet exported, or all), Zelor's series,
// centre and contract, the dates of the documents, and signs in as a Zelor user; the export
// runs with its progress shown and the period list is built anew after it.
#include "KVR/prescriptions/IPredpisyExport.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class cAgenda;
class cConnection;
class cRevizeKalendar;
class cZelorPrihlaseni;
class ucDateBox;

class frmPredpisyExport : public QDialog, public IPredpisyExport {
    Q_OBJECT
public:
    explicit frmPredpisyExport(cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmPredpisyExport() override;

    // Builds the period list when a connection is given.
    void setConnection(std::shared_ptr<cConnection> value) override;
    void VytvorObdobi();
    void NastavDatumy();
    void cmdExport_Click();

    QComboBox* cboObdobi() const { return m_cboObdobi; }
    QCheckBox* chkOnlyNew() const { return m_chkOnlyNew; }
    QComboBox* cboRada() const { return m_cboRada; }
    QComboBox* cboStredisko() const { return m_cboStredisko; }
    QComboBox* cboZakazka() const { return m_cboZakazka; }
    ucDateBox* txtVystaveno() const { return m_txtVystaveno; }
    ucDateBox* txtPlneni() const { return m_txtPlneni; }
    ucDateBox* txtSplatno() const { return m_txtSplatno; }
    cZelorPrihlaseni* Prihlaseni() const { return m_Prihlaseni; }
    QProgressBar* prbExport() const { return m_prbExport; }
    QPushButton* cmdExport() const { return m_cmdExport; }
    QPushButton* cmdClose() const { return m_cmdClose; }
    cRevizeKalendar* Kalendar() const { return m_Kalendar; }
    // Esc and "Zavřít": with the calendar open only the calendar closes.
    void reject() override;

private:
    void Form_Load();
    void NactiParametry();
    void NactiSeznam(QComboBox* Combo, const QString& Member, const QString& Sql, int Width, const QString& Separator);
    void VyberUlozene(QComboBox* Combo, const QString& Setting);
    void UlozVolbu(QComboBox* Combo, const QString& Setting);
    bool Odmitni(const QString& Message, QWidget* Focus);
    void Exportuj();
    QWidget* BuildPredpisy();
    QWidget* BuildUcetnictvi();
    QWidget* BuildDatum();

    cAgenda& m_Agenda;
    std::shared_ptr<cConnection> m_Connection;
    bool m_StrediskaUse = false;
    bool m_ZakazkyUse = false;
    QComboBox* m_cboObdobi = nullptr;
    QCheckBox* m_chkOnlyNew = nullptr;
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
    QProgressBar* m_prbExport = nullptr;
    QPushButton* m_cmdExport = nullptr;
    QPushButton* m_cmdClose = nullptr;
};
