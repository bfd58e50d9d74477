#include "KVR/exchange/modZelor.h"

#include "KVR/exchange/frmPredpisyExport.h"
#include "KVR/exchange/modPlatbyZelor.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cCommandRegistry.h"

namespace modZelor {

void RegisterWindows()
{
    cCommandRegistry::instance().Register(QStringLiteral("frmPredpisyExport"), [](QWidget* parent) -> QWidget* {
        auto* main = dynamic_cast<IMainWindow*>(parent);
        cAgenda* agenda = main ? main->Agenda() : nullptr;
        return agenda ? new frmPredpisyExport(*agenda, parent) : nullptr;
    });
    modPlatbyZelor::RegisterActions();
}

} // namespace modZelor
