#pragma once
// One measured step of the window benchmarks: times it, lets the windows paint, and prints the
// line (what, milliseconds, "FAILED" when the step says so).
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <functional>

inline bool BenchMeasure(const char* what, const std::function<bool()>& step)
{
    QElapsedTimer timer;
    timer.start();
    const bool ok = step();
    QApplication::processEvents();
    std::printf("%-52s %10.1f ms%s\n", what, timer.nsecsElapsed() / 1e6, ok ? "" : "  FAILED");
    std::fflush(stdout);
    return ok;
}
