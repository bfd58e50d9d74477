#pragma once
// The rent windows in the command registry: the list of kinds of services
// "frmDruhySluzeb", the bulk change of rent item values "frmZmenyHodnot" and the prescription
// templates "frmNajemneSablony". Called once at program start.
namespace modRent {

void RegisterWindows();

} // namespace modRent
