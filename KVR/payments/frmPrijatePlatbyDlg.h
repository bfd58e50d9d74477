#pragma once
// "Přijatá platba": the card of one payment received. The first tab holds the document, the
// building, unit and payer (found by the variable symbol) and the amount; the second the
// prescriptions the payment pays: one clicked (the whole payment on it), several ticked (each
// up to its amount due, until the payment is used up) or none with a period of its own. A
// stored payment opens locked with its links; the unlock lets them be replaced at the save,
// which writes the payment, its links and the amounts due together.
#include "KVR/payments/IPrijatePlatbaKarta.h"
#include "KVR/shell/MainFormChild.h"
#include "KVR/windowparts/cStavKarty.h"
#include "KVRZaklad/core/entity/EntityConnections.h"
#include "platform/core/currency/Currency.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QComboBox;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class cAgenda;
class cEntityItem;
class cPredpisPickers;
class cPredpisy;
class cPredpisyItem;
class cRevizeKalendar;
class cSipoKody;
class IMainWindow;
class ucDateBox;
class ucObdobi;
class ucTextBox;

class frmPrijatePlatbyDlg : public QWidget, public MainFormChild, public IPrijatePlatbaKarta {
    Q_OBJECT
    Q_PROPERTY(bool OnActiveReload READ OnActiveReload WRITE setOnActiveReload)
public:
    frmPrijatePlatbyDlg(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmPrijatePlatbyDlg() override;

    // The opening protocol, in this order.
    void setMultiFormID(const QString& value) override { m_MultiFormID = value; }
    QString MultiFormID() const { return m_MultiFormID; }
    void setPasportyDomy(cPasporty* value) override;
    void setNajemnici(std::shared_ptr<cADODBRecordset> value) override;
    void setPrijatePlatby(std::shared_ptr<cPrijatePlatby> value) override;
    void setPrijatePlatbyItem(std::shared_ptr<cPrijatePlatbyItem> value) override;
    const std::shared_ptr<cPrijatePlatbyItem>& PrijatePlatbyItem() const { return m_Item; }

    // Reload the prescription list at the next activation.
    bool OnActiveReload() const { return m_OnActiveReload; }
    void setOnActiveReload(bool value) { m_OnActiveReload = value; }
    // Re-reads the payer rows (a person card closed); keeps the chosen payer.
    Q_INVOKABLE void RefreshNajemnik();
    // A prescription card changed its prescription (and dropped its link to Platba, when not
    // 0): the card of that payment drops its row; the list is read again when it shows it.
    void AktualizujPredpis(qint32 Predpis, qint32 Platba);

    // 18 opens the prescription of the row, 19 puts the unsplit rest on it, 20 reloads.
    bool MainFormMenuAction(int Code) override;
    bool HasUnsavedChanges() const override { return m_Stav.Zmeneno(this); }
    void DiscardChanges() override { m_Stav.Zapamatuj(this); }

    // The card's states.
    bool Locked() const;
    bool Unlocked() const { return m_Unlocked; }
    // Validates and stores; false (said, the card as it was) when nothing was stored.
    bool SaveData();
    // The payer lookup by the variable symbol (leaving the box after a change, or "...").
    void VyhledejNajemce();
    void NavrhniPlatbu();
    // The building, unit and payer the lookup proposed stand as it left them, no prescription
    // chosen: a changed date or symbol may look up again.
    bool NavrhTrva() const;
    // The payer's unpaid prescriptions by symbol, unit and payer.
    void NactiPredpisy();
    // The notice of what other tenants owe under the symbol; none for an empty text.
    void UkazPredchozi(const QString& Text);
    // The overpaid prescriptions and credits of the same symbol, unit and payer, apart.
    void UkazPreplatky(const QString& VS, int Pasport, int Najemnik);
    // The unlock, after the question.
    void cmdUnlock_Click();
    void PovolPreplatek();
    // "Rozděleno: … / Zbývá: …" of the split amount and the rest.
    QString RozdelText() const;

    QTabWidget* tsPlatba() const { return m_Tabs; }
    ucDateBox* txtDatum() const { return m_txtDatum; }
    QPushButton* cmdDatum() const { return m_cmdDatum; }
    ucTextBox* txtDoklad() const { return m_txtDoklad; }
    ucTextBox* txtPopis() const { return m_txtPopis; }
    ucTextBox* txtVystavil() const { return m_txtVystavil; }
    QComboBox* cboDum() const { return m_cboDum; }
    QComboBox* cboObjekt() const { return m_cboObjekt; }
    ucTextBox* txtVS() const { return m_txtVS; }
    QPushButton* cmdVSFind() const { return m_cmdVSFind; }
    QComboBox* cboNajemnik() const { return m_cboNajemnik; }
    ucTextBox* txtCastka() const { return m_txtCastka; }
    QComboBox* cboSIPO() const { return m_cboSIPO; }
    QPushButton* cmdSIPOwiz() const { return m_cmdSIPOwiz; }
    QLineEdit* txtPoznamka() const { return m_txtPoznamka; }
    ucObdobi* utxObdobi() const { return m_utxObdobi; }
    QLabel* lblObdobi() const { return m_lblObdobi; }
    QTreeWidget* lvwPredpisy() const { return m_lvwPredpisy; }
    QCheckBox* chkNoSelect() const { return m_chkNoSelect; }
    QCheckBox* chkMultiPay() const { return m_chkMultiPay; }
    QLabel* lblRozdel() const { return m_lblRozdel; }
    QLabel* lblPredchozi() const { return m_lblPredchozi; }
    QLabel* lblPreplatky() const { return m_lblPreplatky; }
    QPushButton* cmdOK() const { return m_cmdOK; }
    QPushButton* cmdOKPrint() const { return m_cmdOKPrint; }
    QPushButton* cmdStorno() const { return m_cmdStorno; }
    QToolButton* cmdUnlock() const { return m_cmdUnlock; }
    cPredpisy& Predpisy() const { return *m_Predpisy; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildPlatba();
    // The card's height for the lines of its notes at its width; Zmenene after they changed.
    void VejdouSePoznamky(bool Zmenene);
    QWidget* BuildNajemne();
    void BuildButtons();
    void ConnectPredpisy();
    void ConnectSIPO();
    void ActivationChanged();

    void LoadPayment();
    void SetLocked(bool Locked);
    void cboObjekt_Click();
    // The lookup's proposal taken back before it looks up again.
    void ZrusNavrh();
    void txtDatum_AfterUpdate();
    void txtCastka_AfterUpdate();
    bool ValidateSIPO();
    void cmdSIPOwiz_Click();
    void cmdStorno_Click();
    void cmdOK_Click(bool Print);
    void OtevriPredpis();
    void PopupMenu(bool OverList);

    // The list following the collection.
    void AddRow(const cPredpisyItem& Predpis);
    void ShowRow(QTreeWidgetItem* Row, const cPredpisyItem& Predpis, bool Added);
    QTreeWidgetItem* Row(const QString& Key) const;
    void Predpisy_DataLoad();
    void Predpisy_Cleared();
    // On an unlocked card the prescriptions of the stored links come back with what they had
    // before this payment.
    void PridejVlastniPredpisy();

    void chkMultiPay_Click();
    void chkNoSelect_Click();
    void SetMultiPay(bool Checked);
    void SetNoSelect(bool Checked);
    void lvwPredpisy_ItemClick(QTreeWidgetItem* Row);
    void lvwPredpisy_ItemCheck(QTreeWidgetItem* Row);
    void SelectUnitOf(const cPredpisyItem& Predpis);
    bool MultiPay() const;
    vb::Currency Castka() const;
    QTreeWidgetItem* SelectedRow() const;

    // The failed check's message, its tab and focus.
    bool Refuse(const QString& Text, const QString& Title, int Tab, QWidget* Focus);
    bool Validate();
    // Writes the controls into the payment and builds the links; the added links' keys.
    QStringList ZapisPlatbu();
    void ZobrazStranku(int Tab);

    IMainWindow& m_Main;
    cAgenda& m_Agenda;
    QString m_MultiFormID;
    int m_CurrentTab = 1;
    bool m_Loading = false;
    cStavKarty m_Stav;
    bool m_Zavreno = false;
    bool m_Unlocked = false;
    bool m_ItemClicked = false;
    bool m_OnActiveReload = false;
    bool m_Active = false;
    bool m_Filling = false;   // rows written by the card, not ticked by the clerk
    bool m_Placed = false;
    // What the lookup put on the card last, and the payment's date it looked up by.
    struct Navrh {
        bool Platny = false;
        qint32 Dum = -1;
        qint32 Objekt = -1;
        QVariant Najemce;
    };
    Navrh m_Navrh;
    QDate m_DatumNavrhu;
    // The clerk's own amount the proposal was made with (0: none).
    vb::Currency m_CastkaNavrhu;
    QString m_CastkaTag;
    QString m_ObjektTag;
    std::shared_ptr<cADODBRecordset> m_Najemnici;
    std::shared_ptr<cPrijatePlatby> m_PrijatePlatby;
    std::shared_ptr<cPrijatePlatbyItem> m_Item;
    cPasporty* m_PasportyDomy = nullptr;
    std::shared_ptr<cSipoKody> m_SIPOKody;
    std::shared_ptr<cPredpisy> m_Predpisy;
    EntityConnections m_Connections;

    QTabWidget* m_Tabs = nullptr;
    ucDateBox* m_txtDatum = nullptr;
    QPushButton* m_cmdDatum = nullptr;
    ucTextBox* m_txtDoklad = nullptr;
    ucTextBox* m_txtPopis = nullptr;
    ucTextBox* m_txtVystavil = nullptr;
    QComboBox* m_cboDum = nullptr;
    QComboBox* m_cboObjekt = nullptr;
    ucTextBox* m_txtVS = nullptr;
    QPushButton* m_cmdVSFind = nullptr;
    QLabel* m_lblNajemnik = nullptr;
    QComboBox* m_cboNajemnik = nullptr;
    ucTextBox* m_txtCastka = nullptr;
    QComboBox* m_cboSIPO = nullptr;
    QPushButton* m_cmdSIPOwiz = nullptr;
    QLineEdit* m_txtPoznamka = nullptr;
    ucObdobi* m_utxObdobi = nullptr;
    QLabel* m_lblObdobi = nullptr;
    QTreeWidget* m_lvwPredpisy = nullptr;
    QCheckBox* m_chkNoSelect = nullptr;
    QCheckBox* m_chkMultiPay = nullptr;
    QLabel* m_lblRozdel = nullptr;
    QLabel* m_lblPredchozi = nullptr;
    int m_PredchoziNavic = 0;   // the pixels the card grew by for its notes
    bool m_VejdouSe = false;    // the card's height is looked at already, or is being set for them
    QLabel* m_lblPreplatky = nullptr;
    QPushButton* m_cmdOK = nullptr;
    QPushButton* m_cmdOKPrint = nullptr;
    QPushButton* m_cmdStorno = nullptr;
    QToolButton* m_cmdUnlock = nullptr;
    cPredpisPickers* m_Pickers = nullptr;
    cRevizeKalendar* m_Kalendar = nullptr;
};
