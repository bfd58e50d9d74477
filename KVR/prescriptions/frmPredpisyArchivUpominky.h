#pragma once
// "Upomínky předpisů nájemného": the wizard of five steps that makes reminders of unpaid rent.
// Step 1 chooses the unpaid prescriptions and the condition on the amounts, step 2 the late
// penalty, step 3 lists the proposed reminders (built again only after a change of steps 1 and
// 2) to be ticked, step 4 holds the heading and the letter text, step 5 stores the ticked ones
// under a new processing key and, when chosen, previews the reminders report of the run.
#include "platform/core/currency/Currency.h"

#include <QDialog>
#include <QHash>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class cAgenda;
class cEntityItem;
class cPasporty;
class cSideLogo;
class cUpozorneniBox;
class cUpominky;
class cUpominkyItem;
class cUpominkyZadani;
class IMainWindow;
class ucTextBox;

class frmPredpisyArchivUpominky : public QDialog {
    Q_OBJECT
public:
    frmPredpisyArchivUpominky(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmPredpisyArchivUpominky() override;

    // The buildings of the list; kept while the window lives.
    void setPasportyDomy(cPasporty* value);

    // Report `PredpisyUpominky` in preview for the reminders stored under the key.
    static void ZobrazSestavu(cAgenda& Agenda, const QString& ReportKey);

    int Krok() const { return m_Krok; }
    cUpominky& Upominky() const { return *m_Upominky; }
    QGroupBox* fraStep(int Index) const { return m_Step[Index - 1]; }
    QRadioButton* optNeuhrazene(int Index) const { return m_Neuhrazene[Index - 1]; }
    QRadioButton* optPodminka(int Index) const { return m_Podminka[Index - 1]; }
    QRadioButton* optPenale(int Index) const { return m_Penale[Index - 1]; }
    QRadioButton* optDokoncit(int Index) const { return m_Dokoncit[Index - 1]; }
    ucTextBox* txtNeuhrazeneDny() const { return m_Dny; }
    ucTextBox* txtPodminka(int Index) const { return m_PodminkaCastka[Index - 2]; }
    ucTextBox* txtPromile() const { return m_Promile; }
    ucTextBox* txtPenale() const { return m_PenaleCastka; }
    QComboBox* cboDum() const { return m_Dum; }
    QTreeWidget* lvwUpominky() const { return m_Lvw; }
    QPushButton* cmdUpominkyVyber() const { return m_Vyber; }
    // The payers of the reminders with payments without a unit, and the choice to leave them out.
    QLabel* lblNeprirazene() const;
    cUpozorneniBox* boxNeprirazene() const { return m_NeprirazeneText; }
    QCheckBox* chkNeprirazeneVynechat() const { return m_Vynechat; }
    QLineEdit* txtUpominkaNadpis() const { return m_Nadpis; }
    QPlainTextEdit* txtUpominkaText() const { return m_Text; }
    QToolButton* cmdUpominkaTextSave() const { return m_TextSave; }
    QPushButton* cmdBack() const { return m_Back; }
    QPushButton* cmdNext() const { return m_Next; }
    QPushButton* cmdClose() const { return m_Close; }
    QProgressBar* pbStatus() const { return m_Status; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QGroupBox* Krok1();
    QGroupBox* Krok2();
    QGroupBox* Krok3();
    QGroupBox* Krok4();
    QGroupBox* Krok5();
    void Form_Load();
    void PripojUdalosti();
    void NastavVolby();
    void Zmena() { m_Zmena = true; }
    bool Varuj(const QString& Text, const QString& Title);
    bool KontrolaDum();

    void ZobrazKrok(int Krok);
    void cmdNext_Click();
    void cmdBack_Click();
    void NactiUpominky();
    void UlozUpominky();
    void cmdUpominkaTextSave_Click();
    cUpominkyZadani Zadani() const;

    void PridejRadek(const std::shared_ptr<cEntityItem>& Item);
    void VyplnRadek(QTreeWidgetItem* Row, const cUpominkyItem& Upominka) const;
    void RadekZmenen(QTreeWidgetItem* Row);
    void ZobrazNeprirazene();
    void VynechejNeprirazene();

    IMainWindow& m_Main;
    cAgenda& m_Agenda;
    cPasporty* m_PasportyDomy = nullptr;
    std::unique_ptr<cUpominky> m_Upominky;
    std::unique_ptr<cSideLogo> m_Logo;
    QHash<QString, QTreeWidgetItem*> m_Radky;
    int m_Krok = 1;
    bool m_Zmena = true;
    bool m_DumPsano = false;
    bool m_Plneni = false;

    QLabel* m_Pic = nullptr;
    QGroupBox* m_Step[5] = {};
    QRadioButton* m_Neuhrazene[3] = {};
    QRadioButton* m_Podminka[3] = {};
    QRadioButton* m_Penale[3] = {};
    QRadioButton* m_Dokoncit[2] = {};
    ucTextBox* m_Dny = nullptr;
    ucTextBox* m_PodminkaCastka[2] = {};
    ucTextBox* m_Promile = nullptr;
    ucTextBox* m_PenaleCastka = nullptr;
    // The least per mille penalty for each begun month, from the options.
    vb::Currency m_PenaleMinimum;
    QComboBox* m_Dum = nullptr;
    QTreeWidget* m_Lvw = nullptr;
    QPushButton* m_Vyber = nullptr;
    cUpozorneniBox* m_NeprirazeneText = nullptr;
    QCheckBox* m_Vynechat = nullptr;
    QLineEdit* m_Nadpis = nullptr;
    QPlainTextEdit* m_Text = nullptr;
    QToolButton* m_TextSave = nullptr;
    QPushButton* m_Back = nullptr;
    QPushButton* m_Next = nullptr;
    QPushButton* m_Help = nullptr;
    QPushButton* m_Close = nullptr;
    QProgressBar* m_Status = nullptr;
};
