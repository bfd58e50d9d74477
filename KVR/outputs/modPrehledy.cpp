/*
 * Ties the overview and statement windows to their commands through RegisterOverAgenda, so that
 * the command registry can open them without this module knowing the menus.
 */
#include "KVR/outputs/modPrehledy.h"

#include "KVR/outputs/frmPrehledyPlateb.h"
#include "KVR/outputs/frmPrehledyPlatebNeplatici.h"
#include "KVR/outputs/frmPrehledyPlatebSluzby.h"
#include "KVR/outputs/frmPrehledyUzivatelu.h"
#include "KVR/outputs/frmSestavyKmenoveListy.h"
#include "KVR/outputs/frmSestavyZkracenyVypis.h"
#include "KVR/outputs/frmVystupyZaplZalohy.h"
#include "KVR/shell/AgendaWindow.h"

namespace modPrehledy {

// Adding a window takes its header above and one line here, with the command the window's own
// constructor uses; a command without its line would have no window behind it.
void RegisterWindows()
{
    RegisterOverAgenda<frmPrehledyPlateb>(cmd::frmPrehledyPlateb);
    RegisterOverAgenda<frmPrehledyPlatebNeplatici>(cmd::frmPrehledyPlatebNeplatici);
    // Its menu item stays disabled: nothing in the program opens it.
    RegisterOverAgenda<frmPrehledyPlatebSluzby>(cmd::frmPrehledyPlatebSluzby);
    RegisterOverAgenda<frmPrehledyUzivatelu>(cmd::frmPrehledyUzivatelu);
    RegisterOverAgenda<frmVystupyZaplZalohy>(cmd::frmVystupyZaplZalohy);
    RegisterOverAgenda<frmSestavyZkracenyVypis>(cmd::frmSestavyZkracenyVypis);
    RegisterOverAgenda<frmSestavyKmenoveListy>(cmd::frmSestavyKmenoveListy);
}

} // namespace modPrehledy
