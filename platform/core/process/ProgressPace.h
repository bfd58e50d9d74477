#pragma once
// When a long run's progress is to be shown again: a repaint costs more than a step of the run,
// so a window shows it at most once an interval, and always at the run's end.
#include <QElapsedTimer>

namespace platform {

class ProgressPace {
public:
    explicit ProgressPace(qint64 intervalMs) : intervalMs_(intervalMs) {}

    // True when the interval has passed since the last showing (or nothing was shown yet), or
    // at the run's last step; a true answer starts the interval again.
    bool due(bool last = false);
    // The progress has just been shown by other means: the interval starts again.
    void shown() { since_.start(); }

private:
    qint64 intervalMs_;
    QElapsedTimer since_;
};

} // namespace platform
