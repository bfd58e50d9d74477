#pragma once
// "Předepsané nájemné": the card of one monthly rent prescription of the archive. Its header,
// lines, linked payments and note; the clerk changes the variable symbol, the note and (where
// the station allows it) the confirmation, and from the payments tab opens a payment or
// removes a link. Closed with changes not saved, it asks "Uložit změny?".
#include "KVR/prescriptions/IPredpisKarta.h"
#include "KVR/prescriptions/cPredpisKartaPoloha.h"
#include "KVR/shell/MainFormChild.h"
#include "KVR/windowparts/cStavKarty.h"

#include <QWidget>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class cAgenda;
class cPredpisPlatbyTab;
class cPredpisyItem;
class cPredpisyPolozky;
class IMainWindow;
class ucTextBox;

class frmPredpisyArchivDlg : public QWidget, public MainFormChild, public IPredpisKarta {
    Q_OBJECT
    Q_PROPERTY(bool OnActiveReload READ OnActiveReload WRITE setOnActiveReload)
public:
    frmPredpisyArchivDlg(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmPredpisyArchivDlg() override;

    QString MultiFormID() const { return m_Poloha.MultiFormID(); }
    void setMultiFormID(const QString& value) override { m_Poloha.setMultiFormID(value); }
    bool OnActiveReload() const { return m_OnActiveReload; }
    void setOnActiveReload(bool value) { m_OnActiveReload = value; }
    // Fills the card; null releases the lines and payments.
    void setPredpisItem(std::shared_ptr<cPredpisyItem> value) override;
    void OpenForReading() override;
    const std::shared_ptr<cPredpisyItem>& PredpisItem() const { return m_Item; }

    Q_INVOKABLE void NactiPlatby();
    Q_INVOKABLE void OdstranitPlatbu(const QString& Key);
    bool MainFormMenuAction(int Code) override;
    bool HasUnsavedChanges() const override { return m_Stav.Zmeneno(this); }
    void DiscardChanges() override { m_Stav.Zapamatuj(this); }
    // Stores the card's own fields; false (said) keeps the card open as it is.
    bool Ulozit();

    QTabWidget* tsPredpis() const { return m_Tabs; }
    QLineEdit* txtObdobi() const { return m_txtObdobi; }
    QLineEdit* txtNajemnik() const { return m_txtNajemnik; }
    QLineEdit* txtDum() const { return m_txtDum; }
    QLineEdit* txtObjekt() const { return m_txtObjekt; }
    QLineEdit* txtCelkem() const { return m_txtCelkem; }
    QLineEdit* txtUhrada() const { return m_txtUhrada; }
    QLabel* lblZbyva() const { return m_lblZbyva; }
    QLineEdit* txtVytvoreno() const { return m_txtVytvoreno; }
    ucTextBox* txtVS() const { return m_txtVS; }
    QCheckBox* chkExport() const { return m_chkExport; }
    QCheckBox* chkPotvrzeno() const { return m_chkPotvrzeno; }
    QTreeWidget* lvwPolozky() const { return m_lvwPolozky; }
    QTreeWidget* lvwPlatby() const { return m_lvwPlatby; }
    QPlainTextEdit* txtPoznamka() const { return m_txtPoznamka; }
    QPushButton* cmdSave() const { return m_cmdSave; }
    QPushButton* cmdStorno() const { return m_cmdStorno; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildZaklad();
    QWidget* BuildPolozky();
    QWidget* BuildPlatby();
    QWidget* BuildPoznamky();
    void ZobrazStranku(int Tab);
    void NactiPolozky();
    void ZobrazUhradu();
    void Zmena();

    IMainWindow& m_Main;
    cAgenda& m_Agenda;
    std::shared_ptr<cPredpisyItem> m_Item;
    std::shared_ptr<cPredpisyPolozky> m_Polozky;
    bool m_OnActiveReload = false;
    cPredpisKartaPoloha m_Poloha;
    bool m_Filling = false;
    cStavKarty m_Stav;   // the values as the card was filled or saved

    QTabWidget* m_Tabs = nullptr;
    QLineEdit* m_txtObdobi = nullptr;
    QLineEdit* m_txtNajemnik = nullptr;
    QLineEdit* m_txtDum = nullptr;
    QLineEdit* m_txtObjekt = nullptr;
    QLineEdit* m_txtCelkem = nullptr;
    QLineEdit* m_txtUhrada = nullptr;
    QLabel* m_lblZbyva = nullptr;
    QLineEdit* m_txtVytvoreno = nullptr;
    ucTextBox* m_txtVS = nullptr;
    QCheckBox* m_chkExport = nullptr;
    QCheckBox* m_chkPotvrzeno = nullptr;
    QTreeWidget* m_lvwPolozky = nullptr;
    QTreeWidget* m_lvwPlatby = nullptr;
    QPlainTextEdit* m_txtPoznamka = nullptr;
    QPushButton* m_cmdSave = nullptr;
    QPushButton* m_cmdStorno = nullptr;
    cPredpisPlatbyTab* m_Platby = nullptr;
};
