#include "KVR/exchange/modZelor.h"

#include "KVR/exchange/cZelorPrihlaseni.h"
#include "KVR/exchange/frmPredpisyExport.h"
#include "KVR/exchange/modPlatbyZelor.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/AgendaWindow.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cCommandRegistry.h"

namespace modZelor {

void RegisterWindows()
{
    RegisterWithAgenda(cmd::frmPredpisyExport, [](IMainWindow& Main, cAgenda& Agenda) -> QWidget* {
        auto* window = new frmPredpisyExport(Agenda, Main.Window());
        window->Prihlaseni()->setUzivatel(Main.CurrentUser());
        return window;
    });
    modPlatbyZelor::RegisterActions();
}

} // namespace modZelor
