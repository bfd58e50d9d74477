#pragma once
// "Export předpisů": the prescriptions of one period into DOUBLE 9.x. The clerk chooses the
// period, the three dates and the document kind, cost centre and price group that DOUBLE
// offers; the export itself is cPredpisyExportDouble. The window stays open after a run.
#include "KVR/exchange/cExportDialog.h"

class QMenu;
class cRevizeKalendar;
class ucDateBox;

class frmPredpisyExportDouble : public cExportDialog {
    Q_OBJECT
public:
    explicit frmPredpisyExportDouble(cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmPredpisyExportDouble() override;

    void NastavDatumy();
    void cmdExport_Click() override;

    ucDateBox* txtVystaveno() const { return m_Vystaveno; }
    ucDateBox* txtPlneni() const { return m_Plneni; }
    ucDateBox* txtSplatno() const { return m_Splatno; }
    QComboBox* cboDruhDokladu() const { return m_DruhDokladu; }
    QComboBox* cboStredisko() const { return m_Stredisko; }
    QComboBox* cboCenovaSkupina() const { return m_CenovaSkupina; }
    QMenu* mnuStredisko() const { return m_MenuStredisko; }

protected:
    QStringList Obdobi() override;
    void ObdobiVytvorena() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    void BuildLayout();
    void Form_Load();
    void NactiDouble();
    void cboStredisko_Click();
    void Exportuj();

    ucDateBox* m_Vystaveno = nullptr;
    ucDateBox* m_Plneni = nullptr;
    ucDateBox* m_Splatno = nullptr;
    QComboBox* m_DruhDokladu = nullptr;
    QComboBox* m_Stredisko = nullptr;
    QComboBox* m_CenovaSkupina = nullptr;
    QMenu* m_MenuStredisko = nullptr;
    cRevizeKalendar* m_Kalendar = nullptr;
};
