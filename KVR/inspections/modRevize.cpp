#include "KVR/inspections/modRevize.h"

#include "KVR/inspections/cRevizeAlertHost.h"
#include "KVR/inspections/cRevizeZdroj.h"
#include "KVR/inspections/frmRevize.h"
#include "KVR/inspections/frmRevizeAlert.h"
#include "KVR/inspections/frmRevizeDlg.h"
#include "KVR/inspections/frmRevizeTypy.h"
#include "KVR/passports/cPasportDomuSluzby.h"
#include "KVR/shell/AgendaWindow.h"
#include "KVR/shell/cRevizeAlert.h"

namespace modRevize {

namespace {

void RegisterQuickOverview(const QString& Name, bool AtStartup)
{
    cCommandRegistry::instance().RegisterAction(Name, [AtStartup](QWidget* parent) {
        if (auto* main = dynamic_cast<IMainWindow*>(parent)) {
            cRevizeAlertHost host(*main);
            cRevizeAlert::RevizeRychlyPrehled(host, AtStartup);
        }
    });
}

} // namespace

void RegisterWindows()
{
    RegisterOverAgenda<frmRevize>(QStringLiteral("frmRevize"));
    RegisterOverAgenda<frmRevizeTypy>(QStringLiteral("frmRevizeTypy"));
    RegisterOverAgenda<frmRevizeDlg>(QStringLiteral("frmRevizeDlg"));
    RegisterOverAgenda<frmRevizeAlert>(QStringLiteral("frmRevizeAlert"));
    RegisterQuickOverview(QStringLiteral("RevizeRychlyPrehled"), false);
    RegisterQuickOverview(QStringLiteral("RevizeRychlyPrehledStartup"), true);
    cPasportDomuSluzby::Revize() = [](cAgenda&) -> std::shared_ptr<IRevize> { return cRevizeZdroj::Create(); };
}

} // namespace modRevize
