/*
 * Fills the command registry with the windows and both variants of the quick overview, and
 * installs the factory that gives passport cards their devices. The registrations are
 * process-wide, so a caller that needs a clean state has to take them out again.
 */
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

void RegisterQuickOverview(cCommandName Name, bool AtStartup)
{
    // AtStartup is captured by value because the action runs long after this function has
    // returned; the host is built anew for each run.
    cCommandRegistry::instance().RegisterAction(Name, [AtStartup](IMainWindow& Main) {
        cRevizeAlertHost host(Main);
        cRevizeAlert::RevizeRychlyPrehled(host, AtStartup);
    });
}

} // namespace

void RegisterWindows()
{
    RegisterOverAgenda<frmRevize>(cmd::frmRevize);
    RegisterOverAgenda<frmRevizeTypy>(cmd::frmRevizeTypy);
    RegisterOverAgenda<frmRevizeDlg>(cmd::frmRevizeDlg);
    RegisterOverAgenda<frmRevizeAlert>(cmd::frmRevizeAlert);
    RegisterQuickOverview(cmd::RevizeRychlyPrehled, false);
    RegisterQuickOverview(cmd::RevizeRychlyPrehledStartup, true);
    cPasportDomuSluzby::Revize() = [](cAgenda&) -> std::shared_ptr<IRevize> { return cRevizeZdroj::Create(); };
}

} // namespace modRevize
