#pragma once
// The record dialog of a flat's bathroom, toilet or heating: the kind from the string table
// (its list position is the stored code), the area, the validity and the note.
#include "KVR/technical/cEvidenceDialog.h"

class QComboBox;
class QGridLayout;
class QLineEdit;

class cDruhDlg : public cEvidenceDialog {
    Q_OBJECT
public:
    struct Texts {
        QString Name;          // "frmKoupelnaDlg"
        QString Caption;       // also the frame's caption and the warnings' title
        QString ComboName;     // "cboKoupelna"
        QString ComboTip;
        QString AreaLabel;     // "plocha:"
        QString AreaTip;
        int Resource;          // the kinds' item string in the string table
        QString MissingKind;   // the warning when no kind is chosen
    };

    QComboBox* cboDruh() const { return m_Druh; }
    QLineEdit* txtPlocha() const { return m_Plocha; }

protected:
    cDruhDlg(const Texts& texts, QWidget* parent);
    bool Checks() override;
    // The row of the kind frame that holds the area, for a member's own button.
    QGridLayout* AreaRow() const { return m_AreaRow; }

private:
    const Texts m_Texts;
    QComboBox* m_Druh = nullptr;
    QLineEdit* m_Plocha = nullptr;
    QGridLayout* m_AreaRow = nullptr;
};
