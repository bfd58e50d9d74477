#pragma once
// The meters of one type in a passport node and its whole subtree (pre-order, by caption), with
// "pouze platné" keeping those in use today: meters created through the new-meter dialog,
// edited on their card, their readings shown, the states of all listed recomputed, and the list
// printed as report `MeridlaVDomePrehled`.
#include <QHash>
#include <QList>
#include <QWidget>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QTableWidget;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class cAgenda;
class cMeridla;
class cMeridlaItem;
class cPasportItems;
class cPasportTree;
class IMainWindow;

class frmMeridlaVDome : public QWidget {
    Q_OBJECT
public:
    frmMeridlaVDome(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmMeridlaVDome() override;

    std::shared_ptr<cMeridla> Meridla() const { return m_Meridla; }
    QTreeWidget* tvwDomy() const { return m_Tree; }
    QComboBox* cboTypMeridla() const { return m_Typ; }
    QCheckBox* chkPlatne() const { return m_Platne; }
    QTableWidget* fgMeridla() const { return m_Grid; }
    QToolBar* tlbMeridla() const { return m_Toolbar; }
    // The toolbar's button of a key (NEW, EDIT, ODECTY, PRINT, CALC).
    QAction* Button(const QString& Key) const;
    cPasportTree* TreeControl() const { return m_TreeControl.get(); }

    void NactiMeridla(const QString& Key);
    void VytvorNoveMeridlo();
    void UpravMeridlo();
    void OdectyMeridel();
    void VypoctiKonecneStavy();
    void Tisk();
    // The texts of the tree's nodes from the root down to the selected one, joined by "\".
    QString CestaUzlu() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildToolbar();
    void NactiMeridlaPasportu(const QString& Key, const QHash<int, QList<std::shared_ptr<cMeridlaItem>>>& Meridla,
                              const QDate& Dnes);
    void Relist();
    void EnableButtons(bool Meters);
    // The meter of the current grid row; null for the blank row.
    std::shared_ptr<cMeridlaItem> CurrentMeter() const;
    void Release();

    IMainWindow& m_Main;
    cAgenda& m_Agenda;
    std::unique_ptr<cPasportTree> m_TreeControl;
    std::unique_ptr<cPasportItems> m_PasportItems;
    std::shared_ptr<cMeridla> m_Meridla;
    QToolBar* m_Toolbar;
    QComboBox* m_Typ;
    QCheckBox* m_Platne;
    QTreeWidget* m_Tree;
    QTableWidget* m_Grid;
    bool m_Loading = true;
    bool m_Placed = false;
};
