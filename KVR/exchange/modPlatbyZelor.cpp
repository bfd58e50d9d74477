#include "KVR/exchange/modPlatbyZelor.h"

#include "KVR/exchange/frmPrijatePlatbyExport.h"
#include "KVR/exchange/frmPrijatePlatbyExportSymbol.h"
#include "KVR/exchange/frmPrijatePlatbyInfo1.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/AgendaWindow.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/windowparts/ListWindowParts.h"
#include "KVR/windowparts/cListFrame.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/widgets/cursor/cBusyCursor.h"

namespace modPlatbyZelor {

void ExportZelor(IMainWindow& Main)
{
    cAgenda* agenda = Main.Agenda();
    if (!agenda)
        return;
    // The list's own rows name the data file; without the list, the agenda's connection.
    cListFrame* list = ListWindowParts::OpenList(Main, cmd::frmPrijatePlatby);
    std::shared_ptr<cConnection> connection =
        list && list->rsADO() ? list->rsADO()->MainConnection() : agenda->DataDBConnection();
    std::optional<cBusyCursor> busy(std::in_place);
    if (frmPrijatePlatbyInfo1::Zobrazit()) {
        frmPrijatePlatbyInfo1 info(Main.Window());
        const cBusyCursor::Paused reading;
        info.exec();
    }
    frmPrijatePlatbyExport dialog(Main, *agenda, Main.Window());
    dialog.setConnection(connection);
    busy.reset();
    dialog.exec();
}

void RegisterActions()
{
    cCommandRegistry& registry = cCommandRegistry::instance();
    RegisterWithAgenda(cmd::frmPrijatePlatbyExport, [](IMainWindow& Main, cAgenda& Agenda) -> QWidget* {
        return new frmPrijatePlatbyExport(Main, Agenda, Main.Window());
    });
    registry.Register(cmd::frmPrijatePlatbyExportSymbol,
                      [](IMainWindow& Main) -> QWidget* { return new frmPrijatePlatbyExportSymbol(Main.Window()); });
    registry.Register(cmd::frmPrijatePlatbyInfo1, [](IMainWindow& Main) -> QWidget* { return new frmPrijatePlatbyInfo1(Main.Window()); });
    registry.RegisterAction(cmd::frmPrijatePlatbyExport, ExportZelor);
    registry.RegisterAction(cmd::ExportZelor, ExportZelor);
}

} // namespace modPlatbyZelor
