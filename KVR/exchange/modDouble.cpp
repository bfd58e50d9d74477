#include "KVR/exchange/modDouble.h"

#include "KVR/exchange/frmPredpisyExportDouble.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cCommandRegistry.h"

namespace modDouble {

void RegisterWindows()
{
    cCommandRegistry::instance().Register(QStringLiteral("frmPredpisyExportDouble"), [](QWidget* parent) -> QWidget* {
        auto* main = dynamic_cast<IMainWindow*>(parent);
        cAgenda* agenda = main ? main->Agenda() : nullptr;
        return agenda ? new frmPredpisyExportDouble(*agenda, parent) : nullptr;
    });
}

} // namespace modDouble
