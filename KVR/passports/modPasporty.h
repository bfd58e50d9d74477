#pragma once
// The passport windows in the command registry: "frmPasportsTree" (menu "&Otevřít pasporty",
// toolbar OPEN), "frmPasportExplorer" (toolbar EXPL), the unit cards' history windows (the rooms'
// modal twin "frmMistnostiModal" for the base-rent dialog), and "ZobrazObjekt", which opens the
// tree on the unit its arguments name (RecordID) with the unit's card. Called once at start.
namespace modPasporty {

void RegisterWindows();

} // namespace modPasporty
