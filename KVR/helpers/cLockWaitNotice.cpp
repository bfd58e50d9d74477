#include "KVR/helpers/cLockWaitNotice.h"

#include "KVR/helpers/IWorkFeedback.h"
#include "KVR/helpers/cLongWork.h"
#include "platform/core/jet/Database.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QApplication>
#include <QThread>
#include <QTimer>

#include <optional>

namespace {

// Shown from one wait to the next turn of the event loop.
std::optional<cBusyCursor>& lockWaitCursor()
{
    static std::optional<cBusyCursor> cursor;
    return cursor;
}

} // namespace

void cLockWaitNotice::Install()
{
    jet::Database::setWaitNotice(&cLockWaitNotice::Show);
}

void cLockWaitNotice::Remove()
{
    jet::Database::setWaitNotice({});
    Hide();
}

QString cLockWaitNotice::Text()
{
    return QStringLiteral("Čeká se na zápis jiné pracovní stanice…");
}

void cLockWaitNotice::Show()
{
    // A reader's own thread waits unseen; the clerk waits only on the window's thread.
    if (lockWaitCursor() || !qApp || QThread::currentThread() != qApp->thread())
        return;
    lockWaitCursor().emplace();
    if (IWorkFeedback* feedback = cLongWork::Feedback())
        feedback->ShowStatusText(Text());   // painted at once: the wait holds the event loop
    QTimer::singleShot(0, qApp, &cLockWaitNotice::Hide);
}

void cLockWaitNotice::Hide()
{
    if (!lockWaitCursor())
        return;
    if (IWorkFeedback* feedback = cLongWork::Feedback())
        feedback->ShowStatusText(QString());
    lockWaitCursor().reset();
}
