#include "KVR/payments/modPlatby.h"

#include "KVR/payments/frmPrijatePlatby.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/frmMain.h"

#include <QMdiArea>
#include <QMdiSubWindow>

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
    for (QMdiSubWindow* sub : Main.MdiArea()->subWindowList()) {
        if (auto* platby = qobject_cast<frmPrijatePlatby*>(sub->widget()))
            return platby;
    }
    return nullptr;
}

} // namespace modPlatby
