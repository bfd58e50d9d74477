#include "KVR/persons/modDokumenty.h"

#include "KVR/persons/frmDokumenty.h"
#include "KVR/persons/frmUkolyStartup.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cCommandRegistry.h"

namespace modDokumenty {

void RegisterWindows()
{
    cCommandRegistry::instance().Register(QStringLiteral("frmDokumenty"), [](QWidget* parent) -> QWidget* {
        auto* main = dynamic_cast<IMainWindow*>(parent);
        cAgenda* agenda = main ? main->Agenda() : nullptr;
        return agenda ? new frmDokumenty(*main, *agenda) : nullptr;
    });
    cCommandRegistry::instance().RegisterAction(QStringLiteral("frmUkolyStartup"), [](QWidget* parent) {
        if (auto* main = dynamic_cast<IMainWindow*>(parent))
            frmUkolyStartup::OpenWhenDue(*main);
    });
}

} // namespace modDokumenty
