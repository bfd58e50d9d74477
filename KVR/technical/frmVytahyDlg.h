#pragma once
// A lift of a building ("Výtah"): its designation, passenger or goods, and a note. "OK" checks
// nothing; the dialog opens where it was last closed.
#include "KVR/technical/cEvidenceDialog.h"

class QRadioButton;
class ucTextBox;

class frmVytahyDlg : public cEvidenceDialog {
    Q_OBJECT
public:
    explicit frmVytahyDlg(QWidget* parent = nullptr);
    ~frmVytahyDlg() override;

    ucTextBox* txtOznaceni() const { return m_Oznaceni; }
    // Index 1 "&osobní", 2 "&nákladní".
    QRadioButton* optTypVytahu(int Index) const { return m_Typ[Index - 1]; }
    int TypVytahu() const;
    void setTypVytahu(int value);

protected:
    bool Checks() override { return true; }
    void done(int result) override;

private:
    void SavePosition();

    ucTextBox* m_Oznaceni = nullptr;
    QRadioButton* m_Typ[2] = {nullptr, nullptr};
};
