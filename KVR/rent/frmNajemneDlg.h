#pragma once
// "Předpis platby": one dated rent record of a flat or a space with its base-rent line (SIPO
// code, account and exemption from the data file's accounting link), per-person switch, note
// and ordered components. It edits the record handed in: OK writes the header into it, the
// component commands change its components at once; the opener stores both or reads the record
// again. The base rent and the residents valid at the start date and the running total are
// shown beside the components.
#include "KVR/passports/cUnitRecordDialog.h"
#include "KVRdata/access/DoubleRows.h"
#include "platform/core/currency/Currency.h"

class MaskEdBox;
class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class cAgenda;
class cDataPicker;
class cFormaNajemneho;
class cNajemZakladni;
class cNajemneDefinice;
class cNajemnePolozkyList;
class cNajemneSlozky;
class cPocetObyvatel;
class cSipoKody;
class cUctovePickery;

class frmNajemneDlg : public cUnitRecordDialog {
    Q_OBJECT
public:
    frmNajemneDlg(cAgenda& Agenda, std::shared_ptr<cSipoKody> SIPOKody, QWidget* parent = nullptr);
    ~frmNajemneDlg() override;

    // Set before the record: the values shown follow them; no base-rent records disable its box.
    void setNajemZakladni(std::shared_ptr<cNajemZakladni> value);
    void setPocetObyvatel(std::shared_ptr<cPocetObyvatel> value);
    void setFormaNajemneho(std::shared_ptr<cFormaNajemneho> value);
    // The DOUBLE chart (rows 1..Count: code, name) for the account box and the component dialogs.
    void OsnovaDouble(int Count, const DoubleRows& Pole);

    QCheckBox* chkZakladni() const { return m_chkZakladni; }
    QCheckBox* chkJednNajemne() const { return m_chkJednNajemne; }
    QComboBox* cboSIPO() const { return m_cboSIPO; }
    cDataPicker* dcboZelor() const { return m_dcboZelor; }
    cDataPicker* dcboOsvobozeni() const { return m_dcboOsvobozeni; }
    QComboBox* cboUcet() const { return m_cboUcet; }
    QLabel* lblZelor() const { return m_lblZelor; }
    QLabel* lblOsvobozeni() const { return m_lblOsvobozeni; }
    QTreeWidget* lvwPolozky() const { return m_lvwPolozky; }
    QLabel* lblZakladni() const { return m_lblZakladni; }
    QLabel* lblOsoby() const { return m_lblOsoby; }
    QLabel* lblSoucet() const { return m_lblSoucet; }
    QPushButton* cmdAdd() const { return m_cmdAdd; }
    QPushButton* cmdEdit() const { return m_cmdEdit; }
    QPushButton* cmdRemove() const { return m_cmdRemove; }
    QPushButton* cmdMoveUp() const { return m_cmdMoveUp; }
    QPushButton* cmdMoveDown() const { return m_cmdMoveDown; }
    QPushButton* cmdSablona() const { return m_cmdSablona; }
    QPushButton* cmdPlati(int Index) const { return m_cmdPlati[Index]; }
    QCalendarWidget* MonthView() const { return m_MonthView; }
    cNajemnePolozkyList& Polozky() const { return *m_List; }

    void cmdAdd_Click();
    void cmdSablona_Click();
    // Refreshes the base rent and the persons valid at the start date, then the total.
    void ZobrazHodnoty();
    // Opens the calendar under the date box (0 from, 1 to).
    void OtevriKalendar(int Index);
    // The checks on leaving a box; false refuses the text (the message said why).
    bool cboSIPO_Validate();
    bool dcboZelor_Validate();
    bool dcboOsvobozeni_Validate();

    void done(int r) override;

protected:
    bool Checks() override;
    void Fill(cEntityItem& Item) override;
    void Write(cEntityItem& Item) override;
    bool FillsNew() const override { return true; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildHlavicka();
    QWidget* BuildDatum();
    QWidget* BuildPolozky();
    void Umisti();
    void UlozUmisteni() const;
    void NastavZakladni();
    void UkazZakladni();
    void VypoctiSoucet();
    // Runs the component dialog on the component; true when it was confirmed.
    bool EditPolozka(const std::shared_ptr<class cNajemnePolozkaItem>& Item);
    QString ZvolenyKodSIPO() const;
    QDate DatumOd() const;
    // The record's first month "YYYYMM"; this month without a start date.
    QString PrvniObdobi() const;
    void ZapisKalendar(const QDate& Date, bool Back);
    void ZavriKalendar();

    cAgenda& m_Agenda;
    std::shared_ptr<cSipoKody> m_SIPOKody;
    std::shared_ptr<cNajemZakladni> m_NajemZakladni;
    std::shared_ptr<cPocetObyvatel> m_PocetObyvatel;
    std::shared_ptr<cFormaNajemneho> m_FormaNajemneho;
    std::shared_ptr<cNajemneDefinice> m_Sablony;
    std::unique_ptr<cUctovePickery> m_Pickery;
    bool m_ZelorJoin = false;
    bool m_PohodaJoin = false;
    bool m_DoubleJoin = false;
    int m_OsnovaCount = 0;
    DoubleRows m_OsnovaPole;
    QString m_ZakladniKey;
    float m_Osoby = 1;
    MaskEdBox* m_KalendarBox = nullptr;

    QCheckBox* m_chkZakladni = nullptr;
    QCheckBox* m_chkJednNajemne = nullptr;
    QLabel* m_lblSIPO = nullptr;
    QComboBox* m_cboSIPO = nullptr;
    QLabel* m_lblZelor = nullptr;
    cDataPicker* m_dcboZelor = nullptr;
    QComboBox* m_cboUcet = nullptr;
    QLabel* m_lblOsvobozeni = nullptr;
    cDataPicker* m_dcboOsvobozeni = nullptr;
    QLabel* m_lblZakladni = nullptr;
    QLabel* m_lblOsoby = nullptr;
    QLabel* m_lblSoucet = nullptr;
    QTreeWidget* m_lvwPolozky = nullptr;
    QPushButton* m_cmdAdd = nullptr;
    QPushButton* m_cmdEdit = nullptr;
    QPushButton* m_cmdRemove = nullptr;
    QPushButton* m_cmdMoveUp = nullptr;
    QPushButton* m_cmdMoveDown = nullptr;
    QPushButton* m_cmdSablona = nullptr;
    QPushButton* m_cmdPlati[2] = {nullptr, nullptr};
    QCalendarWidget* m_MonthView = nullptr;
    cNajemnePolozkyList* m_List = nullptr;
};
