/*
 * Enters the documents window and the deadlines in the shared command registry, the deadlines as
 * an action that ignores the window it gets back.
 */
#include "KVR/persons/modDokumenty.h"

#include "KVR/persons/frmDokumenty.h"
#include "KVR/persons/frmUkolyStartup.h"
#include "KVR/shell/AgendaWindow.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cCommandRegistry.h"

namespace modDokumenty {

void RegisterWindows()
{
    RegisterOverAgenda<frmDokumenty>(cmd::frmDokumenty);
    cCommandRegistry::instance().RegisterAction(cmd::frmUkolyStartup, [](IMainWindow& Main) { frmUkolyStartup::OpenWhenDue(Main); });
}

} // namespace modDokumenty
