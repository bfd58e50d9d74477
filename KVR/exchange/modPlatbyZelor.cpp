/*
 * Runs the payment export in two steps, a notice that can be switched off and then the export
 * dialog, and registers the commands that lead there. ExportZelor serves as the action of two
 * commands, while the factories build their dialogs on the heap and leave showing them to the
 * caller.
 */
#include "KVR/exchange/modPlatbyZelor.h"

#include "KVR/exchange/frmPrijatePlatbyExport.h"
#include "KVR/exchange/frmPrijatePlatbyExportSymbol.h"
#include "KVR/exchange/frmPrijatePlatbyInfo1.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/AgendaWindow.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cCommandRegistry.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <optional>

namespace modPlatbyZelor {

void ExportZelor(IMainWindow& Main)
{
    cAgenda* agenda = Main.Agenda();
    if (!agenda)
        return;
    // Held in an optional so that the busy cursor can end before the export dialog runs, not only
    // when the function returns.
    std::optional<cBusyCursor> busy(std::in_place);
    if (frmPrijatePlatbyInfo1::Zobrazit()) {
        frmPrijatePlatbyInfo1 info(Main.Window());
        // Pauses the busy cursor while the clerk reads the notice; the pause ends with this block.
        const cBusyCursor::Paused reading;
        info.exec();
    }
    frmPrijatePlatbyExport dialog(Main, *agenda, Main.Window());
    dialog.setConnection(agenda->DataDBConnection());
    busy.reset();
    if (!dialog.Odmitnut())
        dialog.exec();
}

void RegisterActions()
{
    cCommandRegistry& registry = cCommandRegistry::instance();
    RegisterWithAgenda(cmd::frmPrijatePlatbyExport, [](IMainWindow& Main, cAgenda& Agenda) -> QWidget* {
        auto* dialog = new frmPrijatePlatbyExport(Main, Agenda, Main.Window());
        if (!dialog->Odmitnut())
            return dialog;
        // Nobody else has received the pointer yet, so a refused dialog is deleted here and the
        // caller gets null.
        delete dialog;
        return static_cast<QWidget*>(nullptr);
    });
    registry.Register(cmd::frmPrijatePlatbyExportSymbol,
                      [](IMainWindow& Main) -> QWidget* { return new frmPrijatePlatbyExportSymbol(Main.Window()); });
    registry.Register(cmd::frmPrijatePlatbyInfo1, [](IMainWindow& Main) -> QWidget* { return new frmPrijatePlatbyInfo1(Main.Window()); });
    registry.RegisterAction(cmd::frmPrijatePlatbyExport, ExportZelor);
    registry.RegisterAction(cmd::ExportZelor, ExportZelor);
}

} // namespace modPlatbyZelor
