#pragma once
// "Nastavení": the settings of the open data file (administrator, prescriptions, SIPO, reminders,
// documents, postal orders) and a few of the station, on tabbed pages, plus the administrator's
// bank accounts. Only OK writes, and the dialog closes only when every store took its values;
// the bank accounts are stored at once by their own page.
#include <QDialog>
#include <QList>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class ucTextBox;
class cBankovniUcty;
class cPropertyFields;

class frmMoznosti : public QDialog {
    Q_OBJECT
public:
    // The agenda's shared bank-account collection, asked for when its page is first shown.
    using BankAccountsSource = std::function<cBankovniUcty*()>;

    frmMoznosti(cPropertyFields* DataProperties, BankAccountsSource BankovniUcty, QWidget* parent = nullptr);

    void LoadData();
    bool SaveData();
    void cmdOK_Click();

    // The registry key whose value tells that the postal-order program is installed.
    static const QString& CiSoftKey(int version);

private:
    QWidget* PageObecne();
    QWidget* PageNastaveni();
    QWidget* PageBankovniUcty();
    QWidget* PageSIPO();
    QWidget* PageUpominky();
    QWidget* PageDokumenty();
    QWidget* PageSlozenky();
    ucTextBox* BoundBox(const QString& tag, const char* name, int maxLength = 0, bool numeric = false);
    QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, const QString& key, const QString& text);
    QTreeWidgetItem* Node(const QString& key) const;

    void FillTree();
    void DetectCiSoft();
    void LoadBound();
    void SaveBound();
    void LoadTree();
    void SaveTree();
    void chkDokumenty_Click();
    void chkSlozenkyCiSoft_Click();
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
};
