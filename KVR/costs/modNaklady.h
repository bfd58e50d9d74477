#pragma once
// The cost windows in the command registry: "frmNaklady" (menu Výdaje > "&Nákladové
// faktury"). Called once at start.
class IMainWindow;
class frmNaklady;

namespace modNaklady {

void RegisterWindows();
// The open cost list, or null.
frmNaklady* Naklady(IMainWindow& Main);

} // namespace modNaklady
