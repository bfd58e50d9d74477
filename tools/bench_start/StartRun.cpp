/*
 * Runs the program once with the hook preloaded and turns the moments it reports into the duration
 * of each start phase. Run clears old output, sets up the child's environment, notes the time and
 * waits for the process to end; then the loader's statistics and the report are read. Moments,
 * part names and the typing index share one order, so a change to one list needs the same change
 * in the others.
 */
#include "tools/bench_start/StartRun.h"

#include "tools/bench_start/StartHome.h"
#include "tools/bench_start/StartWatch.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QThread>

#include <csignal>
#include <ctime>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kTimeoutMs = 120000;

// The reported moments are compared with this value, so they must be nanoseconds on the same
// clock. CLOCK_MONOTONIC fits because processes on one machine share it and adjusting the wall
// clock does not make it jump.
long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// The moments the watch notes, in order; the part before each is named in PartNames().
const char* const kMoments[] = {"libraries", "main", "qt application", "main window build", "splash",
                                "login shown", "login ready", "typed", "checked", "main shown",
                                "main painted", "idle"};
constexpr int kTyping = 7;   // the part ending at "typed": the clerk's, not the program's

// The colon follows the label directly, so "number of relocations" does not match the line "number
// of relocations from cache: 57". The first match counts, and a missing label gives 0.
long long counted(const QString& text, const char* label)
{
    const QRegularExpression pattern(QStringLiteral("%1: *(\\d+)").arg(QLatin1String(label)));
    const QRegularExpressionMatch match = pattern.match(text);
    return match.hasMatch() ? match.captured(1).toLongLong() : 0;
}

} // namespace

const QStringList& StartRun::PartNames()
{
    static const QStringList names = {
        QStringLiteral("process start to the libraries loaded"),
        QStringLiteral("the program's static initialisers"),
        QStringLiteral("Qt application made"),
        QStringLiteral("set-up (program folder, windows registered)"),
        QStringLiteral("main window build"),
        QStringLiteral("system database open, login dialog made"),
        QStringLiteral("login dialog painted"),
        QStringLiteral("(typing, not counted)"),
        QStringLiteral("login check (password, user, rights)"),
        QStringLiteral("data file open"),
        QStringLiteral("first paint of the main window"),
        QStringLiteral("painted to the idle event loop"),
    };
    return names;
}

bool StartRun::Run(const QString& program, const QString& hook, const StartHome& home, const QString& workFolder)
{
    const QString report = QDir(workFolder).filePath(QStringLiteral("start.report"));
    const QString loader = QDir(workFolder).filePath(QStringLiteral("ld"));
    // A report left from an earlier run would otherwise be read as this run's when the program
    // ends early.
    QFile::remove(report);
    // The loader appends the process ID to the name it is given, so each run leaves a differently
    // named file; the reader takes the first one it finds.
    for (const QString& old : QDir(workFolder).entryList({QStringLiteral("ld.*")}))
        QFile::remove(QDir(workFolder).filePath(old));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString preload = environment.value(QStringLiteral("LD_PRELOAD"));
    // The hook goes first so that its __libc_start_main is found before any other; libraries
    // already preloaded are kept after it.
    environment.insert(QStringLiteral("LD_PRELOAD"), preload.isEmpty() ? hook : hook + u':' + preload);
    environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("statistics"));
    environment.insert(QStringLiteral("LD_DEBUG_OUTPUT"), loader);
    environment.insert(QStringLiteral("KVR_HOME"), home.Home());
    environment.insert(QLatin1String(StartWatch::ReportVariable), report);
    environment.insert(QLatin1String(StartWatch::UserVariable), StartHome::UserName());
    environment.insert(QLatin1String(StartWatch::PasswordVariable), StartHome::Password());
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Taken just before the spawn, so the first part includes creating the process.
    const long long started = monotonicNs();
    if (!spawnAndWait(program, environment.toStringList()))
        return false;
    readLoaderStatistics(loader);
    return readReport(report, started);
}

bool StartRun::spawnAndWait(const QString& program, const QStringList& environment)
{
    // envp only borrows pointers into these byte arrays, so they must live until posix_spawn
    // returns.
    std::vector<QByteArray> texts;
    for (const QString& line : environment)
        texts.push_back(line.toLocal8Bit());
    std::vector<char*> envp;
    for (QByteArray& text : texts)
        envp.push_back(text.data());
    // The environment array must end with a null pointer, as must argv.
    envp.push_back(nullptr);
    QByteArray path = QFile::encodeName(program);
    char* argv[] = {path.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, path.constData(), nullptr, nullptr, argv, envp.data()) != 0) {
        m_Problem = QStringLiteral("%1 cannot be started").arg(program);
        return false;
    }
    int status = 0;
    // With WNOHANG, waitpid gives 0 while the child still runs. The 10 ms polling does not blur
    // the results, since the times come from the report and not from when the exit is noticed.
    for (int waited = 0; waitpid(pid, &status, WNOHANG) == 0; waited += 10) {
        if (waited > kTimeoutMs) {
            kill(pid, SIGKILL);
            // Collects the killed child, which would otherwise remain as a zombie.
            waitpid(pid, &status, 0);
            m_Problem = QStringLiteral("no idle main window within %1 s").arg(kTimeoutMs / 1000);
            return false;
        }
        QThread::msleep(10);
    }
    return true;
}

// Each part is the gap to the moment before it: with the start at 1,000,000,000 ns, "libraries" at
// 1,030,000,000 and "main" at 1,042,000,000, the first two parts are 30 and 12 ms.
bool StartRun::readReport(const QString& path, long long started)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_Problem = QStringLiteral("the program ended without a report");
        return false;
    }
    QHash<QString, long long> moments;
    QStringList problems;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() != 2)
            continue;
        // A moment reported more than once keeps its first time.
        if (fields[0] == "problem")
            problems << QString::fromUtf8(fields[1]);
        else if (!moments.contains(QString::fromUtf8(fields[0])))
            moments.insert(QString::fromUtf8(fields[0]), fields[1].toLongLong());
    }
    m_Parts.clear();
    long long before = started;
    for (const char* moment : kMoments) {
        if (!moments.contains(QLatin1String(moment))) {
            // Reported problems matter only when a moment is missing; they then replace the
            // general message.
            m_Problem = problems.isEmpty() ? QStringLiteral("the start never reached \"%1\"").arg(QLatin1String(moment))
                                           : problems.join(QStringLiteral("; "));
            return false;
        }
        const long long at = moments.value(QLatin1String(moment));
        m_Parts.push_back((at - before) / 1e6);
        before = at;
    }
    // `before` now holds the last moment, "idle". If that came 900 ms after the start and typing
    // took 50 ms, the total is 850 ms.
    m_Total = (before - started) / 1e6 - m_Parts[kTyping];
    return true;
}

void StartRun::readLoaderStatistics(const QString& prefix)
{
    const QFileInfo info(prefix);
    const QStringList files = info.dir().entryList({info.fileName() + QStringLiteral(".*")});
    if (files.isEmpty())
        return;
    QFile file(info.dir().filePath(files.first()));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString text = QString::fromLocal8Bit(file.readAll());
    m_SymbolLookups = counted(text, "number of relocations") + counted(text, "number of relocations from cache");
}
