#pragma once
// "Zkrácený rozpis plateb": ticked units of the passport tree and a month (the newest one with
// stored rent prescriptions, or one of those months) fill the abbreviated statement's table;
// report `MesicniPredpisUhrad` previews it. The payers it asks to pay whose payments have no unit
// yet are named first, and the clerk may leave them out. Modal; it stays open for another build.
#include <QDialog>
#include <memory>

class QComboBox;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class cAgenda;
class cPasportTree;
class IMainWindow;

class frmSestavyZkracenyVypis : public QDialog {
    Q_OBJECT
public:
    frmSestavyZkracenyVypis(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmSestavyZkracenyVypis() override;

    QTreeWidget* tvwDomy() const { return m_Tree; }
    QRadioButton* optObdobi(int Index) const { return m_Obdobi[Index]; }
    QComboBox* cboObdobi() const { return m_Mesice; }
    QPushButton* cmdFind() const { return m_Find; }
    QPushButton* cmdReport() const { return m_Report; }
    QPushButton* cmdStorno() const { return m_Storno; }

    // The statement's rows for the ticked units; false (the error shown) when it failed.
    bool VytvoritSestavu();
    // The month chosen, "YYYYMM".
    QString Obdobi() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void NactiObdobi();
    bool Vytvor(bool Zeptat);
    void cmdReport_Click();
    QList<int> Jednotky() const;

    IMainWindow& m_Main;
    cAgenda& m_Agenda;
    std::unique_ptr<cPasportTree> m_TreeControl;
    QTreeWidget* m_Tree;
    QRadioButton* m_Obdobi[2];
    QComboBox* m_Mesice;
    QPushButton* m_Find;
    QPushButton* m_Report;
    QPushButton* m_Storno;
    QString m_Hledany;
    // The note naming the empty units' months the last statement left out.
    QString m_Vynechane;
};
