#pragma once
// The passport windows in the command registry: "frmPasportsTree" (menu "&Otevřít pasporty",
// toolbar OPEN), "frmPasportExplorer" (toolbar EXPL), and "ZobrazObjekt", which opens the tree on
// the unit its arguments name (RecordID) with the unit's card. Called once at program start.
namespace modPasporty {

void RegisterWindows();

} // namespace modPasporty
