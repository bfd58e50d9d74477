/*
 * Declares a card widget that the main window hosts as a child and that is filled from outside
 * through the setters of IPredpisKarta, which hand it the buildings, the tenants and the
 * prescription. The prescription is shared with its giver through m_Item. Whether something is
 * unsaved is judged by comparing the controls with the values remembered in m_Stav, so a fill and
 * a successful save both have to remember them anew. Ulozit is the path by which the typed values
 * are checked and stored.
 */
#pragma once
// "Předpis": the card of a prescription made by hand (opening balance, receivable, penalty,
// fine, other) and of any stored prescription but the monthly rent: the document, its house,
// unit and tenant, the note, and the payments linked to it. OK checks and stores the one row;
// closed with changes not saved, it asks "Uložit změny?".
#include "KVR/prescriptions/IPredpisKarta.h"
#include "KVR/prescriptions/cPredpisKartaPoloha.h"
#include "KVR/shell/MainFormChild.h"
#include "KVR/windowparts/cStavKarty.h"

#include <QWidget>
#include <memory>

// Pointers and references need just the names. The bases, m_Stav and m_Poloha need full types, so
// their headers are included above.
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class cADODBRecordset;
class cAgenda;
class cPasporty;
class cPredpisPickers;
class cPredpisPlatbyTab;
class cPredpisyItem;
class cRevizeKalendar;
class IMainWindow;
class ucDateBox;
class ucObdobi;
class ucTextBox;

// QWidget has to stay the first base: Qt's moc expects the QObject side of a multiple inheritance
// there.
class frmPredpisyArchivUser : public QWidget, public MainFormChild, public IPredpisKarta {
    Q_OBJECT
    Q_PROPERTY(bool OnActiveReload READ OnActiveReload WRITE setOnActiveReload)
public:
    // Main and Agenda are kept as references, so both must outlive the card.
    frmPredpisyArchivUser(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmPredpisyArchivUser() override;

    QString MultiFormID() const { return m_Poloha.MultiFormID(); }
    void setMultiFormID(const QString& value) override { m_Poloha.setMultiFormID(value); }
    bool OnActiveReload() const { return m_OnActiveReload; }
    void setOnActiveReload(bool value) { m_OnActiveReload = value; }
    void setPasportyDomy(cPasporty* value) override;
    void setNajemnici(std::shared_ptr<cADODBRecordset> value) override;
    void setPredpisItem(std::shared_ptr<cPredpisyItem> value) override;
    void OpenForReading() override;
    // Returns a reference to the member itself, so it follows a later change of m_Item and ends
    // with the card; copy the pointer to keep the item longer.
    const std::shared_ptr<cPredpisyItem>& PredpisItem() const { return m_Item; }

    // Q_INVOKABLE lets these three be called by name through the meta-object. A caller that uses
    // the name as text is not caught by the compiler when a method is renamed.
    Q_INVOKABLE void NactiPlatby();
    Q_INVOKABLE void OdstranitPlatbu(const QString& Key);
    Q_INVOKABLE void RefreshNajemnik();
    bool MainFormMenuAction(int Code) override;
    bool HasUnsavedChanges() const override { return m_Stav.Zmeneno(this); }
    // Does not put the old values back: the present ones become the remembered state. With 500
    // remembered and 700 typed, 700 stays in the box and HasUnsavedChanges turns false.
    void DiscardChanges() override { m_Stav.Zapamatuj(this); }
    // Checks and stores; false (said, the card as typed) when nothing was stored.
    bool Ulozit();

    // The accessors hand out the card's own controls as plain pointers; the caller does not own
    // them.
    QTabWidget* tsPredpis() const { return m_Tabs; }
    ucTextBox* txtDoklad() const { return m_txtDoklad; }
    ucTextBox* txtVS() const { return m_txtVS; }
    ucDateBox* txtVystaveno() const { return m_txtVystaveno; }
    ucDateBox* txtSplatno() const { return m_txtSplatno; }
    ucObdobi* utxObdobi() const { return m_utxObdobi; }
    ucTextBox* txtPopis() const { return m_txtPopis; }
    ucTextBox* txtVystavil() const { return m_txtVystavil; }
    ucTextBox* txtCelkem() const { return m_txtCelkem; }
    QComboBox* cboTypPredpisu() const { return m_cboTypPredpisu; }
    QLabel* lblUhrada() const { return m_lblUhrada; }
    QComboBox* cboDum() const { return m_cboDum; }
    QComboBox* cboObjekt() const { return m_cboObjekt; }
    QComboBox* cboNajemnik() const { return m_cboNajemnik; }
    QLineEdit* txtPoznamka() const { return m_txtPoznamka; }
    QTreeWidget* lvwPlatby() const { return m_lvwPlatby; }
    QPushButton* cmdOK() const { return m_cmdOK; }
    QPushButton* cmdStorno() const { return m_cmdStorno; }
    cRevizeKalendar* Kalendar() const { return m_Kalendar; }
    std::shared_ptr<cADODBRecordset> Najemnici() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildPredpis();
    QWidget* BuildPlatby();
    void ZobrazUhradu();
    void ObdobiDleVystaveni();
    void cmdStorno_Click();
    bool Refuse(const QString& Text, const QString& Title, QWidget* Focus);
    bool Validate();
    // Const, as the typed values go into the item given as the argument and not into the card's
    // members.
    void Zapis(cPredpisyItem& Predpis) const;

    IMainWindow& m_Main;
    cAgenda& m_Agenda;
    std::shared_ptr<cPredpisyItem> m_Item;
    bool m_OnActiveReload = false;
    bool m_Loading = false;
    cStavKarty m_Stav;   // the values as the card was filled or saved
    cPredpisKartaPoloha m_Poloha;

    // The pointers to controls start as null and are set when the card is built, so nothing may
    // use them earlier.
    QTabWidget* m_Tabs = nullptr;
    ucTextBox* m_txtDoklad = nullptr;
    ucTextBox* m_txtVS = nullptr;
    ucDateBox* m_txtVystaveno = nullptr;
    QPushButton* m_cmdVystaveno = nullptr;
    ucDateBox* m_txtSplatno = nullptr;
    QPushButton* m_cmdSplatno = nullptr;
    ucObdobi* m_utxObdobi = nullptr;
    ucTextBox* m_txtPopis = nullptr;
    ucTextBox* m_txtVystavil = nullptr;
    ucTextBox* m_txtCelkem = nullptr;
    QComboBox* m_cboTypPredpisu = nullptr;
    QLabel* m_lblUhrada = nullptr;
    QComboBox* m_cboDum = nullptr;
    QComboBox* m_cboObjekt = nullptr;
    QComboBox* m_cboNajemnik = nullptr;
    QLineEdit* m_txtPoznamka = nullptr;
    QTreeWidget* m_lvwPlatby = nullptr;
    QPushButton* m_cmdOK = nullptr;
    QPushButton* m_cmdStorno = nullptr;
    cPredpisPickers* m_Pickers = nullptr;
    cPredpisPlatbyTab* m_Platby = nullptr;
    cRevizeKalendar* m_Kalendar = nullptr;
};
