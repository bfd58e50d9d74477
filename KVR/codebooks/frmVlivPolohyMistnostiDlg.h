#pragma once
// One room-position coefficient: position, floor kind, cooled walls, north, coefficient and
// note. OK writes the fields into the item it was given (or a new one); it never saves.
#include "KVR/codebooks/CodeBookDialog.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class cAgenda;
class cVlivPolohyMistnosti;
class cVlivPolohyMistnostiItem;
class ucTextBox;

class frmVlivPolohyMistnostiDlg : public CodeBookDialog {
    Q_OBJECT
public:
    explicit frmVlivPolohyMistnostiDlg(QWidget* parent = nullptr);
    ~frmVlivPolohyMistnostiDlg() override;

    std::shared_ptr<cVlivPolohyMistnostiItem> VlivPolohyItem() const { return m_Item; }
    // Fills the fields from an item; null only drops the reference.
    void setVlivPolohyItem(std::shared_ptr<cVlivPolohyMistnostiItem> value);

    QComboBox* cboPoloha() const { return m_cboPoloha; }
    QComboBox* cboPodlazi() const { return m_cboPodlazi; }
    ucTextBox* txtOchlSteny() const { return m_txtOchlSteny; }
    QCheckBox* chkSever() const { return m_chkSever; }
    ucTextBox* txtKoeficient() const { return m_txtKoeficient; }
    QLineEdit* txtPoznamka() const { return m_txtPoznamka; }
    // Open to the caller: a view-only use hides OK and captions this "Zavří&t".
    QPushButton* cmdOK() const { return m_cmdOK; }
    QPushButton* cmdClose() const { return m_cmdClose; }

    void cmdOK_Click();

    // A new row of the code book through the dialog, stored on OK (a row the file refuses is
    // taken back out); `Source` names the caller in the log.
    static void PridejDo(cVlivPolohyMistnosti& Kniha, QWidget* Parent, const QString& Source);
    // The row under a key through the dialog, stored on OK; an unknown key does nothing. On an
    // agenda whose file can only be read the row is shown for reading.
    static void UpravV(cVlivPolohyMistnosti& Kniha, const QString& Key, QWidget* Parent, const QString& Source,
                       cAgenda* Agenda = nullptr);

private:
    std::shared_ptr<cVlivPolohyMistnostiItem> m_Item;
    QComboBox* m_cboPoloha;
    QComboBox* m_cboPodlazi;
    ucTextBox* m_txtOchlSteny;
    QCheckBox* m_chkSever;
    ucTextBox* m_txtKoeficient;
    QLineEdit* m_txtPoznamka;
    QPushButton* m_cmdOK;
    QPushButton* m_cmdClose;
};
