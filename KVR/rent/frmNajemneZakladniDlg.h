#pragma once
// One base-rent record of a flat ("Základní nájemné"): the regulated rent from the rate per m²,
// the floor area and the three adjustments, beside the rent of the flat's equipment. Every
// dependent value follows as soon as the clerk leaves a changed box. The floor area comes from
// the flat's rooms and the percentages from its discounts on request and whenever those records
// change, also while their own lists are open from the dialog's popups.
#include "KVR/passports/cUnitRecordDialog.h"
#include "KVR/rent/cNajemZakladniVypocet.h"
#include "KVRZaklad/core/entity/EntityConnections.h"

class QGroupBox;
class QLabel;
class QMenu;
class cAgenda;
class cMistnosti;
class cNajemneSlevy;
class cVybaveniBytu;
class IMainWindow;
class ucTextBox;

class frmNajemneZakladniDlg : public cUnitRecordDialog {
    Q_OBJECT
public:
    frmNajemneZakladniDlg(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmNajemneZakladniDlg() override;

    void setNajemneSlevy(std::shared_ptr<cNajemneSlevy> value);
    void setVybaveniBytu(std::shared_ptr<cVybaveniBytu> value);
    // With a floor area of 0 shown, the area is loaded from the rooms at once.
    void setMistnosti(std::shared_ptr<cMistnosti> value);

    ucTextBox* txtKoefRustu() const { return m_KoefRustu; }
    ucTextBox* txtNajemM2Old() const { return m_NajemM2Old; }
    ucTextBox* txtNajemM2() const { return m_NajemM2; }
    QLabel* txtPodlahovaPlocha() const { return m_Plocha; }
    ucTextBox* txtNajemZaklad() const { return m_NajemZaklad; }
    ucTextBox* txtUprava(int Index) const { return m_Uprava[Index]; }
    ucTextBox* txtUpravaKC(int Index) const { return m_UpravaKC[Index]; }
    ucTextBox* txtNajemne() const { return m_Najemne; }
    ucTextBox* txtVybaveni() const { return m_Vybaveni; }
    QGroupBox* fraUpravy() const { return m_fraUpravy; }
    QMenu* mnuSlevy() const { return m_mnuSlevy; }
    QMenu* mnuMistnosti() const { return m_mnuMistnosti; }

    // "Načíst z evidence": the percentages in force in the month of the start date.
    void NactiSlevy();
    // "Načíst aktuální podlahovou plochu": the rooms' floor areas summed again.
    void NactiPodlahovouPlochu();
    // "...": the equipment rent of the month, after a question.
    void cmdVybaveni_Click();
    // "Otevřít definici" and "Otevřít definici místností": the flat's lists, modal.
    void mnuSlevyOpen_Click();
    void mnuMistnostiOpen_Click();

protected:
    bool FillsNew() const override { return true; }
    ItemPtr NewItem() const override;
    bool Checks() override;
    void Fill(cEntityItem& Item) override;
    void Write(cEntityItem& Item) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ucTextBox* NumberBox(const QString& Name, QWidget* parent, const QString& Tip = QString());
    QGroupBox* BuildVyhlaska();
    QGroupBox* BuildUpravy();
    QGroupBox* BuildNajemne();
    void BuildMenus();
    // The boxes as the chain reads them, and its results shown again.
    cNajemZakladniVypocet Boxy() const;
    // A box whose text Kontrola finds out of sense keeps the focus, with the reason.
    static void HlidejRozsah(ucTextBox* Box, const std::function<QString(const QString&)>& Kontrola);
    // The box a refusal names.
    QWidget* Box(const cNajemZakladniVypocet::Odmitnuti& Odmitnuti) const;
    void Zobraz(const cNajemZakladniVypocet& Vypocet);
    void Prepocet(const std::function<void(cNajemZakladniVypocet&)>& Krok);

    IMainWindow& m_Main;
    cAgenda& m_Agenda;
    ucTextBox* m_KoefRustu = nullptr;
    ucTextBox* m_NajemM2Old = nullptr;
    ucTextBox* m_NajemM2 = nullptr;
    QLabel* m_Plocha = nullptr;
    ucTextBox* m_NajemZaklad = nullptr;
    ucTextBox* m_Uprava[3] = {};
    ucTextBox* m_UpravaKC[4] = {};
    ucTextBox* m_Najemne = nullptr;
    ucTextBox* m_Vybaveni = nullptr;
    QGroupBox* m_fraUpravy = nullptr;
    QLabel* m_lblUprava[4] = {};
    QMenu* m_mnuSlevy = nullptr;
    QMenu* m_mnuMistnosti = nullptr;

    std::shared_ptr<cMistnosti> m_Mistnosti;
    std::shared_ptr<cNajemneSlevy> m_Slevy;
    std::shared_ptr<cVybaveniBytu> m_VybaveniBytu;
    // The handlers of a released collection end with its connections.
    EntityConnections m_MistnostiConnections;
    EntityConnections m_SlevyConnections;
};
