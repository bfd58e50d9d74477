/*
 * Runs one check from start to end: load the due items, show the alert if wanted, then release the
 * data and clear the status text.
 */
#include "KVR/shell/cRevizeAlert.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/shell/IRevizeAlertHost.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <exception>

void cRevizeAlert::RevizeRychlyPrehled(IRevizeAlertHost& Host, bool AtStartup)
{
    if (!Host.HasAgenda())
        return;
    const cBusyCursor busy;
    Host.SetStatusText(QStringLiteral("Kontroluji lhůty revizí ..."));
    try {
        // With nothing due, start-up stays silent while a check from the menu still shows the
        // alert. A false LoadDue shows nothing in either case.
        if (Host.LoadDue() && (Host.DueCount() > 0 || !AtStartup)) {
            Host.ShowAlert();
            if (Host.DueCount() == 0)
                prompt::msgBox(QStringLiteral("Všechna technická zařízení mají platné revize"), prompt::Buttons::Ok,
                               prompt::Icon::Information, QStringLiteral("Revize"));
        }
    } catch (const std::exception& e) {
        modUtils::WriteLog(QStringLiteral("KVR.frmMain.RevizeRychlyPrehled: %1").arg(QString::fromUtf8(e.what())), true, 48);
    }
    // Also reached after a logged exception.
    Host.ReleaseDue();
    Host.SetStatusText(QString());
}
