#include "tools/bench/BenchParts.h"

#include "KVRdata/schema/CreateDataFile.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>

void benchNewDataFile(QTextStream& out)
{
    constexpr int runs = 5;
    QTemporaryDir dir;
    QList<qint64> times;
    for (int i = 0; i < runs; ++i) {
        const QString file = dir.filePath(QStringLiteral("novy%1.mdb").arg(i));
        jet::Error error;
        QElapsedTimer timer;
        timer.start();
        if (!kvrdata::CreateDataFile(file, &error))
            qFatal("new data file failed: %d %s", error.number, qPrintable(error.description));
        times << timer.elapsed();
    }
    std::sort(times.begin(), times.end());
    out << "new data file (" << runs << " runs): median " << times[runs / 2] << " ms, fastest " << times.first()
        << " ms, slowest " << times.last() << " ms (goal: under 1000 ms)\n";
}
