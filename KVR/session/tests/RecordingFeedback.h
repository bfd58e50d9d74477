/*
 * Keeps one text line per feedback call, in call order, so a test can compare the whole sequence.
 * Construct it before the work starts; its destructor leaves no feedback installed.
 */
#pragma once
// Long-work feedback that writes down what the work showed, installed while it lives.
#include "KVR/helpers/IWorkFeedback.h"
#include "KVR/helpers/cLongWork.h"

#include <QApplication>
#include <QStringList>

namespace kvrtest {

class RecordingFeedback : public IWorkFeedback {
public:
    RecordingFeedback() { cLongWork::setFeedback(this); }
    ~RecordingFeedback() override { cLongWork::setFeedback(nullptr); }
    void ShowStatusText(const QString& text) override { log << QStringLiteral("text ") + text; }
    void ProgressStart(int steps) override
    {
        log << QStringLiteral("start %1").arg(steps);
        // Taken at the start of progress, to show whether the busy cursor was already set by then.
        busyAtStart = QApplication::overrideCursor() != nullptr;
    }
    void ProgressStep() override { log << QStringLiteral("step"); }
    void ProgressEnd() override { log << QStringLiteral("end"); }

    QStringList log;
    bool busyAtStart = false;
};

} // namespace kvrtest
