#pragma once
// One flat type: its code, description and note. The list window fills the fields before it
// shows the dialog and reads them after a confirmed OK.
#include "KVR/codebooks/CodeBookDialog.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmTypyBytuKodyDlg : public CodeBookDialog {
    Q_OBJECT
public:
    explicit frmTypyBytuKodyDlg(QWidget* parent = nullptr);

    QLineEdit* txtKod() const { return m_txtKod; }
    QLineEdit* txtNazev() const { return m_txtNazev; }
    QPlainTextEdit* txtPoznamka() const { return m_txtPoznamka; }
    QPushButton* cmdOK() const { return m_cmdOK; }

private:
    void cmdOK_Click();

    QLineEdit* m_txtKod;
    QLineEdit* m_txtNazev;
    QPlainTextEdit* m_txtPoznamka;
    QPushButton* m_cmdOK;
};
