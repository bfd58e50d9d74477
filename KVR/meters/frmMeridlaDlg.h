#pragma once
// The modal card of one meter: designation, dates, serial number, the heating meter's
// coefficient, verification, reading method, states, unit, note and, for a flat's meter, its
// room. OK writes the typed values into the meter handed in (a new one when none was) and runs
// the opener's store before the card closes: a failed store keeps the card open with what was
// typed. "..." proposes the final state from the stored readings; a missing initial reading it
// proposes is stored with the meter by the opener's store.
#include "KVR/windowparts/cDialogStore.h"
#include "KVR/windowparts/cOkStornoDialog.h"

#include <memory>

class QLabel;
class QComboBox;
class QPlainTextEdit;
class QTabWidget;
class QTreeWidget;
class cMeridlaItem;
class cMistnosti;
class ucDateBox;
class ucTextBox;

class frmMeridlaDlg : public cOkStornoDialog {
    Q_OBJECT
public:
    explicit frmMeridlaDlg(QWidget* parent = nullptr);
    ~frmMeridlaDlg() override;

    // Before Meridlo: setting the meter marks its room in the list.
    void setMistnosti(std::shared_ptr<cMistnosti> value);
    std::shared_ptr<cMeridlaItem> Meridlo() const { return m_Meridlo; }
    void setMeridlo(std::shared_ptr<cMeridlaItem> value);
    void setStore(cDialogStore::Store value) { m_Store.setStore(std::move(value)); }

    QTabWidget* tsPage() const { return m_Page; }
    ucTextBox* txtPopis() const { return m_Popis; }
    ucDateBox* txtDatum(int Index) const { return m_Datum[Index]; }
    ucTextBox* txtVyrobniCislo() const { return m_VyrobniCislo; }
    ucTextBox* txtKoeficient_UF() const { return m_Koeficient; }
    ucTextBox* txtRokOvereni() const { return m_RokOvereni; }
    ucTextBox* txtDobaPlatnosti() const { return m_DobaPlatnosti; }
    QComboBox* cboMetodaOdectu() const { return m_Metoda; }
    ucTextBox* txtPocStav() const { return m_PocStav; }
    ucTextBox* txtKonStav() const { return m_KonStav; }
    QPushButton* cmdStav() const { return m_Stav; }
    ucTextBox* txtMernaJednotka() const { return m_MernaJednotka; }
    QPlainTextEdit* txtPoznamka() const { return m_Poznamka; }
    QTreeWidget* lvwMistnosti() const { return m_Mistnosti; }
    QPushButton* cmdModify() const { return m_Modify; }

    void cmdStav_Click();
    void accept() override;
    void done(int result) override;

private:
    QWidget* BuildZakladni();
    QWidget* BuildUmisteni();
    void MetodaClick();
    void PageClick(int Index);
    void ModifyClick();
    void DatumValidate();
    void PocStavAfterUpdate();
    void ZapisMeridlo();

    std::shared_ptr<cMeridlaItem> m_Meridlo;
    cDialogStore m_Store;
    std::shared_ptr<cMistnosti> m_Rooms;
    QTabWidget* m_Page = nullptr;
    ucTextBox* m_Popis = nullptr;
    ucDateBox* m_Datum[2] = {nullptr, nullptr};
    ucTextBox* m_VyrobniCislo = nullptr;
    QLabel* m_lblKoeficient = nullptr;
    ucTextBox* m_Koeficient = nullptr;
    ucTextBox* m_RokOvereni = nullptr;
    ucTextBox* m_DobaPlatnosti = nullptr;
    QComboBox* m_Metoda = nullptr;
    QLabel* m_lblPocStav = nullptr;
    QLabel* m_lblKonStav = nullptr;
    ucTextBox* m_PocStav = nullptr;
    ucTextBox* m_KonStav = nullptr;
    QPushButton* m_Stav = nullptr;
    ucTextBox* m_MernaJednotka = nullptr;
    QPlainTextEdit* m_Poznamka = nullptr;
    QTreeWidget* m_Mistnosti = nullptr;
    QLabel* m_Nedostupne = nullptr;
    QPushButton* m_Modify = nullptr;
    int m_Shown = 0;
};
