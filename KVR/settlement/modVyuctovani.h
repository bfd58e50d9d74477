#pragma once
// The settlement windows in the command registry: "frmVyuctovani" (menu Výstupy > "&Vyúčtování
// záloh na služby ...") and the settlement window by method "frmVyuctovaniDetail" that the
// list opens. Called once at start.
class frmMain;
class frmVyuctovani;

namespace modVyuctovani {

void RegisterWindows();
// The open settlements list, or null.
frmVyuctovani* Seznam(frmMain& Main);

} // namespace modVyuctovani
