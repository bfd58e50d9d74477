#pragma once
// "Nastavení": the settings of the open data file (administrator, prescriptions, SIPO, reminders,
// documents, links to the accounting programs per year, postal orders) and a few of the station,
// on tabbed pages, plus the administrator's bank accounts. Only OK writes, and the dialog closes
// only when every store took its values; the bank accounts are stored at once by their own page.
#include "KVR/windowparts/cStavDialog.h"

#include <QList>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class ucTextBox;
class cAccountingYearList;
class cAgenda;
class cBankovniUcty;
class cDoubleDatabase;
class cPohodaData;
class cPropertyFields;
class cZelorData;

class frmMoznosti : public cStavDialog {
    Q_OBJECT
public:
    // The agenda's shared bank-account collection, asked for when its page is first shown.
    using BankAccountsSource = std::function<cBankovniUcty*()>;

    // The agenda's shared DOUBLE reader, asked for when a company is to be chosen.
    using DoubleReaderSource = std::function<cDoubleDatabase*()>;

    frmMoznosti(cPropertyFields* DataProperties, BankAccountsSource BankovniUcty, QWidget* parent = nullptr);
    ~frmMoznosti() override;

    // The agenda's accounting connectors, told the new paths after a save (null: none to tell).
    // Without a DOUBLE reader the dialog makes its own over the program folder's link database.
    void setAccountingLinks(cZelorData* ZelorData, cPohodaData* PohodaData, DoubleReaderSource DoubleData);

    // On an agenda whose file can only be read: said once as it opens, the data file's settings
    // take no input, and OK stores only the station's.
    void ApplyReadOnly(cAgenda* Agenda);
    // Without the right "Systémová nastavení" the data file's settings, which every station
    // shares, take no input and OK stores only the station's.
    void ApplyRights(bool SystemSettings);

    void LoadData();
    bool SaveData();
    void cmdOK_Click();

    // The registry key whose value tells that the postal-order program is installed.
    static const QString& CiSoftKey(int version);

private:
    // The minimum of the late-payment fee typed is no amount.
    void OdmitniMinimum() const;
    // The accounting pages: a link check box, its year list and the controls it enables.
    struct AccountingPage {
        QCheckBox* Join = nullptr;
        cAccountingYearList* List = nullptr;
        QList<QWidget*> Controls;
    };

    QWidget* PageObecne();
    QWidget* PageNastaveni();
    QWidget* PageBankovniUcty();
    QWidget* PageSIPO();
    QWidget* PageUpominky();
    QWidget* PageDokumenty();
    // The Zelor and POHODA pages differ only in their texts.
    struct FileLinkPageText;
    QWidget* PageFileLinks(const FileLinkPageText& text);
    QWidget* PageDouble();
    QWidget* PageSlozenky();
    ucTextBox* BoundBox(const QString& tag, const char* name, int maxLength = 0, bool numeric = false);
    QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, const QString& key, const QString& text);
    QTreeWidgetItem* Node(const QString& key) const;

    void FillTree();
    void DetectCiSoft();
    void LoadBound();
    void SaveBound();
    void LoadTree();
    // The station's settings, stored even when the data file can only be read.
    void SaveStation();
    // The data file's settings by pages that hold some of both.
    QList<QWidget*> DataFileParts() const;
    // What stays locked besides the parts: the accounting years and the tenants' tick.
    void KeepDataFileAsStored();
    void chkDokumenty_Click();
    void chkSlozenkyCiSoft_Click();

    void MakeAccountingPage(AccountingPage& target, QWidget* page, const QString& prefix, bool withStatus,
                            const char* joinName, const QString& joinCaption, const char* listName);
    void chkJoin_Click(const AccountingPage& page);
    void LoadAccounting(AccountingPage& page, const QString& joinSetting);
    void SaveAccounting(const AccountingPage& page, const QString& joinSetting);
    void TellConnectors();
    void LoadDouble();
    // A file chosen for a year row or a box; a cancel leaves either as it was.
    struct FileChoice {
        QString Title;
        QString Filter;
        QString FileName;
    };
    QString ChooseFile(const FileChoice& choice, const QString& current);
    void ChooseRowFile(QTreeWidgetItem* row, const FileChoice& choice);
    void ChooseBoxFile(ucTextBox* box, const FileChoice& choice);
    void mnuUcetnictviUprav_Click();
    void mnuPohodaUprav_Click();
    void cmdZelorSystem_Click();
    void cmdPohodaINI_Click();
    void cmdDoublePath_Click();
    void mnuDoubleSelect_Click();
    bool ChooseDoubleCompany();
    cDoubleDatabase* DoubleReader();
    void tsMoznosti_Click(int index);
    void tvwMoznosti_NodeCheck(QTreeWidgetItem* node);

    // Folder choices through the folder picker.
    void cmdDokumentyAdresar_Click(int index);
    void cmdSlozenkyAdresar_Click();
    void cmdSIPOPath_Click();
    bool ChooseFolder(ucTextBox* box, QPushButton* besideButton);

    // The bank-account page.
    void ConnectBankAccounts();
    void AddAccountRow(const std::shared_ptr<class cEntityItem>& item);
    int AccountRow(const QString& key) const;
    void ShowAccount(int row, const class cBankovniUctyItem& item);
    void cmdUctyAdd_Click();
    void cmdUctyEdit_Click();
    void cmdUctyDelete_Click();
    QString SelectedAccountKey() const;

    cPropertyFields* m_DataProperties;
    BankAccountsSource m_BankAccountsSource;
    cBankovniUcty* m_oBankovniUcty = nullptr;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
    bool m_bItemClickedUcty = false;
    bool m_ReadOnly = false;
    int m_PageShown = 0;

    QTabWidget* m_tsMoznosti;
    QTreeWidget* m_tvwMoznosti = nullptr;
    class QTreeWidget* m_lvwUcty = nullptr;
    QCheckBox* m_chkDruzstvo = nullptr;
    QCheckBox* m_chkDokumenty = nullptr;
    QCheckBox* m_chkSlozenkyCiSoft = nullptr;
    QRadioButton* m_optCiSoftKodovani[2] = {nullptr, nullptr};
    ucTextBox* m_txtSIPOPath = nullptr;
    ucTextBox* m_txtSlozenkyAdresar = nullptr;
    QPushButton* m_cmdSlozenkyAdresar = nullptr;
    QList<ucTextBox*> m_txtDokumentyAdresar;
    QList<QPushButton*> m_cmdDokumentyAdresar;
    QList<QWidget*> m_DokumentyControls;
    QList<QWidget*> m_SlozenkyControls;

    AccountingPage m_Zelor;
    AccountingPage m_Pohoda;
    AccountingPage m_Double;
    ucTextBox* m_txtObecneICO = nullptr;
    ucTextBox* m_txtZelorSystem = nullptr;
    ucTextBox* m_txtPohodaINI = nullptr;
    ucTextBox* m_txtDoublePath = nullptr;
    QPushButton* m_cmdDoublePath = nullptr;
    QComboBox* m_cboDoubleCodePage = nullptr;

    cZelorData* m_ZelorData = nullptr;
    cPohodaData* m_PohodaData = nullptr;
    DoubleReaderSource m_DoubleReaderSource;
    std::unique_ptr<cDoubleDatabase> m_OwnDoubleReader;
};
