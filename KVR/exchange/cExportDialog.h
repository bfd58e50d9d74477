#pragma once
// The frame of the accounting export dialogs (Zelor, Pohoda, DOUBLE): the data file's connection
// given by the opener, which builds the period list, the period list with its "Pouze nové" box,
// the bottom row's progress bar and buttons, the question before a run and the error frame of
// each step.
#include "KVR/prescriptions/IPredpisyExport.h"
#include "KVRZaklad/accounting/cExportUpozorneni.h"

#include <QDialog>
#include <QStringList>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QProgressBar;
class QPushButton;
class cAgenda;
class cConnection;
class ucDateBox;
namespace jet {
class Database;
}

class cExportDialog : public QDialog, public IPredpisyExport {
    Q_OBJECT
public:
    // The data file's connection; the period list is built from it.
    void setConnection(std::shared_ptr<cConnection> value) override;
    // Builds the period list anew: "2003 / 12", data 200312, the first selected.
    void VytvorObdobi();

    // "Export" and "Zavřít".
    virtual void cmdExport_Click() = 0;
    virtual void cmdClose_Click() { reject(); }

    QComboBox* cboObdobi() const { return m_cboObdobi; }
    // The accounting file was refused as the dialog loaded (told already): it is not to be shown.
    bool Odmitnut() const { return m_Odmitnut; }
    QCheckBox* chkOnlyNew() const { return m_chkOnlyNew; }
    QProgressBar* prbExport() const { return m_prbExport; }
    QPushButton* cmdExport() const { return m_cmdExport; }
    QPushButton* cmdClose() const { return m_cmdClose; }

protected:
    void setOdmitnut(bool value) { m_Odmitnut = value; }
    cExportDialog(cAgenda& Agenda, const QString& Name, const QString& Title, QWidget* parent);
    ~cExportDialog() override;

    // The periods (YYYYMM) of the data file to list, only those still to export with "Pouze
    // nové"; raises on an error, which leaves the list as it was.
    virtual QStringList Obdobi() = 0;
    // After the period list is built (or failed to be).
    virtual void ObdobiVytvorena() {}

    // The period list (cboObdobi) and its "Pouze nové" box (chkOnlyNew), which builds the list
    // anew, made in the frame; the caller lays them out.
    void VytvorVyberObdobi(QWidget* Frame);
    // A frame with the period list beside "Období:" and the box under it.
    QGroupBox* RamecObdobi(const QString& Title);
    // The progress bar (prbExport) and the buttons "&Export" (cmdExport) and "Zavří&t"
    // (cmdClose), neither pressed by Enter in another field; the caller lays them out.
    void VytvorTlacitka();
    // The documents' date boxes (txtVystaveno, txtPlneni, txtSplatno) made in the frame.
    static void VytvorDatumy(QWidget* Frame, ucDateBox*& Vystaveno, ucDateBox*& Plneni, ucDateBox*& Splatno);
    // The documents' dates: issued and delivered today, due in two weeks.
    static void DatumyDnes(ucDateBox* Vystaveno, ucDateBox* Plneni, ucDateBox* Splatno);
    // The documents' dates of the selected period: issued and delivered on its first day, due on
    // the data file's day of payment ("PredpisySplatnost"; without one, the month's last day).
    void DatumyObdobi(ucDateBox* Vystaveno, ucDateBox* Plneni, ucDateBox* Splatno) const;
    // Runs a step in the error frame "<Name>.<Procedure>"; false when it failed.
    bool Krok(const char* Procedure, const std::function<void()>& Body);
    // The clerk's Yes to the question before a run.
    static bool Potvrzeno(const QString& Question);
    // The question before a run, led by what the clerk should know of the period chosen first:
    // without "Pouze nové" what was exported already and would be posted again, and for
    // prescriptions the items without an account. False without a Yes, or when the notices
    // cannot be read (the failure shown).
    bool PotvrzenoPredpisy(const QString& Question, cExportUpozorneni::Ucetnictvi Kam);
    bool PotvrzenoPlatby(const QString& Question);
    // Runs the export with the busy cursor and the progress bar shown; false when it failed.
    bool Spust(const std::function<void()>& Body);
    // A missing choice: the message, then the focus to the field.
    static void Odmitni(const QString& Message, QWidget* Focus, const QString& Title = QStringLiteral("Export"));
    // The bar at Done of Total; painted at once when it moves by a percent, not after each of
    // thousands of records.
    void Prubeh(int Done, int Total);
    // The payments a run left out, one line each, shown together after it: a payment skipped
    // must not read as a success. Nothing when there are none.
    static void UkazVynechane(const QStringList& Radky);

    cAgenda& m_Agenda;
    std::shared_ptr<cConnection> m_Connection;
    QComboBox* m_cboObdobi = nullptr;
    QCheckBox* m_chkOnlyNew = nullptr;
    QProgressBar* m_prbExport = nullptr;
    QPushButton* m_cmdExport = nullptr;
    QPushButton* m_cmdClose = nullptr;
    // The dialog's name, that of its error frames.
    const QString m_Name;
    bool m_Odmitnut = false;

private:
    bool PotvrzenoS(const QString& Question, const std::function<QStringList(jet::Database&, const QString&)>& Upozorneni);

    int m_Procento = -1;
};
