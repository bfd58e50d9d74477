#pragma once
// "Export dat": the passport codes (buildings, floors, units and their current tenants) rebuilt
// in the data file's table ZelorKVRID and copied into the table of the same name in the Zelor
// accounting database, in five steps that the window highlights one after the other. Each
// table is replaced in one transaction, so a failed step leaves it as it was.
#include "KVRVystupy/outputs/cKodyKVR.h"

#include <QDialog>
#include <QString>

class QLabel;
class QProgressBar;
class QPushButton;
class cADODBRecordset;
class cAgenda;
class IMainWindow;
namespace jet {
class Database;
}

class frmExportKodyKVR : public QDialog {
    Q_OBJECT
public:
    static constexpr int kSteps = 6;

    frmExportKodyKVR(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmExportKodyKVR() override;

    QLabel* lblStep(int Index) const { return m_Step[Index]; }
    QProgressBar* pgbPrubeh() const { return m_Prubeh; }
    QPushButton* cmdExport() const { return m_Export; }
    QPushButton* cmdClose() const { return m_Close; }

    void cmdExport_Click();

private:
    void Form_Load();
    bool ExportDat();
    bool DeleteRecordsKVR(QString& Chyba);
    bool CreateNewKVRIDRecords(QString& Chyba);
    bool OpenRecordsZelor(QString& Chyba);
    bool DeleteRecordsZelor(QString& Chyba);
    bool TransferRecords(QString& Chyba);
    // A table's replacement in one transaction: opened and the table emptied, then filled and
    // committed. A failure is logged; the clean-up rolls back what is left open.
    bool Vyprazdni(jet::Database& Db, bool& Trans, const char* Procedure, const QString& Text, QString& Chyba);
    bool Napln(jet::Database& Db, bool& Trans, const QList<cKodyKVR::Kod>& Kody, const char* Procedure);
    void CleanUp();
    void Highlight(int Step);
    void Normal(int Step);
    static void Append(QString& Chyba, const QString& Text);
    static void LogError(const char* Procedure, int Number, const QString& Description);

    IMainWindow& m_Main;
    cAgenda& m_Agenda;
    QLabel* m_Step[kSteps];
    QProgressBar* m_Prubeh;
    QPushButton* m_Export;
    QPushButton* m_Close;
    // One export's state: the databases whose transaction is open, and the Zelor membership.
    jet::Database* m_Data = nullptr;
    jet::Database* m_Zelor = nullptr;
    bool m_DataTrans = false;
    bool m_ZelorTrans = false;
    bool m_Member = false;
};
