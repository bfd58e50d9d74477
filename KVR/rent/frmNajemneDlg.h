#pragma once
// "Předpis platby": one dated rent record of a flat or a space with its base-rent line, SIPO
// code, account, per-person switch, note and ordered components. It edits the record handed in:
// OK writes the header into it, the component commands change its components at once; the
// opener stores both or reads the record again. The base rent and the residents valid at the
// start date and the running total are shown beside the components.
#include "KVR/passports/cUnitRecordDialog.h"
#include "platform/core/currency/Currency.h"

#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class cAgenda;
class cNajemZakladni;
class cNajemneSlozky;
class cPocetObyvatel;
class cSipoKody;

class frmNajemneDlg : public cUnitRecordDialog {
    Q_OBJECT
public:
    frmNajemneDlg(cAgenda& Agenda, std::shared_ptr<cSipoKody> SIPOKody, QWidget* parent = nullptr);
    ~frmNajemneDlg() override;

    // Set before the record: the values shown follow them; no base-rent records disable its box.
    void setNajemZakladni(std::shared_ptr<cNajemZakladni> value);
    void setPocetObyvatel(std::shared_ptr<cPocetObyvatel> value);

    QCheckBox* chkZakladni() const { return m_chkZakladni; }
    QCheckBox* chkJednNajemne() const { return m_chkJednNajemne; }
    QComboBox* cboSIPO() const { return m_cboSIPO; }
    QLineEdit* txtUcet() const { return m_txtUcet; }
    QTreeWidget* lvwPolozky() const { return m_lvwPolozky; }
    QLabel* lblZakladni() const { return m_lblZakladni; }
    QLabel* lblOsoby() const { return m_lblOsoby; }
    QLabel* lblSoucet() const { return m_lblSoucet; }
    QPushButton* cmdAdd() const { return m_cmdAdd; }
    QPushButton* cmdEdit() const { return m_cmdEdit; }
    QPushButton* cmdRemove() const { return m_cmdRemove; }
    QPushButton* cmdMoveUp() const { return m_cmdMoveUp; }
    QPushButton* cmdMoveDown() const { return m_cmdMoveDown; }

    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdRemove_Click();
    // +1 moves the selected component down, -1 up.
    void Posun(int Smer);
    // Refreshes the base rent and the persons valid at the start date, then the total.
    void ZobrazHodnoty();

protected:
    bool Checks() override;
    void Fill(cEntityItem& Item) override;
    void Write(cEntityItem& Item) override;
    bool FillsNew() const override { return true; }

private:
    QWidget* BuildHlavicka();
    QWidget* BuildPolozky();
    void Hold(std::shared_ptr<cNajemneSlozky> Slozky);
    void DataLoad();
    void NewRecord(const ItemPtr& Item, const ItemPtr& BeforeItem);
    void ItemChanged(const ItemPtr& Item);
    void ItemRemoved(const ItemPtr& Item);
    QTreeWidgetItem* RowOf(const QString& Key) const;
    void FillRow(QTreeWidgetItem* Row, const cEntityItem& Item) const;
    void VypoctiSoucet();
    void NastavTlacitka();
    QString SelectedKey() const;
    // Runs the component dialog on Item; true when it was confirmed.
    bool EditPolozka(const ItemPtr& Item);
    QString ZvolenyKodSIPO() const;
    QDate DatumOd() const;

    cAgenda& m_Agenda;
    std::shared_ptr<cSipoKody> m_SIPOKody;
    std::shared_ptr<cNajemZakladni> m_NajemZakladni;
    std::shared_ptr<cPocetObyvatel> m_PocetObyvatel;
    std::shared_ptr<cNajemneSlozky> m_Polozky;
    std::shared_ptr<bool> m_Alive;
    QString m_PosledniSIPO;
    QString m_ZakladniKey;
    vb::Currency m_Zakladni;
    float m_Osoby = 0;

    QCheckBox* m_chkZakladni = nullptr;
    QCheckBox* m_chkJednNajemne = nullptr;
    QComboBox* m_cboSIPO = nullptr;
    QLineEdit* m_txtUcet = nullptr;
    QLabel* m_lblZakladni = nullptr;
    QLabel* m_lblOsoby = nullptr;
    QLabel* m_lblSoucet = nullptr;
    QTreeWidget* m_lvwPolozky = nullptr;
    QPushButton* m_cmdAdd = nullptr;
    QPushButton* m_cmdEdit = nullptr;
    QPushButton* m_cmdRemove = nullptr;
    QPushButton* m_cmdMoveUp = nullptr;
    QPushButton* m_cmdMoveDown = nullptr;
};
