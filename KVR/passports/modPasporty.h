#pragma once
// The passport windows in the command registry: "frmPasportsTree" (menu "&Otevřít pasporty",
// toolbar OPEN) and "frmPasportExplorer" (toolbar EXPL). Called once at program start.
namespace modPasporty {

void RegisterWindows();

} // namespace modPasporty
