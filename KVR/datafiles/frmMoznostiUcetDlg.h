#pragma once
// "Bankovní účet": shows and edits one bank account of the administrator. Confirming writes the
// fields into the item; storing it is the opener's business. The account-number check is advisory.
#include "KVR/windowparts/cStavDialog.h"

class QLabel;
class ucTextBox;
class cBankovniUctyItem;

class frmMoznostiUcetDlg : public cStavDialog {
    Q_OBJECT
public:
    enum { Confirmed = 1, Cancelled = 2 };

    explicit frmMoznostiUcetDlg(QWidget* parent = nullptr);

    cBankovniUctyItem* UcetItem() const { return m_UcetItem; }
    // An item fills the fields; nullptr only drops the reference.
    void setUcetItem(cBankovniUctyItem* value);
    int CloseStyle() const { return m_CloseStyle; }

    void cmdUcetCheck_Click();

protected:
    void reject() override;

private:
    ucTextBox* AddField(class QGridLayout* grid, int row, const QString& caption, const char* name, int maxLength);
    void cmdOK_Click();

    ucTextBox* m_txtUcet;
    ucTextBox* m_txtSmerovyKod;
    ucTextBox* m_txtNazevUctu;
    ucTextBox* m_txtNazevBanky;
    ucTextBox* m_txtSidloBanky;
    QLabel* m_lblOK;
    cBankovniUctyItem* m_UcetItem = nullptr;
    int m_CloseStyle = Cancelled;
};
