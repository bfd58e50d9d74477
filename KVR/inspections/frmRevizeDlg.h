#pragma once
// "Technické zařízení": the card of one inspected device of its opener's collection: name,
// type, place and passport node, inspection firm and person, the last and next inspection, the
// device's own interval and the reminder, the inspections made (stored at once for a stored
// device, after the device for a new one) and a note. Saves through the collection, prints the
// device's card report and closes.
#include "KVR/passports/IRevize.h"
#include "KVR/windowparts/cStavKarty.h"
#include "KVRVystupy/inspections/cRevizeTerminy.h"

#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class cAgenda;
class cRevize;
class cRevizeCombo;
class cRevizeItem;
class cRevizeKalendar;
class cRevizePolozky;
class cRevizePolozkyItem;
class cRevizeTypy;
class cRevizeZdroj;
class IMainWindow;
class ucDateBox;
class ucTextBox;

class frmRevizeDlg : public QWidget, public IRevizeKarta {
    Q_OBJECT
public:
    frmRevizeDlg(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmRevizeDlg() override;

    // IRevizeKarta
    void setMultiFormID(const QString& value) override { m_MultiFormID = value; }
    void setDodavatel(std::shared_ptr<cADODBRecordset> value) override;
    void setRevize(std::shared_ptr<IRevize> value) override;
    void setRevizeItem(IRevize::ItemPtr value) override;
    void LockObjekt() override;

    QString MultiFormID() const { return m_MultiFormID; }
    // Its inspections are shown, none added, changed or removed, and nothing is printed.
    void OpenForReading() override;
    void setRemoveOnClose(bool value) { m_RemoveOnClose = value; }
    std::shared_ptr<cRevizeItem> RevizeItem() const { return m_Item; }
    // Checks and stores the card; true only when the checks passed and every store succeeded.
    bool SaveData();

    void SelectTab(int Page);
    void cmdOK_Click();
    void cmdPrint_Click();
    void cmdObjekt_Click();
    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdRemove_Click();

    QTabWidget* tsRevize() const { return m_Tabs; }
    ucTextBox* txtNazev() const { return m_Nazev; }
    QComboBox* cboTypZarizeni() const { return m_Typ; }
    ucTextBox* txtUmisteni() const { return m_Umisteni; }
    QLineEdit* txtObjekt() const { return m_Objekt; }
    QPushButton* cmdObjekt() const { return m_ObjektButton; }
    QComboBox* dcAdresa() const { return m_Adresa; }
    QComboBox* cboOsoba() const { return m_Osoba; }
    QTreeWidget* lvRevize() const { return m_Seznam; }
    QPushButton* cmdAdd() const { return m_Add; }
    QPushButton* cmdEdit() const { return m_Edit; }
    QPushButton* cmdDelete() const { return m_Delete; }
    ucDateBox* txtDatumPosledni() const { return m_Posledni; }
    ucDateBox* txtDatumPristi() const { return m_Pristi; }
    ucTextBox* txtLhuta() const { return m_Lhuta; }
    QCheckBox* chkAlert() const { return m_Alert; }
    ucDateBox* txtDatumAlert() const { return m_DatumAlert; }
    QPlainTextEdit* txtPoznamka() const { return m_Poznamka; }
    QPushButton* cmdPrint() const { return m_Print; }
    QPushButton* cmdOK() const { return m_OK; }
    QPushButton* cmdStorno() const { return m_Storno; }
    cRevizeCombo* TypCheck() const { return m_TypCheck; }
    cRevizeCombo* OsobaCheck() const { return m_OsobaCheck; }
    cRevizeCombo* AdresaCheck() const { return m_AdresaCheck; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildPage1(QWidget* Page);
    void BuildPage2(QWidget* Page);
    void UpdateCaption();
    void LoadPolozky();
    void ConnectPolozky();
    void FillRow(QTreeWidgetItem* Row, const cRevizePolozkyItem& Item) const;
    QTreeWidgetItem* Row(const QString& Key) const;
    void PrevezmiTerminy();
    // After the last record went: clears the card's dates that were the removed record's.
    void ZrusTerminy(const cRevizeTerminy::Stav& Odstranena);
    // Puts the rows in the order of their records' dates.
    void SeradSeznam();
    int LhutaRevize() const;
    // The record dialog over the record; true when it was confirmed.
    bool EditPolozka(const std::shared_ptr<cRevizePolozkyItem>& Polozka);
    bool Checks();
    void Zavrit();
    void ReportError(const QString& Procedure, const QString& Description) const;

    IMainWindow& m_Main;
    cAgenda& m_Agenda;
    QString m_MultiFormID;
    bool m_RemoveOnClose = false;
    std::shared_ptr<cRevizeZdroj> m_Zdroj;
    std::shared_ptr<cRevize> m_Revize;
    std::shared_ptr<cRevizeItem> m_Item;
    std::shared_ptr<cADODBRecordset> m_Dodavatel;
    std::shared_ptr<cRevizeTypy> m_Typy;
    cRevizePolozky* m_Polozky = nullptr;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
    bool m_LoadingPolozky = false;
    bool m_RowClicked = false;
    bool m_ForReading = false;
    bool m_Placed = false;
    cStavKarty m_Stav;

    QTabWidget* m_Tabs;
    ucTextBox* m_Nazev;
    QComboBox* m_Typ;
    ucTextBox* m_Umisteni;
    QLineEdit* m_Objekt;
    QPushButton* m_ObjektButton;
    QComboBox* m_Adresa;
    QComboBox* m_Osoba;
    QTreeWidget* m_Seznam;
    QPushButton* m_Add;
    QPushButton* m_Edit;
    QPushButton* m_Delete;
    ucDateBox* m_Posledni;
    ucDateBox* m_Pristi;
    ucTextBox* m_Lhuta;
    QCheckBox* m_Alert;
    ucDateBox* m_DatumAlert;
    QPlainTextEdit* m_Poznamka;
    QPushButton* m_Print;
    QPushButton* m_OK;
    QPushButton* m_Storno;
    cRevizeKalendar* m_Kalendar;
    cRevizeCombo* m_TypCheck = nullptr;
    cRevizeCombo* m_OsobaCheck = nullptr;
    cRevizeCombo* m_AdresaCheck = nullptr;
};
