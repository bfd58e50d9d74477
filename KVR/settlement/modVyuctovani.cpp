#include "KVR/settlement/modVyuctovani.h"

#include "KVR/settlement/frmVyuctovani.h"
#include "KVR/settlement/frmVyuctovaniDetail.h"
#include "KVR/shell/ListWindowParts.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/frmMain.h"

namespace modVyuctovani {

void RegisterWindows()
{
    cCommandRegistry& registry = cCommandRegistry::instance();
    registry.Register(QStringLiteral("frmVyuctovani"), [](QWidget* parent) -> QWidget* {
        auto* main = dynamic_cast<frmMain*>(parent);
        cAgenda* agenda = main ? main->Agenda() : nullptr;
        return agenda ? new frmVyuctovani(*main, *agenda) : nullptr;
    });
    registry.Register(QStringLiteral("frmVyuctovaniDetail"), [](QWidget* parent) -> QWidget* {
        auto* main = dynamic_cast<frmMain*>(parent);
        cAgenda* agenda = main ? main->Agenda() : nullptr;
        return agenda ? new frmVyuctovaniDetail(*main, *agenda) : nullptr;
    });
}

frmVyuctovani* Seznam(frmMain& Main)
{
    return ListWindowParts::OpenWindow<frmVyuctovani>(Main);
}

} // namespace modVyuctovani
