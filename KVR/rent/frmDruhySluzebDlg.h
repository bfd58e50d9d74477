#pragma once
// "Druh položky": one kind of service with its use, settlement method and, for the methods
// that need it, the meter type or the floor area. Edits the item it is given in place on OK,
// or makes a new one; stores nothing itself.
#include "KVR/codebooks/CodeBookDialog.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class cDruhySluzeb;
class cDruhySluzebItem;
class ucTextBox;

class frmDruhySluzebDlg : public CodeBookDialog {
    Q_OBJECT
public:
    explicit frmDruhySluzebDlg(QWidget* parent = nullptr);
    ~frmDruhySluzebDlg() override;

    std::shared_ptr<cDruhySluzebItem> DruhSluzby() const { return m_DruhSluzby; }
    // Shows the kind in the fields; none only lets go of the held one.
    void setDruhSluzby(std::shared_ptr<cDruhySluzebItem> value);
    // The kinds OK checks the code and the name against; none checks nothing.
    void setDruhy(std::shared_ptr<cDruhySluzeb> value) { m_Druhy = std::move(value); }

    ucTextBox* txtKod() const { return m_txtKod; }
    QCheckBox* chkUse() const { return m_chkUse; }
    ucTextBox* txtNazev() const { return m_txtNazev; }
    ucTextBox* txtNazevShort() const { return m_txtNazevShort; }
    QComboBox* cboPouziti() const { return m_cboPouziti; }
    QComboBox* cboVyuctovani() const { return m_cboVyuctovani; }
    QComboBox* cboTypMeridla() const { return m_cboTypMeridla; }
    QComboBox* cboTypPlochy() const { return m_cboTypPlochy; }
    QLabel* lblVyuctovaniSub() const { return m_lblVyuctovaniSub; }
    QPlainTextEdit* txtPoznamka() const { return m_txtPoznamka; }
    QPushButton* cmdOK() const { return m_cmdOK; }

    void cmdOK_Click();

private:
    void cboVyuctovani_Click();

    std::shared_ptr<cDruhySluzebItem> m_DruhSluzby;
    std::shared_ptr<cDruhySluzeb> m_Druhy;
    ucTextBox* m_txtKod;
    QCheckBox* m_chkUse;
    ucTextBox* m_txtNazev;
    ucTextBox* m_txtNazevShort;
    QComboBox* m_cboPouziti;
    QComboBox* m_cboVyuctovani;
    QLabel* m_lblVyuctovani;
    QComboBox* m_cboTypMeridla;
    QComboBox* m_cboTypPlochy;
    QLabel* m_lblVyuctovaniSub;
    QLabel* m_lblPoznamka;
    QPlainTextEdit* m_txtPoznamka;
    QPushButton* m_cmdOK;
};
