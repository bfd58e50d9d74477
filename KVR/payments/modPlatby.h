#pragma once
// The payment windows in the command registry: "frmPrijatePlatby" (menu Předpisy > "&Přijaté
// platby", toolbar PRIJATEPLATBY, the second start-up quick action). Called once at start.
class frmMain;
class frmPrijatePlatby;

namespace modPlatby {

void RegisterWindows();
// The open payments list, or null.
frmPrijatePlatby* Platby(frmMain& Main);

} // namespace modPlatby
