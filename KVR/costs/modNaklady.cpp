/*
 * Ties the cost list to its command, so that the command registry can open it and other code can
 * find the open window.
 */
#include "KVR/costs/modNaklady.h"

#include "KVR/costs/frmNaklady.h"
#include "KVR/shell/AgendaWindow.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/windowparts/ListWindowParts.h"

namespace modNaklady {

void RegisterWindows()
{
    RegisterOverAgenda<frmNaklady>(cmd::frmNaklady);
}

frmNaklady* Naklady(IMainWindow& Main)
{
    return ListWindowParts::OpenWindow<frmNaklady>(Main);
}

} // namespace modNaklady
