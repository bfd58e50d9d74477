// bench_opening [--runs N] [--agenda <file>] [--large]: the opening of an agenda as each start
// of the program makes it, in a process of its own (what the program learns of its schema is kept
// per process): an agenda made new, one made at the oldest revision and upgraded as an office's
// old agenda was, and the same with the data folder lacking vzor0.mdb (each such start then
// builds the oldest revision's file itself), an agenda whose revision marker is gone (told by its
// tables against every revision's file), and the large sample agenda of the current revision
// (10,000 units) as a clerk opens it every day: made by samplegen (about a minute) unless
// `--agenda <file>` names one a former run left (samplegen --large). Each is opened once
// unmeasured, then `--runs N` times (default 5) by turns, from a fresh copy; one line a run, then
// min / median / max ms each, and whether the upgraded agenda opens within 10 % or 100 ms of the
// new one. `--large` opens only the new agenda and the large one, by turns.
#include "KVR/session/cAgenda.h"
#include "KVRdata/access/cDAODBServices.h"
#include "KVRdata/schema/CreateDataFile.h"
#include "platform/core/home/ShippedFiles.h"
#include "platform/core/jet/Database.h"
#include "tools/samplegen/lib/SampleBench.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Variant {
    const char* name;
    QString file;
    QString share;   // the data folder the opening reads
    std::vector<double> times;
};

// The child: opens the agenda once and prints the milliseconds it took.
int OpenOnce(const QString& path)
{
    QElapsedTimer timer;
    timer.start();
    auto dao = std::make_shared<cDAODBServices>();
    dao->Init(path);
    cAgenda agenda;
    const bool opened = agenda.setDAODataDB(dao);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    std::printf("%.1f\n", ms);
    return opened ? 0 : 1;
}

double RunChild(const Variant& variant, const QString& home)
{
    const QString copy = QDir(home).filePath(QStringLiteral("beh.mdb"));
    QFile::remove(copy);
    if (!QFile::copy(variant.file, copy))
        return -1;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KVR_HOME"), home);
    environment.insert(QStringLiteral("KVR_SHARE"), variant.share);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--open"), copy});
    if (!child.waitForFinished(-1) || child.exitCode() != 0)
        return -1;
    return child.readAllStandardOutput().trimmed().toDouble();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// A data folder like the one beside the binary, without the upgraded template.
bool ShareWithoutReference(const QString& folder)
{
    const QDir shipped(home::shareFolder());
    for (const QString& name : {QStringLiteral("vzor.mdb"), QStringLiteral("Konstrukce.txt"), QStringLiteral("Revize.kvr")})
        if (!QFile::copy(shipped.filePath(name), QDir(folder).filePath(name)))
            return false;
    return true;
}

// A copy of `from` whose revision marker is gone: its opening tells the revision by its tables,
// against the program's file of each revision.
bool WithoutMarker(const QString& from, const QString& to)
{
    if (!QFile::copy(from, to))
        return false;
    const auto db = jet::Database::open(to);
    const bool done = db && db->executeNative(QStringLiteral("DELETE FROM ParametryKVR WHERE UserID = 0 AND ValueName = 'Revize'"));
    return done;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--open")); at >= 0 && at + 1 < arguments.size())
        return OpenOnce(arguments[at + 1]);
    const qsizetype runsAt = arguments.indexOf(QStringLiteral("--runs"));
    const int runs = runsAt >= 0 ? std::max(1, arguments.value(runsAt + 1).toInt()) : 5;
    QTemporaryDir home;
    QTemporaryDir bare;
    if (!home.isValid() || !bare.isValid() || !ShareWithoutReference(bare.path())
        || !QFile::copy(QDir(home::shareFolder()).filePath(QStringLiteral("Konstrukce.txt")),
                        home.filePath(QStringLiteral("Konstrukce.txt")))) {
        std::fprintf(stderr, "bench_opening: the data folder %s lacks the shipped files\n", qPrintable(home::shareFolder()));
        return 1;
    }
    QTemporaryDir sample;
    QString sampleError;
    const QString large = samplegen::VelkaAgenda(samplegen::ZadanaAgenda(arguments), sample.path(), samplegen::SampleSize::Large(),
                                                 &sampleError);
    if (large.isEmpty()) {
        std::fprintf(stderr, "bench_opening: %s\n", qPrintable(sampleError));
        return 1;
    }
    const QString made = home.filePath(QStringLiteral("nova.mdb"));
    const QString upgraded = home.filePath(QStringLiteral("stara.mdb"));
    jet::Error error;
    const QString unmarked = home.filePath(QStringLiteral("bez revize.mdb"));
    if (!kvrdata::CreateDataFile(made, &error) || !kvrdata::CreateUpgradedDataFile(upgraded, 0, &error)
        || !WithoutMarker(made, unmarked)) {
        std::fprintf(stderr, "bench_opening: %s\n", qPrintable(error.description));
        return 1;
    }
    std::vector<Variant> variants{{"agenda made new", made, home::shareFolder(), {}},
                                  {"agenda upgraded from revision 0", upgraded, home::shareFolder(), {}},
                                  {"the same without vzor0.mdb", upgraded, bare.path(), {}},
                                  {"agenda without its revision marker", unmarked, home::shareFolder(), {}},
                                  {"large agenda (samplegen --large)", large, home::shareFolder(), {}}};
    // The two an older build measures alike, run by turns as it runs them.
    if (arguments.contains(QStringLiteral("--large")))
        variants = {variants.front(), variants.back()};
    for (int run = 0; run <= runs; ++run) {
        QStringList line;
        for (Variant& variant : variants) {
            const double ms = RunChild(variant, home.path());
            if (ms < 0) {
                std::fprintf(stderr, "bench_opening: opening the %s failed\n", variant.name);
                return 1;
            }
            // The first run only warms the file cache.
            if (run > 0)
                variant.times.push_back(ms);
            line << QString::number(ms, 'f', 1);
        }
        if (run > 0)
            std::printf("run %d: %s ms\n", run, qPrintable(line.join(QStringLiteral(" / "))));
    }
    std::printf("%-36s %8s %8s %8s\n", "opening (ms)", "min", "median", "max");
    for (const Variant& variant : variants)
        std::printf("%-36s %8.1f %8.1f %8.1f\n", variant.name, *std::min_element(variant.times.begin(), variant.times.end()),
                    Median(variant.times), *std::max_element(variant.times.begin(), variant.times.end()));
    if (variants.size() < 2 || variants[1].file != upgraded)
        return 0;
    const double fresh = Median(variants[0].times);
    const double old = Median(variants[1].times);
    const bool met = old - fresh <= std::max(100.0, fresh * 0.1);
    std::printf("upgraded - new: %+.1f ms (%+.1f %%): %s\n", old - fresh, fresh > 0 ? (old - fresh) / fresh * 100 : 0.0,
                met ? "within 10 % or 100 ms" : "NOT within 10 % or 100 ms");
    return 0;
}
