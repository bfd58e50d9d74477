/*
 * Runs the steps of the program's start in a fixed order and holds the first accounting year. Main
 * stores that year before the window loads; until then YearBegin gives the default 1999. The
 * optional steps at the end depend on settings read through configLong.
 */
#include "KVR/shell/modStartup.h"

#include "KVR/shell/IStartupWindow.h"
#include "KVR/shell/modAPI.h"
#include "KVR/shell/modStartupUpkeep.h"
#include "KVRZaklad/accounting/cAccountingLink.h"
#include "KVRZaklad/core/modMain.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"

#include <algorithm>

namespace modStartup {

namespace {

constexpr int kFirstYear = 1995;
constexpr int kDefaultYearBegin = 1999;
int g_YearBegin = kDefaultYearBegin;

// Reads the setting as text, so a number stored either way is accepted; anything that is no whole
// number gives the default.
int configLong(const QString& name, int defaultValue)
{
    const QVariant value = modAPI::GetRegSetting(modAPI::ConfigKey, name, defaultValue);
    bool ok = false;
    const int number = vb::CStr(value).toInt(&ok);
    return ok ? number : defaultValue;
}

void offerQuickActions(IStartupWindow& window)
{
    // The welcome window needs an open agenda and a NotWelcomeStartup setting of 0; its answer 0
    // means that no action follows.
    if (!window.HasAgenda() || configLong(QStringLiteral("NotWelcomeStartup"), 0) != 0)
        return;
    const int action = window.ShowWelcomeStartup();
    if (action != 0)
        window.WelcomeStartupAction(action);
}

} // namespace

int YearBegin()
{
    return g_YearBegin;
}

int YearEnd()
{
    return cAccountingLink::LastSourceYear();
}

int ReadYearBegin()
{
    // A setting of 1980 becomes 1995, and one beyond the last year becomes that year. std::clamp
    // requires YearEnd() to be at least 1995.
    return std::clamp(configLong(QStringLiteral("YearBegin"), kDefaultYearBegin), kFirstYear, YearEnd());
}

bool Main(IStartupWindow& window, IStartupSplash& splash)
{
    modStartupUpkeep::ImportRegFiles();
    g_YearBegin = ReadYearBegin();
    ::modMain::ErrObject();
    splash.Show();
    modStartupUpkeep::NewStartupFiles();
    modStartupUpkeep::RemoveStaleTemporaries();
    // A failed load must still take the splash down, and nothing after it may run. On success the
    // splash stays up through the report repair, whose messages it shows.
    if (!window.Load()) {
        splash.Unload();
        return false;
    }
    modStartupUpkeep::ReportFileRepair([&splash](const QString& text) { splash.setMessage(text); });
    splash.Unload();
    window.Show();
    offerQuickActions(window);
    if (configLong(QStringLiteral("RevizeStartup"), 0) == 1)
        window.RevizeRychlyPrehled(true);
    return true;
}

void ShowNotAvailable()
{
    prompt::msgBox(QStringLiteral("Požadovaná funkce není z důvodu jejího vývoje k dispozici !"), prompt::Buttons::Ok,
                   prompt::Icon::Information, QStringLiteral("Tomvik - vývoj"));
}

bool InIDE()
{
    return false;
}

} // namespace modStartup
