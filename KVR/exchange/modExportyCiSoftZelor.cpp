/*
 * Binds two commands to factories that build a new dialog on each call, for the agenda
 * RegisterWithAgenda hands in and with the main window as parent; the passport-code dialog also
 * takes the main window itself.
 */
#include "KVR/exchange/modExportyCiSoftZelor.h"

#include "KVR/exchange/frmExportKodyKVR.h"
#include "KVR/exchange/frmPredpisyArchivCiSoft.h"
#include "KVR/shell/AgendaWindow.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cCommandRegistry.h"

namespace modExportyCiSoftZelor {

void RegisterWindows()
{
    RegisterWithAgenda(cmd::frmPredpisyArchivCiSoft, [](IMainWindow& Main, cAgenda& Agenda) -> QWidget* {
        return new frmPredpisyArchivCiSoft(Agenda, Main.Window());
    });
    RegisterWithAgenda(cmd::frmExportKodyKVR, [](IMainWindow& Main, cAgenda& Agenda) -> QWidget* {
        return new frmExportKodyKVR(Main, Agenda, Main.Window());
    });
}

} // namespace modExportyCiSoftZelor
