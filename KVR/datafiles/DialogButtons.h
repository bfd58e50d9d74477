#pragma once
// The button row of the small dialogs: a default button (Enter) and "Storno" (Esc), each
// named so that tests can press them.
class QDialog;
class QPushButton;
class QString;

struct DialogButtons {
    QPushButton* ok;
    QPushButton* cancel;
};

// Adds the row at the end of the dialog's layout; the cancel button rejects the dialog.
DialogButtons AddDialogButtons(QDialog* dialog, const QString& okText, const char* okName, const char* cancelName);
