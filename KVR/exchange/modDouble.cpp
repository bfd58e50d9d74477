#include "KVR/exchange/modDouble.h"

#include "KVR/exchange/frmPredpisyExportDouble.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/frmMain.h"

namespace modDouble {

void RegisterWindows()
{
    cCommandRegistry::instance().Register(QStringLiteral("frmPredpisyExportDouble"), [](QWidget* parent) -> QWidget* {
        auto* main = dynamic_cast<frmMain*>(parent);
        cAgenda* agenda = main ? main->Agenda() : nullptr;
        return agenda ? new frmPredpisyExportDouble(*agenda, main) : nullptr;
    });
}

} // namespace modDouble
