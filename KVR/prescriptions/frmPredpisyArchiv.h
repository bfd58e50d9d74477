#pragma once
// "Předpisy": the archive of every prescription of the open agenda, of every month and type, in
// one grid over the view sqlPredpisyArchiv. Finds, sorts, narrows by type, by the conditions of
// the filter dialog or by the current cell, sums what passes, and deletes a prescription with
// its lines and payment links. One instance; the main window routes its menus and keys to it.
#include "KVR/reports/Zobrazeni.h"
#include "KVR/shell/CommandNames.h"
#include "KVR/windowparts/cListFrame.h"
#include "KVRVystupy/core/Sestava.h"

#include <memory>

class QComboBox;
class cADODBRecordset;
class cPasporty;
namespace reports {
class ReportParameters;
}

class frmPredpisyArchiv : public cListFrame {
    Q_OBJECT
public:
    frmPredpisyArchiv(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmPredpisyArchiv() override;

    // The start choice: a year (four digits) or a period YYYYMM; 0 leaves the list whole.
    void setObdobiStart(qint32 value);

    // The filter of the conditions: the conditions kept as items, and whether it is on.
    QString FilterItems() const { return m_FilterItems; }
    void setFilterItems(const QString& value) { m_FilterItems = value; }
    void ActivateFilter() override;
    void FilterEditButton() override;
    void FilterSelectButton() override;
    void SumaCalculate();
    // The text the sums box shows for the rows that pass.
    QString SumaText() const;

    QComboBox* cboTypPredpisu() const { return m_Typ; }

    // Moves to the prescription and opens its card; nothing when the rows do not hold it.
    Q_INVOKABLE void EditRecord(int RecordID);
    // The person rows ("SELECT * FROM sqlNajemnici;") handed to every card, read at the first
    // request and kept.
    std::shared_ptr<cADODBRecordset> Najemnici();

protected:
    void ButtonClick(const QString& Key) override;
    bool HasFilterConditions() const override { return !m_FilterItems.isEmpty(); }
    void FilterReset() override;
    void NewRecord() override;
    void OpenCurrent() override;
    void DeleteCurrent() override;
    void ShowReport(bool Preview) override;
    QStringList RowButtons() const override;

private:
    void Form_Load();
    void BuildToolbar();
    void cboTypPredpisu_Click();
    // Puts the type selector on its first entry without filtering.
    void ResetTyp();

    // The reports and the period tools.
    void VytvorObdobi(QComboBox* Obdobi);
    void ZobrazVypisObdobi(const QString& Obdobi, Zobrazeni ViewType, bool Rok);
    void ZobrazSestavu(Sestava Druh, Zobrazeni ViewType, const reports::ReportParameters& Parametry);
    void ZobrazSipo(int KodZmeny);
    void VyhledejDuplicity();
    void OdstranitObdobi();
    void NastavPotvrzeni();
    void ZobrazUpominky();

    // The outputs of the listed prescriptions.
    void ExportExcel();
    void SlozenkyCiSoft();
    void ExportUcetnictvi(const char* Join, const QString& Titulek, cCommandName Okno);
    // A window of the registry; the not-available message when none is made.
    std::unique_ptr<QWidget> VytvorOkno(cCommandName Name);
    void OtevriDialog(cCommandName Name);
    static void UkazModalne(QWidget* Window);
    // The criteria text that lies on the rows; "" when none.
    QString ArchivFilter() const;
    // The filter in the clerk's words: the house, unit, tenant and type by name.
    QString ArchivFilterPopis() const;
    // The card of the current row: the archived card for rent, the hand-made one otherwise.
    void OtevriKartu();
    // A new prescription of the type made by hand.
    void NovyPredpis(int Typ);

    QComboBox* m_Typ = nullptr;
    QString m_FilterItems;
    std::shared_ptr<cADODBRecordset> m_Najemnici;
};
