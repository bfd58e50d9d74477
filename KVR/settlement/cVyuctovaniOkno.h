#pragma once
// The frame of a settlement window (by method, hot water, meters): modal, bound to a settlement
// header and its events, a toolbar with SAVE, PRINT and CALC, the changed flag, the save of
// the whole settlement, the printouts through the report chooser, the lock and the question
// on closing. A window on it lays out its own fields and reacts through the hooks.
#include <QDialog>
#include <QStringList>
#include <memory>

class QAction;
class QToolBar;
class cAgenda;
class cNajemciJednotek;
class cVyuctovaniItem;
class cVyuctovaniPolozkyItem;
class cVyuctovaniPomeryItem;
class IMainWindow;

class cVyuctovaniOkno : public QDialog {
    Q_OBJECT
public:
    cVyuctovaniOkno(IMainWindow& Main, cAgenda& Agenda, const QString& Name);
    ~cVyuctovaniOkno() override;

    // Binds to the header, its items and month weights (none: lets them go); clears the flag.
    void setVyuctovani(cVyuctovaniItem* Value);
    cVyuctovaniItem* Vyuctovani() const { return m_Vyuctovani; }
    bool ValuesChanged() const { return m_ValuesChanged; }
    void setValuesChanged(bool Value) { m_ValuesChanged = Value; }
    // Whether the settlement arrived locked (stays so until the window closes).
    bool Zamceno() const { return m_Zamceno; }
    // On a data file that can only be read the clerk is told so, and the settlement is shown
    // as a locked one is, its title saying why.
    void OpenForReading();
    // While the engine builds a new settlement, the rows of its units are not written at each
    // unit added or changed; DokonciStavbu writes each of them once, as the steps would have
    // left it.
    void ZacniStavbu() { m_Stavba = true; }
    void DokonciStavbu();

    // Stores the settlement as one transaction; false (said) keeps the flag set.
    bool SaveData();
    virtual void Calculate() = 0;
    virtual void ShowSummary() = 0;
    // The printouts: saves a changed settlement first, offers the method's reports, builds the
    // per-tenant rows and shows the chosen one as a preview.
    void PrintReport();
    // The report number that the key chosen gives, for the test of a chooser.
    void TiskSestavy(const QString& Key);

    QToolBar* Toolbar() const { return m_Toolbar; }
    QAction* ToolButton(const QString& Key) const;
    // The rounding of the computed amounts (decimals).
    virtual int Zaokrouhleni() const = 0;
    // The choices of the rounding, by its number of decimals.
    static QStringList ZaokrouhleniVolby();

protected:
    // Hooks of the header's and collections' events.
    virtual void HlavickaZmenena(const QString& Property) = 0;
    // The unit's whole row, as PolozkaZmenena writes it and more. Pocet: the number of units
    // held once this one was added (its place from 1).
    virtual void PolozkaPridana(const std::shared_ptr<cVyuctovaniPolozkyItem>& Item, int Pocet) = 0;
    virtual void PolozkaZmenena(const std::shared_ptr<cVyuctovaniPolozkyItem>& Item) = 0;
    virtual void PomerPridan(const std::shared_ptr<cVyuctovaniPomeryItem>& Item) { Q_UNUSED(Item); }
    virtual void PomerZmenen(const std::shared_ptr<cVyuctovaniPomeryItem>& Item) { Q_UNUSED(Item); }
    // Before the binding changes: the window empties what it shows of the last header.
    virtual void Uvolneni() { }
    // The lock: the base has disabled SAVE and CALC and marked the caption.
    virtual void Zamknout() = 0;
    // The group caption of the chooser ("Sestavy vyúčtování druhu položky …").
    virtual QString SkupinaSestav() const = 0;
    // Before the save: boxes being edited hand their values to the header.
    virtual void PredUlozenim() { }

    // The caption's start ("Vyúčtování služeb: ") and its text (the designation), " (zamčeno)"
    // appended when locked.
    void UpdateCaption(const QString& Text);
    void setPredponaNadpisu(const QString& Value) { m_Predpona = Value; }
    virtual QString TextNadpisu() const;
    // The caption of a unit's row: its passport's caption and, when the agenda shows tenants,
    // the tenant's name; raises when the unit is not in the building's passport tree.
    QString PopisJednotky(const cVyuctovaniPolozkyItem& Item) const;
    // The error line of a trapped procedure, logged and shown.
    void ReportError(const QString& Procedure, const QString& Description) const;

    void closeEvent(QCloseEvent* event) override;
    void reject() override;

    IMainWindow& m_Main;
    cAgenda& m_Agenda;

private:
    void BuildToolbar();
    void Zamek();
    // The question on closing with changes; true when the window may close.
    bool MuzeZavrit();

    QString m_Name;
    QString m_Predpona;
    cVyuctovaniItem* m_Vyuctovani = nullptr;
    // Handlers of earlier bindings see a different generation and do nothing.
    std::shared_ptr<int> m_Vazba;
    bool m_ValuesChanged = false;
    bool m_Zamceno = false;
    bool m_ProCteni = false;
    bool m_Odsouhlaseno = false;
    bool m_Stavba = false;
    QToolBar* m_Toolbar = nullptr;
    // The tenancies the units are named by, read at the first name asked for a settlement.
    mutable std::unique_ptr<cNajemciJednotek> m_Najemci;
};
