#pragma once
// The prescription windows in the command registry: "frmNajemnePredpisNew" (menu Předpisy >
// "&Nové předpisy ...", the first start-up quick action) and "frmPredpisyArchiv" (menu
// "&Archiv předpisů", toolbar ARCHIV_PREDPISU) with its start dialog, its SIPO dialog, the
// reminders wizard and the list of created reminders, and "OtevriPredpis", which shows the
// prescription its arguments name (RecordID) in the archive with its card. Called once at start.
class IMainWindow;
class frmPredpisyArchiv;

namespace modPredpisy {

void RegisterWindows();
// The open archive window, or null.
frmPredpisyArchiv* Archiv(IMainWindow& Main);

} // namespace modPredpisy
