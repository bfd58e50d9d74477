#include "KVR/exchange/modPohodaExport.h"

#include "KVR/exchange/frmPredpisyExportPohoda.h"
#include "KVR/exchange/frmPrijatePlatbyExportPohoda.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cCommandRegistry.h"

namespace modPohodaExport {

void RegisterWindows()
{
    cCommandRegistry::instance().Register(QStringLiteral("frmPredpisyExportPohoda"), [](QWidget* parent) -> QWidget* {
        auto* main = dynamic_cast<IMainWindow*>(parent);
        cAgenda* agenda = main ? main->Agenda() : nullptr;
        return agenda ? new frmPredpisyExportPohoda(*agenda, parent) : nullptr;
    });
    // The payments window opens the transfer modally on the data file; the list hears its marks.
    cCommandRegistry::instance().RegisterAction(QStringLiteral("frmPrijatePlatbyExportPohoda"), [](QWidget* parent) {
        auto* main = dynamic_cast<IMainWindow*>(parent);
        cAgenda* agenda = main ? main->Agenda() : nullptr;
        if (!agenda)
            return;
        frmPrijatePlatbyExportPohoda dialog(*agenda, parent);
        dialog.setConnection(agenda->DataDBConnection());
        dialog.exec();
    });
}

} // namespace modPohodaExport
