#include "KVR/exchange/modZelor.h"

#include "KVR/exchange/frmPredpisyExport.h"
#include "KVR/exchange/modPlatbyZelor.h"
#include "KVR/shell/cAgenda.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/frmMain.h"

namespace modZelor {

void RegisterWindows()
{
    cCommandRegistry::instance().Register(QStringLiteral("frmPredpisyExport"), [](QWidget* parent) -> QWidget* {
        auto* main = dynamic_cast<frmMain*>(parent);
        cAgenda* agenda = main ? main->Agenda() : nullptr;
        return agenda ? new frmPredpisyExport(*agenda, main) : nullptr;
    });
    modPlatbyZelor::RegisterActions();
}

} // namespace modZelor
