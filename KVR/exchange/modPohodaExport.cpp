#include "KVR/exchange/modPohodaExport.h"

#include "KVR/exchange/frmPredpisyExportPohoda.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/frmMain.h"

namespace modPohodaExport {

void RegisterWindows()
{
    cCommandRegistry::instance().Register(QStringLiteral("frmPredpisyExportPohoda"), [](QWidget* parent) -> QWidget* {
        auto* main = dynamic_cast<frmMain*>(parent);
        cAgenda* agenda = main ? main->Agenda() : nullptr;
        return agenda ? new frmPredpisyExportPohoda(*agenda, parent) : nullptr;
    });
}

} // namespace modPohodaExport
