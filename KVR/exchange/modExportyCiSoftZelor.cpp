#include "KVR/exchange/modExportyCiSoftZelor.h"

#include "KVR/exchange/frmExportKodyKVR.h"
#include "KVR/exchange/frmPredpisyArchivCiSoft.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/frmMain.h"

namespace modExportyCiSoftZelor {

void RegisterWindows()
{
    cCommandRegistry& registry = cCommandRegistry::instance();
    registry.Register(QStringLiteral("frmPredpisyArchivCiSoft"), [](QWidget* parent) -> QWidget* {
        auto* main = dynamic_cast<frmMain*>(parent);
        cAgenda* agenda = main ? main->Agenda() : nullptr;
        return agenda ? new frmPredpisyArchivCiSoft(*agenda, main) : nullptr;
    });
    registry.Register(QStringLiteral("frmExportKodyKVR"), [](QWidget* parent) -> QWidget* {
        auto* main = dynamic_cast<frmMain*>(parent);
        cAgenda* agenda = main ? main->Agenda() : nullptr;
        return agenda ? new frmExportKodyKVR(*main, *agenda, main) : nullptr;
    });
}

} // namespace modExportyCiSoftZelor
