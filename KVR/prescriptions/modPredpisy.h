#pragma once
// The prescription windows in the command registry: "frmNajemnePredpisNew" (menu Předpisy >
// "&Nové předpisy ...", the first start-up quick action) and "frmPredpisyArchiv" (menu
// "&Archiv předpisů", toolbar ARCHIV_PREDPISU) with its start dialog. Called once at start.
class frmMain;
class frmPredpisyArchiv;

namespace modPredpisy {

void RegisterWindows();
// The open archive window, or null.
frmPredpisyArchiv* Archiv(frmMain& Main);

} // namespace modPredpisy
