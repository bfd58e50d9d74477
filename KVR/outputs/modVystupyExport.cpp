/*
 * Connects the export commands with the agenda's exporter and supplies the window it runs in: a
 * command calls Action with its kind, and the runner set here shows the dialog modally.
 */
#include "KVR/outputs/modVystupyExport.h"

#include "KVR/outputs/frmVystupyExport.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVRVystupy/outputs/cVystupyExport.h"

#include <QApplication>

namespace modVystupyExport {

namespace {

void RegisterExport(cCommandName Command, int Kind)
{
    // The kind is captured by value, since the action is kept after this function returns.
    cCommandRegistry::instance().RegisterAction(Command, [Kind](IMainWindow& Main) {
        cAgenda* agenda = Main.Agenda();
        // Without an open agenda the command does nothing.
        if (agenda && agenda->DAODataDB())
            agenda->Export().Action(Kind);
    });
}

} // namespace

void RegisterWindows()
{
    cVystupyExport::setWindowRunner([](cVystupyExport& exporter) {
        frmVystupyExport window(QApplication::activeWindow());
        window.setVystupyExport(&exporter);
        window.exec();
        // Detached before the window goes out of scope.
        window.setVystupyExport(nullptr);
    });
    RegisterExport(cmd::mnuSpravaExportDruhySluzeb, kvrVystupExport_DruhySluzeb);
    RegisterExport(cmd::mnuSpravaExportNajemnici, kvrVystupExport_Najemnici);
    RegisterExport(cmd::mnuSpravaExportNajemneAll, kvrVystupExport_PredpisyAll);
}

} // namespace modVystupyExport
