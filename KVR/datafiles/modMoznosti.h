#pragma once
// Opening the options dialog from the main window: the open agenda's settings store and its
// bank accounts go into the dialog.
#include "KVR/datafiles/frmMoznosti.h"

class IAgenda;
class cAgenda;
class QWidget;

namespace modMoznosti {

// Registers the window "frmMoznosti" for the menus.
void RegisterWindow();
// The dialog over the agenda's data; null (after the not-available message) without an open
// data set of the program's own agenda. Without SystemSettings (the user's right "System") the
// data file's settings are shown for reading.
frmMoznosti* Create(IAgenda* agenda, QWidget* parent, bool SystemSettings);
// Where the dialog takes the agenda's bank-account collection from.
frmMoznosti::BankAccountsSource BankovniUcty(cAgenda& agenda);

} // namespace modMoznosti
