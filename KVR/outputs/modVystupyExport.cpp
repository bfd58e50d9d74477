#include "KVR/outputs/modVystupyExport.h"

#include "KVR/outputs/frmVystupyExport.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVRVystupy/outputs/cVystupyExport.h"

#include <QApplication>

namespace modVystupyExport {

namespace {

void RegisterExport(const QString& Command, int Kind)
{
    cCommandRegistry::instance().RegisterAction(Command, [Kind](QWidget* mainWindow) {
        auto* main = dynamic_cast<IMainWindow*>(mainWindow);
        cAgenda* agenda = main ? main->Agenda() : nullptr;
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
        window.setVystupyExport(nullptr);
    });
    RegisterExport(QStringLiteral("mnuSpravaExportDruhySluzeb"), kvrVystupExport_DruhySluzeb);
    RegisterExport(QStringLiteral("mnuSpravaExportNajemnici"), kvrVystupExport_Najemnici);
    RegisterExport(QStringLiteral("mnuSpravaExportNajemneAll"), kvrVystupExport_PredpisyAll);
}

} // namespace modVystupyExport
