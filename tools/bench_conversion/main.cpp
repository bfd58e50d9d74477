// Conversion of a data file of the Windows version of the large sample's size (10,000 units,
// 120,000 prescriptions) into a new data file at the current revision. The old file is fed
// through the same source interface that the Jet reader fills, read from the large sample
// agenda (made first, about a minute, or given with --agenda FILE). Prints the time of the
// conversion and the rows it copied; with --keep FILE the converted file is kept there. The
// conversion is then timed again with the rows read by a process of its own, as Jet files are
// read by the reading helper (this program started again with --serve FILE).
#include "KVRdata/conversion/cDataFileConversion.h"
#include "platform/core/jet/Database.h"
#include "platform/core/mdb/DataFileSource.h"
#include "platform/core/mdb/SourceProcess.h"
#include "platform/core/mdb/SourceServer.h"
#include "tools/samplegen/lib/SampleBench.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (const qsizetype serve = app.arguments().indexOf(QStringLiteral("--serve")); serve > 0) {
        jet::Error error;
        const auto file = jet::Database::open(app.arguments().value(serve + 1), &error);
        const auto served = file ? std::make_unique<jet::DataFileSource>(file) : nullptr;
        const int wire = ::dup(1);
        ::dup2(2, 1);
        return jet::SourceServer::serve(served.get(), error, 0, wire);
    }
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
    if (!converted)
        return 1;

    jet::SourceProcess::Options options;
    options.failure = jet::Error{jet::err::Corrupt, QStringLiteral("the reading process failed")};
    options.report = [](const QString& text) { std::fprintf(stderr, "reading process: %s\n", qPrintable(text)); };
    timer.restart();
    jet::Error started;
    const auto apart = jet::SourceProcess::start(QCoreApplication::applicationFilePath(), {QStringLiteral("--serve"), path},
                                                 std::move(options), &started);
    if (apart) {
        QElapsedTimer apartReading;
        apartReading.start();
        qint64 apartSeen = 0;
        for (const auto& table : apart->tables())
            apart->readRows(table.name, [&](const QVariantList&) { return ++apartSeen > 0; });
        std::printf("reading the %lld rows through a process of its own alone: %lld ms\n", static_cast<long long>(apartSeen),
                    static_cast<long long>(apartReading.elapsed()));
    }
    timer.restart();
    cDataFileConversion again;
    const bool convertedApart = apart && again.Convert(*apart, dir.filePath(QStringLiteral("Prevedeno2.mdb")), &failure);
    const qint64 apartMs = timer.elapsed();
    qint64 apartRows = 0;
    for (const auto& t : again.LastReport().tables)
        apartRows += t.written;
    std::printf("converting it with the rows read by a process of its own: %s, %lld ms, %lld rows\n",
                convertedApart ? "ok" : qPrintable(QStringLiteral("FAILED: ") + (apart ? failure : started).description),
                static_cast<long long>(apartMs), static_cast<long long>(apartRows));
    return convertedApart && apartRows == rows ? 0 : 1;
}
