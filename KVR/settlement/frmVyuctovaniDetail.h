/*
 * Overrides the hooks of cVyuctovaniOkno for header, item and weight changes, release, locking and
 * saving, so the base class can drive this window through virtual calls. The controls are held as
 * plain pointers and handed out by const getters, so outside code works on the same widgets the
 * window itself reads. Values typed by the user reach the header through the Prevezmi methods.
 */
#pragma once
// The settlement window of the methods by floor area, persons, fixed amount, even split and
// undetermined: the header on four pages (basic data, month weights, more data, note), the
// per-unit grid with its totals row below, computing by the method, saving and printing.
#include "KVR/settlement/cVyuctovaniOkno.h"

// Only pointers to these types appear here, so forward declarations are enough; code that uses a
// control obtained from a getter has to include that control's own header.
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class cVyuctovaniMrizka;
class ucDateBox;
class ucTextBox;

class frmVyuctovaniDetail : public cVyuctovaniOkno {
    Q_OBJECT
public:
    frmVyuctovaniDetail(IMainWindow& Main, cAgenda& Agenda);
    ~frmVyuctovaniDetail() override;

    void Calculate() override;
    void ShowSummary() override;
    int Zaokrouhleni() const override;
    // The monthly breakdown of the item of a grid row (0-based).
    void OtevriObdobi(int Row);

    // The getters return the live control, not a copy, and their const covers only the window's
    // pointer: a caller can still change text or state through it.
    ucTextBox* txtOznaceni() const { return m_Oznaceni; }
    ucTextBox* txtNaklady() const { return m_Naklady; }
    ucTextBox* txtNaJednotku() const { return m_NaJednotku; }
    ucTextBox* txtMerna_jednotka() const { return m_Jednotka; }
    ucTextBox* txtDruhSluzby() const { return m_DruhSluzby; }
    ucTextBox* txtPasport() const { return m_Pasport; }
    ucTextBox* txtMetoda() const { return m_Metoda; }
    // Index 1 gives the box with the start of the period; every other value, 0 included, gives the
    // end box, as there is no range check.
    ucTextBox* txtObdobi(int Index) const { return Index == 1 ? m_ObdobiOd : m_ObdobiDo; }
    ucTextBox* txtZpracoval() const { return m_Zpracoval; }
    ucDateBox* txtDatumZpracovani() const { return m_Datum; }
    QPlainTextEdit* txtPoznamka() const { return m_Poznamka; }
    QTreeWidget* lvwPomery() const { return m_Pomery; }
    QLineEdit* txtKoeficient() const { return m_Koeficient; }
    QPushButton* cmdKoeficienty() const { return m_Vyhlaska; }
    QPushButton* cmdRovnomerne() const { return m_Rovnomerne; }
    QComboBox* cboZakrouhleni() const { return m_Zaokrouhleni; }
    QTabWidget* tsZahlavi() const { return m_Tabs; }
    cVyuctovaniMrizka* fgPrehled() const { return m_Grid; }
    QLabel* lblNaJednotku() const { return m_lblNaJednotku; }

protected:
    void HlavickaZmenena(const QString& Property) override;
    void PolozkaPridana(const std::shared_ptr<cVyuctovaniPolozkyItem>& Item, int Pocet) override;
    void PolozkaZmenena(const std::shared_ptr<cVyuctovaniPolozkyItem>& Item) override;
    void PomerPridan(const std::shared_ptr<cVyuctovaniPomeryItem>& Item) override;
    void PomerZmenen(const std::shared_ptr<cVyuctovaniPomeryItem>& Item) override;
    void Uvolneni() override;
    void Zamknout() override;
    QString SkupinaSestav() const override;
    void PredUlozenim() override;
    // Qt can deliver this event more than once in a window's life, for instance after it was
    // hidden and shown again, so one-time work here needs its own guard.
    void showEvent(QShowEvent* event) override;

private:
    QWidget* StrankaZakladni();
    QWidget* StrankaPomery();
    QWidget* StrankaDoplnkove();
    void PripojUdalosti();
    void RozvrhMetody(int Metoda);
    // The boxes' values into the header (as their checks on leaving do).
    void PrevezmiOznaceni();
    void PrevezmiNaklady();
    void PrevezmiNaJednotku();
    void UkazCenu();
    void PomerKliknut(QTreeWidgetItem* Row);
    void KoeficientEnter();
    void ObnovPomery();

    // None of these pointers has an initial value here, so each must be assigned during
    // construction before a getter or hook reads it.
    QTabWidget* m_Tabs;
    ucTextBox* m_Oznaceni;
    ucTextBox* m_DruhSluzby;
    ucTextBox* m_Pasport;
    ucTextBox* m_Metoda;
    ucTextBox* m_Naklady;
    ucTextBox* m_NaJednotku;
    QLabel* m_lblNaJednotku;
    ucTextBox* m_Jednotka;
    ucTextBox* m_ObdobiOd;
    ucTextBox* m_ObdobiDo;
    QTreeWidget* m_Pomery;
    ucTextBox* m_PomerObdobi;
    QLineEdit* m_Koeficient;
    QLabel* m_lblKoeficient;
    QPushButton* m_Vyhlaska;
    QPushButton* m_Rovnomerne;
    QComboBox* m_Zaokrouhleni;
    ucTextBox* m_Zpracoval;
    ucDateBox* m_Datum;
    QWidget* m_Meridlo;
    ucTextBox* m_TypMeridla;
    ucTextBox* m_MerenoHlavicky;
    QPlainTextEdit* m_Poznamka;
    cVyuctovaniMrizka* m_Grid;
};
