#include "KVR/exchange/modExportyCiSoftZelor.h"

#include "KVR/exchange/frmExportKodyKVR.h"
#include "KVR/exchange/frmPredpisyArchivCiSoft.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cCommandRegistry.h"

namespace modExportyCiSoftZelor {

void RegisterWindows()
{
    cCommandRegistry& registry = cCommandRegistry::instance();
    registry.Register(QStringLiteral("frmPredpisyArchivCiSoft"), [](QWidget* parent) -> QWidget* {
        auto* main = dynamic_cast<IMainWindow*>(parent);
        cAgenda* agenda = main ? main->Agenda() : nullptr;
        return agenda ? new frmPredpisyArchivCiSoft(*agenda, parent) : nullptr;
    });
    registry.Register(QStringLiteral("frmExportKodyKVR"), [](QWidget* parent) -> QWidget* {
        auto* main = dynamic_cast<IMainWindow*>(parent);
        cAgenda* agenda = main ? main->Agenda() : nullptr;
        return agenda ? new frmExportKodyKVR(*main, *agenda, parent) : nullptr;
    });
}

} // namespace modExportyCiSoftZelor
