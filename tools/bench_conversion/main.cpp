// Conversion of a data file of the Windows version of the large sample's size (10,000 units,
// 120,000 prescriptions) into a new data file at the current revision. The old file is fed
// through the same source interface that the Jet reader fills, read from the large sample
// agenda (made first, about a minute, or given with --agenda FILE). Prints the time of the
// conversion and the rows it copied; with --keep FILE the converted file is kept there.
#include "KVRdata/upgrades/cDataFileConversion.h"
#include "platform/core/jet/Database.h"
#include "platform/core/mdb/DataFileSource.h"
#include "tools/samplegen/lib/SampleBench.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    qputenv("KVR_HOME", dir.path().toUtf8());
    QString error;
    QString path = samplegen::ZadanaAgenda(app.arguments());
    if (path.isEmpty())
        path = samplegen::VelkaAgenda(QString(), dir.path(), samplegen::SampleSize::Large(), &error);
    if (path.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    jet::Error openError;
    const auto old = jet::Database::open(path, &openError);
    if (!old) {
        std::fprintf(stderr, "%s\n", qPrintable(openError.description));
        return 1;
    }
    jet::DataFileSource source(old);
    // The share of the source itself: every row read and dropped.
    QElapsedTimer reading;
    reading.start();
    qint64 seen = 0;
    for (const auto& table : source.tables())
        source.readRows(table.name, [&](const QVariantList&) { return ++seen > 0; });
    std::printf("reading the %lld rows through the source interface alone: %lld ms\n", static_cast<long long>(seen),
                static_cast<long long>(reading.elapsed()));
    cDataFileConversion conversion;
    jet::Error failure;
    QElapsedTimer timer;
    qint64 schemaMade = -1, lastRows = -1;
    QString slowest;
    qint64 slowestMs = 0, tableStart = 0;
    QString current;
    conversion.setProgress([&](const QString& table, int, int, qint64) {
        const qint64 now = timer.elapsed();
        if (schemaMade < 0)
            schemaMade = now;
        if (table != current) {
            if (now - tableStart > slowestMs) {
                slowestMs = now - tableStart;
                slowest = current;
            }
            current = table;
            tableStart = now;
        }
        lastRows = now;
    });
    timer.start();
    const int keep = app.arguments().indexOf(QStringLiteral("--keep"));
    const QString target = keep > 0 && keep + 1 < app.arguments().size() ? app.arguments().at(keep + 1)
                                                                         : dir.filePath(QStringLiteral("Prevedeno.mdb"));
    const bool converted = conversion.Convert(source, target, &failure);
    const qint64 ms = timer.elapsed();
    qint64 rows = 0;
    for (const auto& t : conversion.LastReport().tables)
        rows += t.written;
    std::printf("converting the large sample agenda through the source interface: %s, %lld ms, %lld rows in %lld tables\n",
                converted ? "ok" : qPrintable(QStringLiteral("FAILED: ") + failure.description),
                static_cast<long long>(ms), static_cast<long long>(rows),
                static_cast<long long>(conversion.LastReport().tables.size()));
    std::printf("  schema of the revision made after %lld ms, the last table begun at %lld ms, the longest table %s "
                "(%lld ms)\n",
                static_cast<long long>(schemaMade), static_cast<long long>(lastRows), qPrintable(slowest),
                static_cast<long long>(slowestMs));
    return converted ? 0 : 1;
}
