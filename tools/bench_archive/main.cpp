// What a clerk waits for in the maintenance of the large sample agenda (10,000 units, 120,000
// prescriptions, 100,000 payments): the password check of the login, the backup into an archive
// (with the archive's size), the restore's extraction (with the checks it makes besides the
// pages), and the repair and compaction (with the time of each of its stages). One line a
// measurement, in ms; each runs on a fresh copy of the agenda. `--agenda <file>` takes a large agenda a former run left (samplegen --large) instead of
// making one (about a minute); `--runs N` repeats each measurement and prints the median too.
#include "KVR/storage/cDataFileArchive.h"
#include "KVR/storage/modSecurity.h"
#include "KVRdata/schema/ValuesOfAnotherKind.h"
#include "platform/core/jet/Database.h"
#include "tools/samplegen/lib/SampleBench.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

bool g_Failed = false;

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Runs `prepare` untimed and `step` timed `runs` times; prints each time and their median.
void Measure(const char* what, int runs, const std::function<bool()>& prepare, const std::function<bool()>& step)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        if (prepare && !prepare()) {
            std::printf("%-44s preparation FAILED\n", what);
            g_Failed = true;
            return;
        }
        QElapsedTimer timer;
        timer.start();
        const bool ok = step();
        times.push_back(timer.nsecsElapsed() / 1e6);
        std::printf("%-44s %10.1f ms%s\n", what, times.back(), ok ? "" : "  FAILED");
        std::fflush(stdout);
        g_Failed = g_Failed || !ok;
    }
    if (runs > 1)
        std::printf("%-44s %10.1f ms  (median of %d)\n", what, Median(times), runs);
}

// Runs one native statement on `path` to its end; the parts a repair is made of.
bool RunNative(const QString& path, const QString& sql, const QVariantList& parameters = {})
{
    auto db = jet::Database::open(path);
    auto rows = db ? db->queryNative(sql, parameters) : nullptr;
    while (rows && rows->next()) { }
    return rows && !rows->error();
}

int RunCount(const QStringList& arguments)
{
    const qsizetype at = arguments.indexOf(QStringLiteral("--runs"));
    return at >= 0 ? std::max(1, arguments.value(at + 1).toInt()) : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    qputenv("KVR_HOME", dir.path().toUtf8());
    const int runs = RunCount(app.arguments());

    // A stored hash of the same form the system keeps: the check the login makes.
    const QString stored = modSecurity::PasswordEncode(QStringLiteral("Heslo správce"));
    Measure("login: password check", runs, {}, [&] {
        return modSecurity::PasswordVerify(QStringLiteral("Heslo správce"), stored);
    });

    QString error;
    const QString large = samplegen::VelkaAgenda(samplegen::ZadanaAgenda(app.arguments()), dir.path(),
                                                 samplegen::SampleSize::Large(), &error);
    if (large.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const QString work = QDir(dir.path()).filePath(QStringLiteral("Prace.mdb"));
    const QString zip = QDir(dir.path()).filePath(QStringLiteral("Prace.zip"));
    const auto freshCopy = [&] {
        QFile::remove(work);
        return QFile::copy(large, work);
    };
    std::printf("%-44s %10.1f MB\n", "agenda size", QFileInfo(large).size() / 1048576.0);

    datafiles::cDataFileArchive archive;
    Measure("backup into an archive", runs, freshCopy, [&] { return archive.Backup(work, zip); });
    std::printf("%-44s %10.1f MB\n", "archive size", QFileInfo(zip).size() / 1048576.0);

    const QString extr = QDir(dir.path()).filePath(QStringLiteral("Extr"));
    Measure("restore: extraction of the archive", runs, [&] { return QDir(extr).removeRecursively(); },
            [&] { return !archive.Extract(zip, extr).isEmpty(); });
    // What the restore checks of the unpacked file besides its pages, each on its own.
    Measure("  part: revision, schema, check and values", 1, freshCopy,
            [&] { return datafiles::cDataFileArchive::RestoreRefusal(work, QStringLiteral("Prace.mdb")).isEmpty(); });
    Measure("  part: stored values of their columns' kinds", 1, freshCopy, [&] {
        auto db = jet::Database::open(work);
        const auto found = db ? kvrdata::ValuesOfAnotherKind(*db) : std::nullopt;
        return found && found->isEmpty();
    });

    QElapsedTimer stageTimer;
    const auto stage = [&](datafiles::cDataFileArchive::RepairStage which) {
        std::printf("    stage %d begins at %10.1f ms\n", int(which), stageTimer.nsecsElapsed() / 1e6);
    };
    Measure("repair and compaction", runs, freshCopy, [&] {
        stageTimer.start();
        return archive.RepairCompact(work, nullptr, nullptr, stage);
    });
    if (!archive.LastError().isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(archive.LastError()));

    // What a repair is made of, each on its own.
    const QString copy = QDir(dir.path()).filePath(QStringLiteral("Kopie.mdb"));
    const auto noCopy = [&] { return freshCopy() && (!QFile::exists(copy) || QFile::remove(copy)); };
    Measure("  part: PRAGMA integrity_check", 1, freshCopy, [&] { return RunNative(work, QStringLiteral("PRAGMA integrity_check")); });
    Measure("  part: PRAGMA quick_check", 1, freshCopy, [&] { return RunNative(work, QStringLiteral("PRAGMA quick_check")); });
    Measure("  part: VACUUM INTO", 1, noCopy, [&] { return RunNative(work, QStringLiteral("VACUUM INTO ?"), {copy}); });
    Measure("  part: REINDEX", 1, freshCopy, [&] { return RunNative(work, QStringLiteral("REINDEX")); });
    return g_Failed ? 1 : 0;
}
