#pragma once
// One discount or surcharge of a flat's base rent: description, percentage, kind and validity.
// The kind names the percentage ("Sleva:" or "Přirážka:") and the dialog's caption.
#include "KVR/passports/cUnitRecordDialog.h"

class QComboBox;
class QLabel;
class ucTextBox;

class frmNajemneSlevyDlg : public cUnitRecordDialog {
    Q_OBJECT
public:
    explicit frmNajemneSlevyDlg(QWidget* parent = nullptr);

    ucTextBox* txtPopis() const { return m_Popis; }
    ucTextBox* txtProcento() const { return m_Procento; }
    QLabel* lblProcento() const { return m_lblProcento; }
    QComboBox* cboUrcenSlevy() const { return m_Urceni; }

    // The kind chosen: the label of the percentage and the caption follow it.
    void cboUrcenSlevy_Click();

protected:
    bool FillsNew() const override { return true; }
    ItemPtr NewItem() const override;
    bool Checks() override;
    void Fill(cEntityItem& Item) override;
    void Write(cEntityItem& Item) override;

private:
    // Why the percentage is out of sense for the chosen kind; empty when it is not.
    QString KontrolaProcenta() const;
    ucTextBox* m_Popis = nullptr;
    QLabel* m_lblProcento = nullptr;
    ucTextBox* m_Procento = nullptr;
    QComboBox* m_Urceni = nullptr;
};
