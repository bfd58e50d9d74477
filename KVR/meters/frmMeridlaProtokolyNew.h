#pragma once
// "Vytvoření nových protokolů": the wizard that makes a batch of reading protocols for every
// building ticked in the tree (or, asked, for every building), for a settlement period and a
// reading date, each unit's protocol with a blank reading per meter in service and the persons
// living there. A building that has a batch of the same periods already is skipped, and each
// batch is stored whole or not at all; the wizard says how many protocols it made (one a building,
// with the units in them) and names both
// kinds when it ends. Modal; the reading-protocols window opens it and reloads its lists when
// CloseStyle is 1.
#include <QDialog>
#include <QStringList>
#include <memory>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class cAgenda;
class cMeridlaProtokolyPrehled;
class cPasportTree;
class cRevizeKalendar;
class cSideLogo;
class IMainWindow;
class ucDateBox;
class ucObdobi;

class frmMeridlaProtokolyNew : public QDialog {
    Q_OBJECT
public:
    frmMeridlaProtokolyNew(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmMeridlaProtokolyNew() override;

    int CloseStyle() const { return m_CloseStyle; }
    // The batches made in the last run.
    cMeridlaProtokolyPrehled& Prehled() const { return *m_Prehled; }
    // Buildings skipped for a batch of the same periods, and batches that failed to store.
    QStringList Preskocene() const { return m_Preskocene; }
    QStringList Neulozene() const { return m_Neulozene; }
    // The protocols (one a building) the last run stored, and the units in them.
    int Vytvoreno() const { return m_Vytvoreno; }
    int Jednotek() const { return m_Jednotek; }

    QTreeWidget* tvDomy() const { return m_Tree; }
    QCheckBox* chkPrazdne() const { return m_Prazdne; }
    ucDateBox* txtDatum() const { return m_Datum; }
    ucObdobi* utxObdobiOd() const { return m_ObdobiOd; }
    ucObdobi* utxObdobiDo() const { return m_ObdobiDo; }
    QPushButton* cmdSelect() const { return m_Select; }
    QPushButton* cmdCreate() const { return m_Create; }
    QPushButton* cmdStorno() const { return m_Storno; }
    QProgressBar* pbPrubeh() const { return m_Prubeh; }
    QLabel* picLogo() const { return m_Logo; }
    cPasportTree* TreeControl() const { return m_TreeControl.get(); }

    void cmdCreate_Click();
    void OznacitVse(bool Oznacit);
    // The periods proposed from the date while "od" is empty.
    void txtDatum_Validate();
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void VytvorProtokoly(bool Vse);
    void Zaver() const;
    void Uvolni();

    IMainWindow& m_Main;
    cAgenda& m_Agenda;
    int m_CloseStyle = 2;
    std::unique_ptr<cPasportTree> m_TreeControl;
    std::unique_ptr<cMeridlaProtokolyPrehled> m_Prehled;
    std::unique_ptr<cSideLogo> m_SideLogo;
    QStringList m_Preskocene;
    QStringList m_Neulozene;
    int m_Vytvoreno = 0;
    int m_Jednotek = 0;
    QLabel* m_Logo;
    QTreeWidget* m_Tree;
    QPushButton* m_Select;
    QCheckBox* m_Prazdne;
    ucDateBox* m_Datum;
    QPushButton* m_cmdDatum;
    ucObdobi* m_ObdobiOd;
    ucObdobi* m_ObdobiDo;
    QProgressBar* m_Prubeh;
    QPushButton* m_Create;
    QPushButton* m_Storno;
    cRevizeKalendar* m_Kalendar;
};
