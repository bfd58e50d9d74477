/*
 * Registers one command whose factory builds a new export dialog for the agenda it is handed, with
 * the main window as parent.
 */
#include "KVR/exchange/modDouble.h"

#include "KVR/exchange/frmPredpisyExportDouble.h"
#include "KVR/shell/AgendaWindow.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cCommandRegistry.h"

namespace modDouble {

void RegisterWindows()
{
    RegisterWithAgenda(cmd::frmPredpisyExportDouble, [](IMainWindow& Main, cAgenda& Agenda) -> QWidget* {
        return new frmPredpisyExportDouble(Agenda, Main.Window());
    });
}

} // namespace modDouble
