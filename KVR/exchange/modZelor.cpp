/*
 * Registers the prescription export window, then calls modPlatbyZelor for the payment commands, so
 * one call covers both. The factory hands the main window's current user to the dialog's
 * Prihlaseni object before returning it; a refused dialog is deleted and null goes back.
 */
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
        auto* dialog = new frmPredpisyExport(Agenda, Main.Window());
        // A refused file was told as the dialog loaded: nothing opens.
        if (!dialog->Odmitnut()) {
            dialog->Prihlaseni()->setUzivatel(Main.CurrentUser());
            return dialog;
        }
        delete dialog;
        return static_cast<QWidget*>(nullptr);
    });
    modPlatbyZelor::RegisterActions();
}

} // namespace modZelor
