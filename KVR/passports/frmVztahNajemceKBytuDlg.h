#pragma once
// One title on which a unit is held ("Vztah nájemce k bytu"): its kind, the share of an owner
// or co-owner (the share box is open only for those two), the validity and a note.
#include "KVR/passports/cUnitRecordDialog.h"

class QComboBox;
class QLabel;
class ucTextBox;

class frmVztahNajemceKBytuDlg : public cUnitRecordDialog {
    Q_OBJECT
public:
    explicit frmVztahNajemceKBytuDlg(QWidget* parent = nullptr);

    QComboBox* cboVztahNajemce() const { return m_Vztah; }
    ucTextBox* txtVlastnickyPodil() const { return m_Podil; }

protected:
    bool Checks() override;
    void Fill(cEntityItem& Item) override;
    void Write(cEntityItem& Item) override;
    bool FillsNew() const override { return true; }
    ItemPtr NewItem() const override;

private:
    // Opens the share for an owner or co-owner; any other kind closes it at "0".
    void ShareRule();

    QComboBox* m_Vztah = nullptr;
    QLabel* m_PodilLabel = nullptr;
    ucTextBox* m_Podil = nullptr;
};
