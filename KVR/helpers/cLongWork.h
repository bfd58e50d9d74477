#pragma once
// One piece of long work as the user sees it: the hourglass while it lives, optionally the
// progress bar with a number of steps and status-bar texts, all cleared when it ends. Shown
// through the feedback the main window installs; without one only the hourglass shows.
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QString>

class IWorkFeedback;

class cLongWork {
public:
    // With steps > 0 the progress bar counts them.
    explicit cLongWork(int steps = 0);
    ~cLongWork();
    cLongWork(const cLongWork&) = delete;
    cLongWork& operator=(const cLongWork&) = delete;

    void Step();
    // The status-bar text while the work runs; the windows repaint before the work goes on.
    void Status(const QString& text);

    // The program's feedback; null leaves only the hourglass.
    static void setFeedback(IWorkFeedback* feedback);
    static IWorkFeedback* Feedback();

private:
    cBusyCursor m_Busy;
    bool m_Progress;
    bool m_Status = false;
};
