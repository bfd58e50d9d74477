#include "KVR/helpers/cLockWaitNotice.h"

#include "KVR/helpers/IWorkFeedback.h"
#include "KVR/helpers/cLongWork.h"
#include "platform/core/jet/Database.h"

#include <QApplication>
#include <QThread>
#include <QTimer>

bool cLockWaitNotice::s_Shown = false;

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
    if (s_Shown || !qApp || QThread::currentThread() != qApp->thread())
        return;
    s_Shown = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (IWorkFeedback* feedback = cLongWork::Feedback())
        feedback->ShowStatusText(Text());   // painted at once: the wait holds the event loop
    QTimer::singleShot(0, qApp, &cLockWaitNotice::Hide);
}

void cLockWaitNotice::Hide()
{
    if (!s_Shown)
        return;
    s_Shown = false;
    if (IWorkFeedback* feedback = cLongWork::Feedback())
        feedback->ShowStatusText(QString());
    QApplication::restoreOverrideCursor();
}
