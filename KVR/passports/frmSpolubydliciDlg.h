#pragma once
// One co-resident ("Spolubydlící"): name, birth number (or a date of birth, free text),
// relation to the tenant, the period and a note. Only an empty name and a start that is no
// date are refused.
#include "KVR/passports/cUnitRecordDialog.h"

class ucTextBox;

class frmSpolubydliciDlg : public cUnitRecordDialog {
    Q_OBJECT
public:
    explicit frmSpolubydliciDlg(QWidget* parent = nullptr);

    ucTextBox* txtJmeno() const { return m_Jmeno; }
    ucTextBox* txtRodneCislo() const { return m_RodneCislo; }
    ucTextBox* txtVztah() const { return m_Vztah; }

protected:
    bool Checks() override;
    void Fill(cEntityItem& Item) override;
    void Write(cEntityItem& Item) override;

private:
    ucTextBox* TextBox(const QString& Name, int MaxLength);

    ucTextBox* m_Jmeno = nullptr;
    ucTextBox* m_RodneCislo = nullptr;
    QString m_NactenoRC;   // the stored number, passed unchecked while it stays
    ucTextBox* m_Vztah = nullptr;
};
