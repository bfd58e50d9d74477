#pragma once
// The inspection windows in the command registry: the equipment list (frmRevize), the types
// (frmRevizeTypy), the device card (frmRevizeDlg), the due-inspections alert (frmRevizeAlert)
// and the quick overview of deadlines from the menu and at start-up; and the device collection
// that the building, flat and space cards list. Called once at start.
namespace modRevize {

void RegisterWindows();

} // namespace modRevize
