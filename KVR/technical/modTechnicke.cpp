/*
 * Ties the technical-record windows to their command names, so that the command registry can
 * create them by name. It has to run before a card or the main window asks for one of them.
 */
#include "KVR/technical/modTechnicke.h"

#include "KVR/shell/AgendaWindow.h"
#include "KVR/technical/frmDodavatel.h"
#include "KVR/technical/frmDuvernik.h"
#include "KVR/technical/frmFondOprav.h"
#include "KVR/technical/frmKlozet.h"
#include "KVR/technical/frmKoupelna.h"
#include "KVR/technical/frmVytahy.h"
#include "KVR/technical/frmVytapeni.h"

namespace modTechnicke {

void RegisterWindows()
{
    RegisterOverAgenda<frmVytahy>(cmd::frmVytahy);
    RegisterOverAgenda<frmDuvernik>(cmd::frmDuvernik);
    RegisterOverAgenda<frmDodavatel>(cmd::frmDodavatel);
    RegisterOverAgenda<frmKoupelna>(cmd::frmKoupelna);
    RegisterOverAgenda<frmKlozet>(cmd::frmKlozet);
    RegisterOverAgenda<frmVytapeni>(cmd::frmVytapeni);
    // The fund window is built from the main window alone, without an agenda, so it brings its own
    // factory instead of RegisterOverAgenda.
    cCommandRegistry::instance().Register(cmd::frmFondOprav, [](IMainWindow& Main) -> QWidget* { return new frmFondOprav(Main); });
}

} // namespace modTechnicke
