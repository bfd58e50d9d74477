#include "KVR/passports/modPasporty.h"

#include "KVR/passports/frmPasportDomu.h"
#include "KVR/passports/frmPasportExplorer.h"
#include "KVR/passports/frmPasportsTree.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/frmMain.h"

namespace modPasporty {

namespace {

// The window over the main window's open agenda; none without one.
template <class Window>
void RegisterOverAgenda(const QString& name)
{
    cCommandRegistry::instance().Register(name, [](QWidget* parent) -> QWidget* {
        auto* main = dynamic_cast<frmMain*>(parent);
        cAgenda* agenda = main ? main->Agenda() : nullptr;
        return agenda ? new Window(*main, *agenda) : nullptr;
    });
}

} // namespace

void RegisterWindows()
{
    RegisterOverAgenda<frmPasportsTree>(QStringLiteral("frmPasportsTree"));
    RegisterOverAgenda<frmPasportExplorer>(QStringLiteral("frmPasportExplorer"));
    RegisterOverAgenda<frmPasportDomu>(QStringLiteral("frmPasportDomu"));
}

} // namespace modPasporty
