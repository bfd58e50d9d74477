#pragma once
// "Nový dům": the new-building wizard. Step 1 describes one building or a group of houses,
// step 2 lays out the floors of each with their flats and spaces; "Dokončit" writes them all
// with their attribute values in one transaction and reloads an open passport tree.
#include <QDialog>
#include <QList>
#include <QSet>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class cAgenda;
class cPasportDomuWiz;
class cPasportDomuWizard;
class IMainWindow;

class frmPasportDomuWizard : public QDialog {
    Q_OBJECT
public:
    frmPasportDomuWizard(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmPasportDomuWizard() override;

    // Writes the buildings of this run; true on success.
    bool VytvorDatabazi();
    int Step() const { return m_Step; }
    // The house of an entry of the house field (its item data).
    std::shared_ptr<cPasportDomuWiz> GetHouse(int ItemData) const;

    QRadioButton* optSkupinaDomu(int Index) const { return Index == 0 ? m_Samostatny : m_Skupina; }
    QComboBox* cboSt1Ulice() const { return m_Ulice; }
    QLineEdit* txtSt1CP() const { return m_CP; }
    QLineEdit* txtSt1CO() const { return m_CO; }
    QLineEdit* txtSt1Oznaceni() const { return m_Oznaceni; }
    QTreeWidget* lvwSkupinaDomu() const { return m_SkupinaDomu; }
    QPushButton* cmdSkupinaDomuAdd() const { return m_Add; }
    QPushButton* cmdSkupinaDomuRemove() const { return m_Remove; }
    QComboBox* cboSt3Domy() const { return m_Domy; }
    QTreeWidget* lvwStep3() const { return m_Patra; }
    QLineEdit* txtSt3PocetPater() const { return m_PocetPater; }
    QLineEdit* txtSt3Sklepy() const { return m_Sklepy; }
    QLineEdit* txtSt3PocetBytu() const { return m_PocetBytu; }
    QPushButton* cmdSt3Vytvorit() const { return m_Vytvorit; }
    QPushButton* cmdBack() const { return m_Back; }
    QPushButton* cmdNext() const { return m_Next; }
    QPushButton* cmdDone() const { return m_Done; }
    QPushButton* cmdStorno() const { return m_Storno; }
    QMenu* mnuSkupinaDomu() const { return m_MenuSkupina; }
    QMenu* mnuSkupinaDomu2() const { return m_MenuSkupina2; }
    QMenu* mnuPatra() const { return m_MenuPatra; }
    // The popup actions by their names (mnuSkupinaDomuNew, mnuPatraDelete ...).
    QAction* MenuItem(const QString& Name) const;

    // The floor plan's actions, as the list and its menu start them.
    void PridejDum();
    void OdstranDum();
    void UpravPatro();
    void VymazPatra();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* Page1();
    QWidget* Page2();
    void Move(int Delta);
    void ShowStep();
    void EnablePage1();
    void SestavOznaceni();
    void VytvorObjektyDomu();
    void ShowFloors();
    void VytvorPodlazi();
    void PatroPrejmenovano(QTreeWidgetItem* Row, int Column);
    void Dokonci();
    void Zrusit();
    std::shared_ptr<cPasportDomuWiz> NovyDum(const QString& ID) const;
    void ObnovStrom();

    IMainWindow& m_Main;
    cAgenda& m_Agenda;
    std::unique_ptr<cPasportDomuWizard> m_Predpisy;
    QList<std::shared_ptr<cPasportDomuWiz>> m_DomySkupiny; // the group's houses, in the order built
    std::shared_ptr<cPasportDomuWiz> m_Single;
    int m_Step = 1;
    int m_PrevStep = 1;
    int m_Counter = 0;
    bool m_SkupinaClicked = false;
    bool m_PatraClicked = false;
    bool m_Filling = false;
    QSet<QObject*> m_EnterMoves;

    QStackedWidget* m_Pages;
    QRadioButton* m_Samostatny;
    QRadioButton* m_Skupina;
    QWidget* m_Frame;
    QComboBox* m_Ulice;
    QLineEdit* m_CP;
    QLineEdit* m_CO;
    QLineEdit* m_Oznaceni;
    QTreeWidget* m_SkupinaDomu;
    QPushButton* m_Add;
    QPushButton* m_Remove;
    QComboBox* m_Domy;
    QTreeWidget* m_Patra;
    QLineEdit* m_PocetPater;
    QLineEdit* m_Sklepy;
    QLineEdit* m_PocetBytu;
    QPushButton* m_Vytvorit;
    QPushButton* m_Help;
    QPushButton* m_Storno;
    QPushButton* m_Back;
    QPushButton* m_Next;
    QPushButton* m_Done;
    QProgressBar* m_Progress;
    QMenu* m_MenuSkupina;
    QMenu* m_MenuSkupina2;
    QMenu* m_MenuPatra;
};
