#pragma once
// A modal dialog that, with values typed since it was first shown, asks "Uložit změny?" on
// Storno, Escape and the close box: Ano presses its OK (a dialog OK confirmed closes so, one OK
// refused stays open with what was typed), Ne rejects it, Storno keeps it open.
#include "KVR/windowparts/cStavKarty.h"

#include <QDialog>

class QAbstractButton;

class cStavDialog : public QDialog {
    Q_OBJECT
public:
    void reject() override;

protected:
    explicit cStavDialog(QWidget* parent);
    // The button Ano presses; a dialog without one closes without asking.
    void setPotvrzeni(QAbstractButton* OK) { m_OK = OK; }
    // A dialog shown for reading closes without asking.
    void setJenProCteni() { m_JenProCteni = true; }
    // False when the dialog is not to be rejected: kept open, or confirmed by Ano.
    bool MuzeOdmitnout();
    bool event(QEvent* event) override;

private:
    QAbstractButton* m_OK = nullptr;
    cStavKarty m_Stav;   // the values as the dialog was first shown
    bool m_Shown = false;
    bool m_JenProCteni = false;
};
