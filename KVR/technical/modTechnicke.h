#pragma once
// The technical-record windows in the command registry, under their window names: the lists of a
// building (frmVytahy, frmDuvernik, frmDodavatel) and of a flat (frmKoupelna, frmKlozet,
// frmVytapeni) that the cards open, and the repair fund (frmFondOprav). Called once at start.
namespace modTechnicke {

void RegisterWindows();

} // namespace modTechnicke
