#pragma once
// "Položka předpisu": one item of a unit's rent or of a rent template. The opener loads the
// dialog, fills the DOUBLE chart when that link is on, marks a per-unit rent, hands it the
// item to edit (a new one from the collection or the collection's own), shows it modally and
// reads CloseStyle: 1 when OK wrote the fields into the item, 2 otherwise. Nothing is stored.
//
// The account and exemption rows follow the data file's links: Zelor (its chart and exemption
// codes), Pohoda (its chart and VAT classifications of income), DOUBLE (the chart handed in),
// or none (both rows hidden, the item's values kept). DOUBLE on governs alone.
#include "KVR/windowparts/cStavDialog.h"
#include "KVRZaklad/core/entity/EntityConnections.h"

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class DoubleRows;
class cAgenda;
class cDataPicker;
class cDruhySluzeb;
class cNajemneNazvy;
class cNajemnePolozkaItem;
class cSipoKody;
class cUctovePickery;
class ucTextBox;

class frmNajemnePolozkaItem : public cStavDialog {
    Q_OBJECT
public:
    enum class Rezim { Zadny, Zelor, Pohoda, Double };

    // SIPOKody: the application's SIPO codes (none gives an empty SIPO list).
    frmNajemnePolozkaItem(cAgenda& Agenda, std::shared_ptr<cSipoKody> SIPOKody, QWidget* parent = nullptr);
    ~frmNajemnePolozkaItem() override;

    int CloseStyle() const { return m_CloseStyle; }
    Rezim LinkMode() const { return m_Rezim; }
    std::shared_ptr<cNajemnePolozkaItem> NajemnePolozka() const { return m_Polozka; }
    // Shows the item in the fields; none only lets go of the names list.
    void setNajemnePolozka(std::shared_ptr<cNajemnePolozkaItem> Item);
    // True shows the per-unit box and makes the window taller; false changes nothing.
    void setJednotkoveNajemne(bool Value);
    // The DOUBLE chart: rows 1..Count with the code in column 1 and the name in column 2.
    void OsnovaDouble(int Count, const DoubleRows& Pole);
    // Runs the dialog on Item as the rent windows do (Osnova hands it the DOUBLE chart; Jednotkove
    // shows the per-unit box); true when it was confirmed.
    static bool Uprav(cAgenda& Agenda, std::shared_ptr<cSipoKody> SIPOKody, QWidget* parent,
                      const std::shared_ptr<cNajemnePolozkaItem>& Item, bool Jednotkove,
                      const std::function<void(frmNajemnePolozkaItem&)>& Osnova);

    ucTextBox* txtNazev() const { return m_txtNazev; }
    QComboBox* cboNazev() const { return m_cboNazev; }
    ucTextBox* txtCastka() const { return m_txtCastka; }
    QLabel* lblCastka() const { return m_lblCastka; }
    QCheckBox* chkVybaveniBytu() const { return m_chkVybaveniBytu; }
    cDataPicker* cboZelor() const { return m_cboZelor; }
    QLabel* lblZelor() const { return m_lblZelor; }
    QComboBox* cboUcet() const { return m_cboUcet; }
    cDataPicker* cboOsvobozeni() const { return m_cboOsvobozeni; }
    QLabel* lblOsvobozeni() const { return m_lblOsvobozeni; }
    QComboBox* cboSIPO() const { return m_cboSIPO; }
    QComboBox* cboUrceni() const { return m_cboUrceni; }
    QComboBox* cboPouziti() const { return m_cboPouziti; }
    QCheckBox* chkJednotkove() const { return m_chkJednotkove; }
    QPushButton* cmdOK() const { return m_cmdOK; }

    void cmdOK_Click();
    // The checks on leaving a field; false refuses the value (the message said why).
    bool cboZelor_Validate();
    bool cboOsvobozeni_Validate();
    bool cboSIPO_Validate();
    bool cboUrceni_Validate();

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetUpLink(bool Zelor, bool Pohoda, bool Double);
    void EnablePickers();
    void HideAccountRows();
    void NactiNazvy(std::shared_ptr<cNajemneNazvy> Names);
    void NactiSIPO();
    void NactiDruhy();
    void UkazDruh(int DruhSluzby);
    void VybaveniBytuChange();
    void UrceniChanged();
    void Hide(int Style);
    void SavePosition();

    cAgenda& m_Agenda;
    std::shared_ptr<cSipoKody> m_oSIPOKody;
    std::shared_ptr<cDruhySluzeb> m_oDruhySluzeb;
    std::shared_ptr<cNajemneNazvy> m_Nazvy;
    std::shared_ptr<cNajemnePolozkaItem> m_Polozka;
    EntityConnections m_Connections;
    std::unique_ptr<cUctovePickery> m_Pickery;
    Rezim m_Rezim = Rezim::Zadny;
    int m_CloseStyle = 2;
    bool m_Syncing = false;

    ucTextBox* m_txtNazev;
    QComboBox* m_cboNazev;
    QLabel* m_lblCastka;
    ucTextBox* m_txtCastka;
    QCheckBox* m_chkVybaveniBytu;
    QLabel* m_lblZelor;
    cDataPicker* m_cboZelor;
    QComboBox* m_cboUcet;
    QLabel* m_lblOsvobozeni;
    cDataPicker* m_cboOsvobozeni;
    QLabel* m_lblSIPO;
    QComboBox* m_cboSIPO;
    QLabel* m_lblUrceni;
    QComboBox* m_cboUrceni;
    QLabel* m_lblPouziti;
    QComboBox* m_cboPouziti;
    QCheckBox* m_chkJednotkove;
    QPushButton* m_cmdOK;
    QPushButton* m_cmdStorno;
};
