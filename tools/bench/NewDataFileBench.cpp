/*
 * Makes several new data files in a scratch folder and prints wall-clock and processor times, with
 * medians so that one slow run does not distort the result.
 */
#include "tools/bench/BenchParts.h"

#include "KVRdata/schema/CreateDataFile.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <ctime>

void benchNewDataFile(QTextStream& out)
{
    constexpr int runs = 5;
    QTemporaryDir dir;
    QList<qint64> times;
    QList<qint64> cpuTimes; // the processor time alone: steadier on a busy machine
    for (int i = 0; i < runs; ++i) {
        // A name of its own for each run, so none meets a file left by the one before.
        const QString file = dir.filePath(QStringLiteral("novy%1.mdb").arg(i));
        jet::Error error;
        QElapsedTimer timer;
        timer.start();
        const std::clock_t cpuStart = std::clock();
        if (!kvrdata::CreateDataFile(file, &error))
            qFatal("new data file failed: %d %s", error.number, qPrintable(error.description));
        // Ticks to milliseconds: at 1,000,000 ticks a second, 250,000 ticks are 250.
        cpuTimes << qint64(std::clock() - cpuStart) * 1000 / CLOCKS_PER_SEC;
        times << timer.elapsed();
    }
    // Sorting puts the median of five at index 2 and the extremes at the ends.
    std::sort(times.begin(), times.end());
    std::sort(cpuTimes.begin(), cpuTimes.end());
    out << "new data file (" << runs << " runs): median " << times[runs / 2] << " ms, fastest " << times.first()
        << " ms, slowest " << times.last() << " ms (goal: under 1000 ms); processor time median " << cpuTimes[runs / 2]
        << " ms\n";
}
