#pragma once
// A house trustee of a building ("Domovní důvěrník"): the name, the validity and the note.
#include "KVR/technical/cEvidenceDialog.h"

class QLineEdit;

class frmDuvernikDlg : public cEvidenceDialog {
    Q_OBJECT
public:
    explicit frmDuvernikDlg(QWidget* parent = nullptr);

    QLineEdit* txtJmeno() const { return m_Jmeno; }

protected:
    bool Checks() override;

private:
    QLineEdit* m_Jmeno = nullptr;
};
