#pragma once
// "Přiřazení plateb k předpisům": the payments linked to no prescription. Loading runs the
// automatic matching first and lists what it left, each with its reason. A click on a payment
// searches its candidates (by its period, its variable symbol, its payer, its unit); the clerk
// puts the whole payment on one of them, or spreads it over several ("Vícenásobná platba"),
// and saves the join; a put not saved is asked about ("Uložit změny?") before a reload, another
// payment, the automatic run or the close drops it.
// "Automatické přiřazení vyšších plateb" joins the payments above their
// one candidate's amount due by less than a typed tolerance.
#include "KVR/payments/cPrirazeniOkno.h"
#include "KVRZaklad/core/entity/EntityConnections.h"
#include "platform/core/currency/Currency.h"

#include <memory>

class QAction;
class QCheckBox;
class QLineEdit;
class QTreeWidgetItem;
class cPredpisy;
class cPredpisyItem;
class cPrijatePlatby;
class cPrijatePlatbyItem;

class frmPrirazeniPlatebPredpisy : public cPrirazeniOkno {
    Q_OBJECT
public:
    frmPrirazeniPlatebPredpisy(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmPrirazeniPlatebPredpisy() override;

    // Matches what it can and lists the rest.
    void NactiPrirazeni();
    // 16 shows the payment's card, 18 the candidate's prescription.
    bool MainFormMenuAction(int Code) override;

    // A click on a payment row: its candidates.
    void ZobrazKandidaty(QTreeWidgetItem* Row);
    // A click on a candidate row: in single mode the whole payment on it.
    void OznacKandidata(QTreeWidgetItem* Row);
    // Stores the join of the payment shown; Ask: the question about a higher payment.
    bool PripojPlatbuPredpis(bool Ask);
    // The tolerance is asked for; the number joined, -1 when nothing ran.
    int PripojVyssiPlatby();

    cPrijatePlatby& Platby() const { return *m_Platby; }
    QString ShownKey() const { return m_Shown; }
    QAction* ToolButton(const QString& Key) const;
    QLineEdit* txtRozdel() const { return m_txtRozdel; }
    QCheckBox* chkMultiPay() const { return m_chkMultiPay; }
    // The box is on the toolbar while the payment shown has more than one candidate.
    bool MultiPayOffered() const;
    // The row of a payment or of a candidate by its key.
    QTreeWidgetItem* PlatbaRow(const QString& Key) const;
    QTreeWidgetItem* PredpisRow(const QString& Key) const;
    // A payment put on a candidate by hand and not joined yet.
    bool HasUnsavedChanges() const override;
    void DiscardChanges() override;
    // Before an action that drops the put (a reload, another payment, the automatic run, the
    // close): "Uložit změny?"; false on Storno or a join refused, the put kept.
    bool PustitPrirazeni();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildToolbar();
    void ConnectPlatby();
    void ConnectPredpisy();
    void ShowPlatba(QTreeWidgetItem* Row, const cPrijatePlatbyItem& Platba) const;
    void ShowPredpis(QTreeWidgetItem* Row, const cPredpisyItem& Predpis) const;
    void ZrusZobrazeni();
    void chkMultiPay_Click();
    void Zaskrtnuti(QTreeWidgetItem* Row);
    void UkazRozdeleni();
    // The candidates' list takes from the payments' list the room that shows their objects
    // whole beside the amounts, as far as the payments keep their columns through the reason
    // with the payers' names whole.
    void RozdelSirku();
    void RozdelSirkuLater();
    std::shared_ptr<cPrijatePlatbyItem> Zobrazena() const;
    void ZobrazPlatbu();
    void OtevriPredpis();

    std::shared_ptr<cPrijatePlatby> m_Platby;
    std::shared_ptr<cPredpisy> m_Predpisy;
    EntityConnections m_Connections;
    // Quiets the handlers on the candidates of a payment no longer shown.
    EntityConnections m_PredpisyConnections;
    QString m_Shown;
    bool m_PlatbaClicked = false;
    bool m_PredpisClicked = false;
    bool m_Filling = false;
    QLineEdit* m_txtRozdel = nullptr;
    QCheckBox* m_chkMultiPay = nullptr;
    QAction* m_RozdelAction = nullptr;
    QAction* m_MultiAction = nullptr;
};
