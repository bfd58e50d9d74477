#pragma once
// The rent windows in the command registry: the list of kinds of services
// "frmDruhySluzeb" and the bulk change of rent item values "frmZmenyHodnot". Called once at
// program start.
namespace modRent {

void RegisterWindows();

} // namespace modRent
