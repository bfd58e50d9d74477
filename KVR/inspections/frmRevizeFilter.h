#pragma once
// "Technická zařízení - podmínky výběru": the conditions of the equipment list (name, type,
// place, person, firm, the ranges of the last and next inspection, all at once or any). The
// dialog filters nothing itself; the list reads its values after "&Výběr".
#include "KVRVystupy/inspections/cRevizeFiltr.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QPushButton;
class cADODBRecordset;
class cAgenda;
class cRevizeCombo;
class cRevizeKalendar;
class cRevizeOsoby;
class ucDateBox;
class ucTextBox;

class frmRevizeFilter : public QDialog {
    Q_OBJECT
public:
    explicit frmRevizeFilter(cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmRevizeFilter() override;

    // 1 after "&Výběr", 2 cancelled.
    int CloseStyle() const { return m_CloseStyle; }
    void setDodavatel(std::shared_ptr<cADODBRecordset> value);
    void setRevizeOsoby(cRevizeOsoby* value);
    int TypZarizeni() const;
    void setTypZarizeni(int value);
    int AdresaID() const;
    void setAdresaID(int value);

    // The dialog's values, and the dialog filled from them (the check box keeps its state).
    cRevizeFiltr::Podminky Podminky() const;
    void setPodminky(const cRevizeFiltr::Podminky& value);

    ucTextBox* txtNazev() const { return m_Nazev; }
    QComboBox* cboTypZarizeni() const { return m_Typ; }
    ucTextBox* txtUmisteni() const { return m_Umisteni; }
    QComboBox* cboOsoba() const { return m_Osoba; }
    QComboBox* dcAdresa() const { return m_Adresa; }
    ucDateBox* txtDatum(int Index) const { return m_Datum[Index]; }
    QCheckBox* chkPodminka() const { return m_Podminka; }
    QPushButton* cmdVyber() const { return m_Vyber; }
    QPushButton* cmdStorno() const { return m_Storno; }
    QPushButton* cmdClear() const { return m_Clear; }
    cRevizeCombo* TypCheck() const { return m_TypCheck; }
    cRevizeCombo* OsobaCheck() const { return m_OsobaCheck; }
    cRevizeCombo* AdresaCheck() const { return m_AdresaCheck; }

    void cmdClear_Click();

protected:
    void reject() override;

private:
    cAgenda& m_Agenda;
    std::shared_ptr<cADODBRecordset> m_Dodavatel;
    cRevizeOsoby* m_Osoby = nullptr;
    int m_CloseStyle = 2;
    ucTextBox* m_Nazev;
    QComboBox* m_Typ;
    ucTextBox* m_Umisteni;
    QComboBox* m_Osoba;
    QComboBox* m_Adresa;
    ucDateBox* m_Datum[4];
    QCheckBox* m_Podminka;
    QPushButton* m_Vyber;
    QPushButton* m_Storno;
    QPushButton* m_Clear;
    cRevizeKalendar* m_Kalendar;
    cRevizeCombo* m_TypCheck = nullptr;
    cRevizeCombo* m_OsobaCheck = nullptr;
    cRevizeCombo* m_AdresaCheck = nullptr;
};
