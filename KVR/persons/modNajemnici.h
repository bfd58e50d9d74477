#pragma once
// The person register in the command registry ("frmNajemnici": menu Evidence > "&Osoby",
// toolbar NAJEMNICI), and the way other windows ask it for a new person's card. Called once
// at program start.
class IMainWindow;
class frmNajemniciDlg;

namespace modNajemnici {

void RegisterWindows();
// Opens the register when it is not open and shows the card for a new person there (the open
// one brought forward); null without an open agenda.
frmNajemniciDlg* NovaOsoba(IMainWindow& Main);

} // namespace modNajemnici
