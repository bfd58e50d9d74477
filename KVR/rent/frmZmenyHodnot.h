#pragma once
// "Změny hodnot": the user chooses a kind of service, the units (all, or those ticked in the
// passport tree), the kind of change, the new value, its rounding and the date from which it
// holds; the window checks the entries, asks, and runs the bulk change over the rents. It
// stays open for a further change.
#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;
class cAgenda;
class cImageList;
class cPasportTree;
class IMainWindow;

class frmZmenyHodnot : public QDialog {
    Q_OBJECT
public:
    frmZmenyHodnot(IMainWindow& main, cAgenda& agenda);
    ~frmZmenyHodnot() override;

    QListWidget* lstSluzby() const { return m_lstSluzby; }
    QCheckBox* chkDomy() const { return m_chkDomy; }
    QTreeWidget* tvwDomy() const { return m_tvwDomy; }
    QComboBox* cboTypZmeny() const { return m_cboTypZmeny; }
    QLabel* lblCastka() const { return m_lblCastka; }
    QLineEdit* txtCastka() const { return m_txtCastka; }
    QComboBox* cboZaokrouhleni() const { return m_cboZaokrouhleni; }
    QLineEdit* txtDatum() const { return m_txtDatum; }
    QPushButton* cmdAktualizovat() const { return m_cmdAktualizovat; }
    QPushButton* cmdStorno() const { return m_cmdStorno; }
    cPasportTree* TreeController() const { return m_oTreeControl.get(); }

    void cmdAktualizovat_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void NactiSluzby();
    void RozsirStrom();
    void RozsirStrom(int Width);
    bool ZmenitHodnoty();
    void cboTypZmeny_Click();
    void EnableAktualizovat();
    // false when the date box holds a text that is no date (the message then said so).
    bool txtDatum_Validate();
    void ReleaseTree();

    IMainWindow& m_Main;
    cAgenda& m_Agenda;
    std::unique_ptr<cPasportTree> m_oTreeControl;
    std::shared_ptr<cImageList> m_imgTree;
    QListWidget* m_lstSluzby;
    QCheckBox* m_chkDomy;
    QTreeWidget* m_tvwDomy;
    QComboBox* m_cboTypZmeny;
    QLabel* m_lblCastka;
    QLineEdit* m_txtCastka;
    QComboBox* m_cboZaokrouhleni;
    QLineEdit* m_txtDatum;
    QPushButton* m_cmdAktualizovat;
    QPushButton* m_cmdStorno;
    // Yes to the removal question of the run under way.
    bool m_Odstranit = false;
};
