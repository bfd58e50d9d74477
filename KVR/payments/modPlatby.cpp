#include "KVR/payments/modPlatby.h"

#include "KVR/payments/frmPrijatePlatby.h"
#include "KVR/shell/ListWindowParts.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/frmMain.h"

namespace modPlatby {

void RegisterWindows()
{
    cCommandRegistry::instance().Register(QStringLiteral("frmPrijatePlatby"), [](QWidget* parent) -> QWidget* {
        auto* main = dynamic_cast<frmMain*>(parent);
        cAgenda* agenda = main ? main->Agenda() : nullptr;
        return agenda ? new frmPrijatePlatby(*main, *agenda) : nullptr;
    });
}

frmPrijatePlatby* Platby(frmMain& Main)
{
    return ListWindowParts::OpenWindow<frmPrijatePlatby>(Main);
}

} // namespace modPlatby
