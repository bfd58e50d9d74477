/*
 * Runs the start in a fixed order. Setting files are imported first, so the values read further
 * down already count in this start, and new data files are put in place before Load opens
 * databases. The splash is closed on both paths, before the main window shows.
 */
#include "KVR/app/modStartupMain.h"

#include "KVR/app/IStartupWindow.h"
#include "KVR/app/modStartupUpkeep.h"
#include "KVR/helpers/modStartup.h"
#include "KVRZaklad/core/modMain.h"

namespace modStartup {

namespace {

void offerQuickActions(IStartupWindow& window)
{
    if (!window.HasAgenda() || ConfigLong(QStringLiteral("NotWelcomeStartup"), 0) != 0)
        return;
    const int action = window.ShowWelcomeStartup();
    // A cancelled dialog returns 0 and starts nothing.
    if (action != 0)
        window.WelcomeStartupAction(action);
}

} // namespace

bool Main(IStartupWindow& window, IStartupSplash& splash)
{
    modStartupUpkeep::ImportRegFiles();
    FixYearBegin();
    ::modMain::ErrObject();
    splash.Show();
    modStartupUpkeep::NewStartupFiles();
    modStartupUpkeep::RemoveStaleTemporaries();
    if (!window.Load()) {
        splash.Unload();
        return false;
    }
    modStartupUpkeep::ReportFileRepair([&splash](const QString& text) { splash.setMessage(text); });
    splash.Unload();
    window.Show();
    offerQuickActions(window);
    if (ConfigLong(QStringLiteral("RevizeStartup"), 0) == 1)
        window.RevizeRychlyPrehled(true);
    return true;
}

} // namespace modStartup
