#include "KVR/exchange/modPohodaExport.h"

#include "KVR/exchange/frmPredpisyExportPohoda.h"
#include "KVR/exchange/frmPrijatePlatbyExportPohoda.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/AgendaWindow.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cCommandRegistry.h"

namespace modPohodaExport {

void RegisterWindows()
{
    RegisterWithAgenda(cmd::frmPredpisyExportPohoda, [](IMainWindow& Main, cAgenda& Agenda) -> QWidget* {
        auto* dialog = new frmPredpisyExportPohoda(Agenda, Main.Window());
        // A refused file was told as the dialog loaded: nothing opens.
        if (!dialog->Odmitnut())
            return dialog;
        delete dialog;
        return static_cast<QWidget*>(nullptr);
    });
    // The payments window opens the transfer modally on the data file; the list hears its marks.
    cCommandRegistry::instance().RegisterAction(cmd::frmPrijatePlatbyExportPohoda, [](IMainWindow& Main) {
        cAgenda* agenda = Main.Agenda();
        if (!agenda)
            return;
        frmPrijatePlatbyExportPohoda dialog(*agenda, Main.Window());
        dialog.setConnection(agenda->DataDBConnection());
        if (!dialog.Odmitnut())
            dialog.exec();
    });
}

} // namespace modPohodaExport
