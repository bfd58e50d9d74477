#pragma once
// The person card: one row of the register, new or stored, on a clone of the register's
// recordset. Identity, address and codes on the first tab; membership, bank account and the
// DOUBLE 9.x key on the second; the person's prescriptions and payments and the units used on
// the third and fourth (read once, at the first choice of the tab). Saving writes the row,
// re-reads the register and the shared person lookup and closes the card; a failed save keeps
// the card open with what was typed.
#include "KVR/shell/MainFormChild.h"
#include "KVR/windowparts/cStavKarty.h"

#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;
class cADODBRecordset;
class cAgenda;
class cNajemnik;
class IMainWindow;
class ucDateBox;
class ucTextBox;

class frmNajemniciDlg : public QWidget, public MainFormChild {
    Q_OBJECT
public:
    frmNajemniciDlg(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmNajemniciDlg() override;

    QString MultiFormID() const { return m_MultiFormID; }
    void setMultiFormID(const QString& value) { m_MultiFormID = value; }
    // A person its opener showed for reading: only Storno works.
    void OpenForReading();
    // True shows the DOUBLE 9.x group; false changes nothing.
    void setDoubleData(bool value);
    // The address a new person starts with; the card writes the confirmed address back.
    void setNajemnikAdresa(cNajemnik* value);
    // Starts the work: clones the register's recordset and fills the card.
    void setDataSource(std::shared_ptr<cADODBRecordset> value);
    QVariant RecordID() const { return m_RecordID; }
    void setRecordID(const QVariant& value) { m_RecordID = value; }
    void AddNew();
    void Edit(int Position);
    bool NewMode() const { return m_NewMode; }

    // MainFormChild: 17 opens the selected unit through the passport tree.
    bool MainFormMenuAction(int Action) override;
    bool HasUnsavedChanges() const override { return m_Stav.Zmeneno(this); }
    void DiscardChanges() override { m_Stav.Zapamatuj(this); }

    // OK: checks, saves and closes; false when it stays open.
    bool cmdOK_Click();
    void cmdPrint_Click();
    // Chooses a tab (1 to 4), as a click on it does.
    void SelectTab(int Tab);

    QTabWidget* tsNajemnik() const { return m_Tabs; }
    QRadioButton* optNajemce(int Index) const { return m_Typ[Index]; }
    QLineEdit* txtPrijmeni() const { return m_Prijmeni; }
    QLineEdit* txtJmeno() const { return m_Jmeno; }
    QLineEdit* txtTitul() const { return m_Titul; }
    QLineEdit* txtObchJmeno() const { return m_ObchJmeno; }
    QLineEdit* txtAdresa(int Index) const { return m_AdresaBox[Index]; }
    QLineEdit* txtRCICO() const { return m_RCICO; }
    QLineEdit* txtSIPO() const { return m_SIPO; }
    QLineEdit* txtDIC() const { return m_DIC; }
    ucTextBox* txtClenskeCislo() const { return m_ClenskeCislo; }
    QComboBox* cboDruhClenstvi() const { return m_DruhClenstvi; }
    ucTextBox* txtClenskyPodil() const { return m_ClenskyPodil; }
    ucTextBox* txtUcet() const { return m_Ucet; }
    ucDateBox* txtDatum(int Index) const { return m_Datum[Index]; }
    QGroupBox* fraDouble() const { return m_Double; }
    QTreeWidget* lvwPredpisy() const { return m_Predpisy; }
    QTreeWidget* lvwPlatby() const { return m_Platby; }
    QTreeWidget* lvwObjekty() const { return m_Objekty; }
    QLineEdit* txtPredpisCelkem() const { return m_PredpisCelkem; }
    QLineEdit* txtPlatbyCelkem() const { return m_PlatbyCelkem; }
    QLineEdit* txtRozdil() const { return m_Rozdil; }
    QPushButton* cmdOK() const { return m_OK; }
    QPushButton* cmdStorno() const { return m_Storno; }
    QPushButton* cmdPrint() const { return m_Print; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Bound {
        QWidget* Control;
        QString Column;
    };

    void BuildLayout();
    QWidget* BuildObecne();
    QWidget* BuildDalsi();
    QWidget* BuildPlatby();
    QWidget* BuildObjekty();
    void Form_Load();
    void Fill();
    void NavrhniClenskeCislo();
    void Store();
    void OptNajemce_Click();
    void UpdateCaption();
    void TabChanged(int Index);
    void NactiPrehledPlateb();
    void NactiPrehledObjektu();
    void SetPrintButton();
    void CheckUcet();
    void FormatPodil();
    // What is wrong with the birth number, SIPO number or postcode in the box; "" when nothing is.
    QString ChybaKodu(const QLineEdit* Box) const;
    // A SIPO number typed that other persons carry is kept only when the clerk says so.
    bool SipoPonechat();
    // The boxes of codes checked as they are left and when the card is saved.
    QList<QLineEdit*> KontrolovaneKody() const;
    void SavePosition();
    QWidget* Frame() const;
    // The first required box that is empty, with its message; null when all are filled.
    QWidget* MissingField(QString* Message) const;
    // The membership does not end before it begins; else the warning and the focus on its end.
    bool CheckClenstvi();
    // A number another person holds already: named, and stored only on Yes.
    bool CheckShodaRC();
    int PersonID() const;

    IMainWindow& m_Main;
    cAgenda& m_Agenda;
    QString m_MultiFormID;
    bool m_NewMode = false;
    int m_Position = -1;
    QVariant m_RecordID = -1;
    std::shared_ptr<cADODBRecordset> m_Register;
    std::shared_ptr<cADODBRecordset> m_Card;
    cNajemnik* m_Sablona = nullptr;
    bool m_PopupFlag = false;
    bool m_Closing = false;
    cStavKarty m_Stav;
    bool m_Placed = false;
    int m_CurrentTab = 1;
    QString m_PlatbyLoaded;
    QString m_ObjektyLoaded;
    QList<Bound> m_Bound;

    QTabWidget* m_Tabs = nullptr;
    QRadioButton* m_Typ[2] = {};
    QLineEdit* m_Prijmeni = nullptr;
    QLineEdit* m_Jmeno = nullptr;
    QLineEdit* m_Titul = nullptr;
    QLineEdit* m_ObchJmeno = nullptr;
    QLineEdit* m_AdresaBox[5] = {};
    QLineEdit* m_RCICO = nullptr;
    QLineEdit* m_SIPO = nullptr;
    QLineEdit* m_DIC = nullptr;
    QList<QLabel*> m_FyzickaLabels;
    QList<QLabel*> m_PravnickaLabels;
    ucTextBox* m_ClenskeCislo = nullptr;
    QComboBox* m_DruhClenstvi = nullptr;
    ucTextBox* m_ClenskyPodil = nullptr;
    ucTextBox* m_VarSymbol = nullptr;
    ucDateBox* m_Datum[2] = {};
    ucTextBox* m_Ucet = nullptr;
    ucTextBox* m_SmerovyKod = nullptr;
    ucTextBox* m_NazevBanky = nullptr;
    ucTextBox* m_SidloBanky = nullptr;
    ucTextBox* m_NazevUctu = nullptr;
    QGroupBox* m_Double = nullptr;
    ucTextBox* m_DoubleKlic = nullptr;
    QTreeWidget* m_Predpisy = nullptr;
    QTreeWidget* m_Platby = nullptr;
    QTreeWidget* m_Objekty = nullptr;
    QLineEdit* m_PredpisCelkem = nullptr;
    QLineEdit* m_PlatbyCelkem = nullptr;
    QLineEdit* m_Rozdil = nullptr;
    QPushButton* m_OK = nullptr;
    QPushButton* m_Storno = nullptr;
    QPushButton* m_Print = nullptr;
};
