// The start of the program kvr as a clerk sees it, on the large sample agenda (10,000 units,
// 120,000 prescriptions) as the last data file: from the process's start through the login of a
// user with a password (typed into the login dialog once it is painted) to the main window
// painted with the agenda and the event loop idle. Each program given with `--kvr` (default:
// the kvr beside this tool) starts in a program folder of its own, once unmeasured, then
// `--runs N` times (default 5), the programs by turns; one line a run, then per program the
// parts of the start (min / median / max ms) and the total without the typing. The password
// check alone (PBKDF2 at the login's iteration count) is timed too. The program runs
// offscreen unless QT_QPA_PLATFORM names another (xcb under xvfb-run). `--agenda FILE` takes a
// large agenda a former run left (samplegen --large) instead of making one (about a minute);
// it is copied, never written. `--work FOLDER` makes the program folders in FOLDER and leaves
// them there (FOLDER/1/home, ...), to start the program again by hand under a profiler.
#include "KVR/storage/modSecurity.h"
#include "tools/bench_start/StartHome.h"
#include "tools/bench_start/StartRun.h"
#include "tools/samplegen/lib/SampleBench.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

struct Program {
    QString Path;
    StartHome Home;
    QString Work;
    std::vector<std::vector<double>> Parts;   // per part, per run
    std::vector<double> Totals;
    long long SymbolLookups = 0;
};

struct Spread {
    double min = 0, median = 0, max = 0;
};

Spread SpreadOf(std::vector<double> values)
{
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    return {values.front(), values[values.size() / 2], values.back()};
}

void PrintSpread(const QString& what, const std::vector<double>& values)
{
    const Spread spread = SpreadOf(values);
    std::printf("  %-50s %8.1f %8.1f %8.1f\n", qPrintable(what), spread.min, spread.median, spread.max);
}

QString DefaultProgram()
{
    return QFileInfo(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("kvr"))).absoluteFilePath();
}

QStringList Programs(const QStringList& arguments)
{
    QStringList programs;
    for (qsizetype at = arguments.indexOf(QStringLiteral("--kvr")); at >= 0 && at + 1 < arguments.size();
         at = arguments.indexOf(QStringLiteral("--kvr"), at + 2))
        programs << QFileInfo(arguments[at + 1]).absoluteFilePath();
    if (programs.isEmpty())
        programs << DefaultProgram();
    return programs;
}

int RunCount(const QStringList& arguments)
{
    const qsizetype at = arguments.indexOf(QStringLiteral("--runs"));
    return at >= 0 ? std::max(1, arguments.value(at + 1).toInt()) : 5;
}

// The login's check alone, as the login makes it on the stored digest.
std::vector<double> PasswordChecks(int runs)
{
    const QString stored = modSecurity::PasswordEncode(StartHome::Password());
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        if (!modSecurity::PasswordVerify(StartHome::Password(), stored))
            return {};
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    return times;
}

bool Start(Program& program, const QString& hook, bool measured)
{
    program.Home.ResetRunCount();
    StartRun run;
    if (!run.Run(program.Path, hook, program.Home, program.Work)) {
        std::printf("%s: FAILED: %s\n", qPrintable(program.Path), qPrintable(run.Problem()));
        return false;
    }
    if (!measured)
        return true;
    program.Parts.resize(run.Parts().size());
    for (size_t i = 0; i < run.Parts().size(); ++i)
        program.Parts[i].push_back(run.Parts()[i]);
    program.Totals.push_back(run.Total());
    program.SymbolLookups = run.SymbolLookups();
    std::printf("run %-3zu %-60s %8.1f ms\n", program.Totals.size(), qPrintable(program.Path), run.Total());
    std::fflush(stdout);
    return true;
}

// `password` is the check of this tool's own build: its share is told for the kvr beside it.
void PrintProgram(const Program& program, double password)
{
    std::printf("\n%s%*s%8s %8s %8s  ms\n", qPrintable(program.Path),
                std::max(0, 52 - int(program.Path.size())), "", "min", "median", "max");
    const QStringList& names = StartRun::PartNames();
    for (int i = 0; i < names.size(); ++i) {
        PrintSpread(names[i], program.Parts[i]);
    }
    PrintSpread(QStringLiteral("total (without the typing)"), program.Totals);
    std::printf("  symbol lookups of the dynamic loader: %lld\n", program.SymbolLookups);
    const double total = SpreadOf(program.Totals).median;
    if (program.Path == DefaultProgram() && total > 0)
        std::printf("  the password check alone is %.0f %% of the median total\n", 100 * password / total);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const int runs = RunCount(arguments);
    const QString hook = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../lib/libkvr_start_watch.so"));
    QTemporaryDir temporary;
    const qsizetype workAt = arguments.indexOf(QStringLiteral("--work"));
    const QDir folder(workAt >= 0 ? arguments.value(workAt + 1) : temporary.path());
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "%s cannot be made\n", qPrintable(folder.path()));
        return 1;
    }
    QString problem;
    const QString agenda = samplegen::VelkaAgenda(samplegen::ZadanaAgenda(arguments), folder.path(),
                                                  samplegen::SampleSize::Large(), &problem);
    if (agenda.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        return 1;
    }
    std::vector<std::unique_ptr<Program>> programs;
    for (const QString& path : Programs(arguments)) {
        auto program = std::make_unique<Program>();
        program->Path = path;
        program->Work = folder.filePath(QString::number(programs.size() + 1));
        if (!program->Home.Prepare(program->Work, agenda, &problem)) {
            std::fprintf(stderr, "%s\n", qPrintable(problem));
            return 1;
        }
        programs.push_back(std::move(program));
    }
    std::printf("start of kvr to the idle main window with the large agenda, platform %s, %d runs by turns\n",
                qPrintable(qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen"))), runs);
    const std::vector<double> checks = PasswordChecks(runs);
    if (checks.empty()) {
        std::printf("password check FAILED\n");
        return 1;
    }
    const double password = SpreadOf(checks).median;
    std::printf("%-58s %8.1f ms (median of %d)\n", "password check alone (PBKDF2 of the login, this build)", password,
                runs);
    for (auto& program : programs) {
        if (!Start(*program, hook, false))
            return 1;
    }
    for (int run = 0; run < runs; ++run) {
        for (auto& program : programs) {
            if (!Start(*program, hook, true))
                return 1;
        }
    }
    for (const auto& program : programs)
        PrintProgram(*program, password);
    return 0;
}
