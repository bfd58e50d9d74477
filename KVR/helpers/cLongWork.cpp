/*
 * Passes the progress and status texts of long work to one shared feedback object, which may be
 * absent. Each work remembers what it showed, so its destructor clears just that.
 */
#include "KVR/helpers/cLongWork.h"

#include "KVR/helpers/IWorkFeedback.h"

#include <QCoreApplication>

namespace {

// Not owned here: whoever sets it must set null before the object goes.
IWorkFeedback* g_Feedback = nullptr;

} // namespace

cLongWork::cLongWork(int steps)
    : m_Progress(steps > 0 && g_Feedback)
{
    if (m_Progress)
        g_Feedback->ProgressStart(steps);
}

cLongWork::~cLongWork()
{
    // The feedback may have gone while the work ran (the main window closed).
    if (g_Feedback) {
        if (m_Progress)
            g_Feedback->ProgressEnd();
        if (m_Status)
            g_Feedback->ShowStatusText(QString());
    }
}

void cLongWork::Step()
{
    if (m_Progress && g_Feedback)
        g_Feedback->ProgressStep();
}

void cLongWork::Status(const QString& text)
{
    if (!g_Feedback)
        return;
    m_Status = true;
    g_Feedback->ShowStatusText(text);
    // Lets the new text paint while clicks and keys wait, so the user cannot start other work in
    // the middle of this one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void cLongWork::setFeedback(IWorkFeedback* feedback)
{
    g_Feedback = feedback;
}

IWorkFeedback* cLongWork::Feedback()
{
    return g_Feedback;
}
