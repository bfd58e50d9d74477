#pragma once
// "Export předpisů": the prescriptions of one period into DOUBLE 9.x. The clerk chooses the
// period, the three dates and the document kind, cost centre and price group that DOUBLE
// offers; the export itself is cPredpisyExportDouble. The window stays open after a run.
#include "KVR/prescriptions/IPredpisyExport.h"

#include <QDialog>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QMenu;
class QProgressBar;
class QPushButton;
class cAgenda;
class cRevizeKalendar;
class ucDateBox;

class frmPredpisyExportDouble : public QDialog, public IPredpisyExport {
    Q_OBJECT
public:
    explicit frmPredpisyExportDouble(cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmPredpisyExportDouble() override;

    void setConnection(std::shared_ptr<cConnection> value) override;
    void VytvorObdobi();
    void NastavDatumy();

    QComboBox* cboObdobi() const { return m_Obdobi; }
    QCheckBox* chkOnlyNew() const { return m_OnlyNew; }
    ucDateBox* txtVystaveno() const { return m_Vystaveno; }
    ucDateBox* txtPlneni() const { return m_Plneni; }
    ucDateBox* txtSplatno() const { return m_Splatno; }
    QComboBox* cboDruhDokladu() const { return m_DruhDokladu; }
    QComboBox* cboStredisko() const { return m_Stredisko; }
    QComboBox* cboCenovaSkupina() const { return m_CenovaSkupina; }
    QMenu* mnuStredisko() const { return m_MenuStredisko; }
    QPushButton* cmdExport() const { return m_Export; }
    QPushButton* cmdClose() const { return m_Close; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    void BuildLayout();
    void Form_Load();
    void NactiDouble();
    void cboStredisko_Click();
    void cmdExport_Click();
    void Exportuj();
    void ProcessStep(int Done, int Total);

    cAgenda& m_Agenda;
    std::shared_ptr<cConnection> m_Connection;
    QComboBox* m_Obdobi;
    QCheckBox* m_OnlyNew;
    ucDateBox* m_Vystaveno;
    ucDateBox* m_Plneni;
    ucDateBox* m_Splatno;
    QComboBox* m_DruhDokladu;
    QComboBox* m_Stredisko;
    QComboBox* m_CenovaSkupina;
    QProgressBar* m_Prubeh;
    QPushButton* m_Export;
    QPushButton* m_Close;
    QMenu* m_MenuStredisko;
    cRevizeKalendar* m_Kalendar;
};
