#pragma once
// The dialogs whose lists hold amounts, opened with rows as a clerk has them: the payment card
// with a payment split over the busiest symbol's prescriptions and put whole on one of them,
// the matching window on a payment of that amount with its candidates, the reminders wizard at
// its list of reminders, the list of the reminder runs on each run, and the card of the device
// with the most inspections. Shared by the screen tests and the window-fit check tool, so both
// open them alike on the sample agenda or the large one.
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;
class frmMain;

namespace moneydialogs {

// Told of each dialog while it is open with its rows: its name and the window the clerk sees
// (a child window's frame, or the dialog).
using Look = std::function<void(const QString& name, QWidget& window)>;

// Opens the dialogs one after another in the main window's agenda, each with its rows, hands
// each to `look` and closes it. `amount` is the payment typed into the payment card, and the
// amount of an unlinked payment posted for the matching window (it is stored in the agenda).
// Returns what kept a dialog from opening with its rows, one line each; empty when all opened.
QStringList Open(frmMain& main, const QString& amount, const Look& look);

// Adds a prescription of `amount` (a receivable due two months ago) to the payer whose symbol
// the dialogs show, so that they list it; false when it was not stored.
bool Prescribe(frmMain& main, const QString& amount);

// What a clerk could not read in the lists of one of these dialogs besides their cut texts:
// a column running past the list's right edge (of a list that shares its width, one it keeps in
// sight, or the column giving way cut with room to spare) or a cell cut on any row.
QStringList ColumnFaults(const QWidget& window, const QString& name);

} // namespace moneydialogs
