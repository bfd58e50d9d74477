#pragma once
// A small modal dialog read back by its opener: "OK" gives CloseStyle 1; "Storno", Escape and
// the close box give 2, as does a dialog never confirmed. With values typed since it was shown,
// those three ask "Uložit změny?" first: Ano confirms as "OK" does.
#include "KVR/windowparts/cStavDialog.h"

class QPushButton;

class cOkStornoDialog : public cStavDialog {
    Q_OBJECT
public:
    int CloseStyle() const { return result() == QDialog::Accepted ? 1 : 2; }
    // A record shown on a file that can only be read: "OK" and the dialog's other buttons
    // take no click, "Storno" closes.
    void OpenForReading();
    bool ForReading() const { return m_ForReading; }

protected:
    // DefaultOK: Enter presses "OK"; otherwise the dialog has no default button.
    cOkStornoDialog(const QString& Name, const QString& Caption, bool DefaultOK, QWidget* parent);

    QPushButton* cmdOK;
    QPushButton* cmdStorno;

private:
    bool m_ForReading = false;
};
