/*
 * Runs the helper as a child process and speaks with it over one socket pair in RowCodec frames,
 * one command and its answer at a time. start() forks the helper, takes its opening answer and
 * reads the table list; readRows() then sends one command and takes frames up to the End frame.
 * Both work through send() and next(), and next() cuts its frames out of a shared buffer that
 * fill() tops up under a silence limit. A broken exchange goes through fail(), which stops the
 * helper for good, so later reads fail at once.
 */
#include "platform/core/mdb/SourceProcess.h"

#include "platform/core/mdb/RowCodec.h"
#include "platform/core/mdb/WholeBytes.h"

#include <QElapsedTimer>
#include <QFile>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace jet {

namespace {

// Both the least room offered to one read and the count of used bytes above which the rest of the
// buffer is moved to the front.
constexpr qsizetype ReadChunk = 256 * 1024;
// Lines of the helper's stderr kept for the report: libmdb repeats the same few by the thousand.
constexpr int KeptLines = 3;
constexpr int KeptLineLength = 300;
// An hour of processor time: only a helper whose program is gone ever gets there.
constexpr rlim_t CpuSeconds = 3600;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool LimitAddressSpace = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Tested in a nested #if because a preprocessor without __has_feature could not parse the call in
// the same condition as the defined() check.
constexpr bool LimitAddressSpace = false;
#else
constexpr bool LimitAddressSpace = true;
#endif
#else
constexpr bool LimitAddressSpace = true;
#endif

} // namespace

bool SourceProcess::limitsMemory()
{
    return LimitAddressSpace;
}

struct SourceProcess::Private {
    Options options;
    pid_t pid = -1;
    int channel = -1;   // commands out, frames in
    int errors = -1;    // the helper's stderr
    QByteArray buffer;
    // Start of the unread bytes in buffer; those before it are used up and wait for fill() to
    // remove them.
    qsizetype pos = 0;
    char kind = 0;
    // Points into buffer, which the next fill() may move: a frame has to be parsed before next()
    // is called again.
    const char* payload = nullptr;
    quint32 length = 0;
    bool broken = false;
    QList<SourceTable> tables;
    Error tablesError;
    Error error;
    QByteArray partialLine;
    QStringList lines;
    qint64 lineCount = 0;
    QString ending;

    ~Private() { stop(); }

    bool spawn(const QString& program, const QStringList& arguments);
    bool send(char command, const QByteArray& body);
    bool fill(qsizetype bytes);
    bool next();
    bool fail(const QString& why);
    bool nonsense() { return fail(QStringLiteral("poslal nesmyslná data")); }
    void takeErrors();
    void stop();
};

bool SourceProcess::Private::spawn(const QString& program, const QStringList& arguments)
{
    int pair[2];
    int err[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
        return false;
    if (::pipe2(err, O_CLOEXEC) != 0) {
        ::close(pair[0]);
        ::close(pair[1]);
        return false;
    }
    // Everything the child needs is made before the fork: after it only async-signal-safe calls.
    std::vector<QByteArray> args{QFile::encodeName(program)};
    for (const QString& a : arguments)
        args.push_back(QFile::encodeName(a));
    std::vector<char*> argv;
    // The pointers reach into the strings of args, so args must neither grow nor change until the
    // exec.
    for (QByteArray& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const rlimit memory{rlim_t(options.memoryBytes), rlim_t(options.memoryBytes)};
    const rlimit cpu{CpuSeconds, CpuSeconds};
    const rlimit core{0, 0};
    const bool limitMemory = LimitAddressSpace && options.memoryBytes > 0;
    // The child gets the socket as stdin and stdout and the pipe as stderr. A program that cannot
    // be run ends with code 127, which the parent meets as an early end of the channel.
    pid = ::fork();
    if (pid == 0) {
        ::dup2(pair[1], 0);
        ::dup2(pair[1], 1);
        ::dup2(err[1], 2);
        // Limits set before the exec stay in force for the program it starts.
        if (limitMemory)
            ::setrlimit(RLIMIT_AS, &memory);
        ::setrlimit(RLIMIT_CPU, &cpu);
        ::setrlimit(RLIMIT_CORE, &core);
#ifdef SYS_close_range
        ::syscall(SYS_close_range, 3u, ~0u, 0u);
#endif
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pair[1]);
    ::close(err[1]);
    // The parent's copies of the child's ends are closed by now; while they were open, the
    // helper's death would not show as the end of the channel.
    if (pid < 0) {
        ::close(pair[0]);
        ::close(err[0]);
        return false;
    }
    // Taken over only once the fork has worked: after a failed spawn() the destructor's stop()
    // finds no channel, pipe or child to deal with.
    channel = pair[0];
    errors = err[0];
    return true;
}

bool SourceProcess::Private::send(char command, const QByteArray& body)
{
    QByteArray frame;
    const qsizetype begun = RowCodec::begin(frame, command);
    frame.append(body);
    RowCodec::close(frame, begun);
    return WholeBytes::send(channel, frame) || fail(QStringLiteral("nepřijal příkaz"));
}

// What the helper writes to stderr is read as it comes, so that it never waits on a full pipe.
void SourceProcess::Private::takeErrors()
{
    char chunk[8192];
    const ssize_t n = ::read(errors, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR)
        return;
    // The end of the pipe and a read error are treated alike: -1 takes the pipe out of the poll in
    // fill() and ends the loop in stop().
    if (n <= 0) {
        ::close(errors);
        errors = -1;
        return;
    }
    partialLine.append(chunk, n);
    qsizetype start = 0;
    for (qsizetype end; (end = partialLine.indexOf('\n', start)) >= 0; start = end + 1) {
        ++lineCount;
        const QString line = QString::fromUtf8(partialLine.constData() + start, qMin<qsizetype>(end - start, KeptLineLength));
        if (lines.size() < KeptLines && !lines.contains(line))
            lines.append(line);
    }
    partialLine.remove(0, start);
    // An unfinished line keeps its first 300 bytes, so output without line ends cannot pile up in
    // memory.
    if (partialLine.size() > KeptLineLength)
        partialLine.truncate(KeptLineLength);
}

// Returns once at least `bytes` unread bytes are in buffer. The clock belongs to the call, so the
// time the caller spends on rows between two calls is not taken for silence.
bool SourceProcess::Private::fill(qsizetype bytes)
{
    if (broken)
        return false;
    QElapsedTimer quiet;
    quiet.start();
    while (buffer.size() - pos < bytes) {
        // Used bytes are dropped when nothing follows them or when there are more than ReadChunk
        // of them: the buffer does not grow with the table, and small frames do not each cost a
        // move.
        if (pos == buffer.size() || pos > ReadChunk) {
            buffer.remove(0, pos);
            pos = 0;
        }
        const qint64 left = options.silenceMs - quiet.elapsed();
        if (left <= 0)
            return fail(QStringLiteral("neodpověděl %1 s").arg(options.silenceMs / 1000.0));
        pollfd fds[2] = {{channel, POLLIN, 0}, {errors, POLLIN, 0}};
        const int ready = ::poll(fds, errors >= 0 ? 2 : 1, int(left));
        if (ready < 0 && errno != EINTR)
            return fail(QStringLiteral("nebylo možné sledovat"));
        // After a timeout or an interrupted poll the next round works out `left` again and
        // decides.
        if (ready <= 0)
            continue;
        if (errors >= 0 && fds[1].revents)
            takeErrors();
        if (fds[0].revents) {
            const qsizetype had = buffer.size();
            // With 1000000 bytes asked for and 200000 in hand the read may take 800000; a small
            // request still offers room for 262144, so many frames can come in one call.
            const qsizetype want = qMax(ReadChunk, bytes - (had - pos));
            buffer.resize(had + want);
            const ssize_t n = ::read(channel, buffer.data() + had, std::size_t(want));
            buffer.resize(had + qMax<qsizetype>(n, 0));
            if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN))
                return fail(QStringLiteral("skončil předčasně"));
            // Only bytes on the channel count as an answer: a helper that does nothing but write
            // to stderr still runs into the limit.
            if (n > 0)
                quiet.restart();
        }
    }
    return true;
}

// The next frame: its kind, and its payload in place until the next read.
bool SourceProcess::Private::next()
{
    if (!fill(RowCodec::HeaderSize))
        return false;
    if (!RowCodec::header(buffer.constData() + pos, &kind, &length))
        return nonsense();
    // pos still stands at the header, hence HeaderSize is counted again. This call may move the
    // buffer, so payload is worked out only after it.
    if (!fill(RowCodec::HeaderSize + qsizetype(length)))
        return false;
    payload = buffer.constData() + pos + RowCodec::HeaderSize;
    pos += RowCodec::HeaderSize + qsizetype(length);
    return true;
}

bool SourceProcess::Private::fail(const QString& why)
{
    // The first failure sets the reason and stops the helper; a later call only sets the error
    // again. Both fields are set before stop(), which reads them for its report.
    if (!broken) {
        broken = true;
        ending = why;
        stop();
    }
    error = options.failure;
    return false;
}

// Runs from fail() and from the destructor. A second run finds the handles at -1 and the report
// function cleared, so nothing is reported twice.
void SourceProcess::Private::stop()
{
    if (channel >= 0) {
        ::close(channel);
        channel = -1;
    }
    if (pid > 0) {
        // Nothing of the helper's is worth waiting for: it is stopped, not asked to end.
        ::kill(pid, SIGKILL);
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        pid = -1;
        // SIGKILL is left out because it is the signal sent above. A helper that had already
        // crashed keeps its own status: signal 11 gives "skončil předčasně (signál 11)".
        if (broken && WIFSIGNALED(status) && WTERMSIG(status) != SIGKILL)
            ending += QStringLiteral(" (signál %1)").arg(WTERMSIG(status));
        else if (broken && WIFEXITED(status) && WEXITSTATUS(status) != 0)
            ending += QStringLiteral(" (kód %1)").arg(WEXITSTATUS(status));
    }
    // Drained only after the helper has been killed and waited for; before that, the read could
    // wait on a pipe still held open.
    while (errors >= 0)
        takeErrors();
    if (!partialLine.isEmpty()) {
        ++lineCount;
        if (lines.size() < KeptLines)
            lines.append(QString::fromUtf8(partialLine));
        partialLine.clear();
    }
    if (options.report && (!ending.isEmpty() || lineCount > 0)) {
        QString text;
        if (!ending.isEmpty())
            text = QStringLiteral("pomocný program čtení %1").arg(ending);
        if (lineCount > 0) {
            if (!text.isEmpty())
                text += QStringLiteral("; ");
            text += QStringLiteral("hlášení knihovny (%1 řádků): %2").arg(lineCount).arg(lines.join(QStringLiteral(" | ")));
        }
        options.report(text);
    }
    options.report = nullptr;
}

std::unique_ptr<SourceProcess> SourceProcess::start(const QString& program, const QStringList& arguments, Options options,
                                                    Error* error)
{
    auto d = std::make_unique<Private>();
    d->options = std::move(options);
    const auto refuse = [&](const Error& why) {
        if (error)
            *error = why;
        return nullptr;
    };
    if (!d->spawn(program, arguments))
        return refuse(d->options.failure);
    // The helper speaks first: its Opened frame comes without a command.
    if (!d->next())
        return refuse(d->error);
    RowCodec::Cursor opened(d->payload, d->length);
    char ok = 0;
    Error refusal;
    if (d->kind != RowCodec::Opened || !opened.getFlag(&ok) || !opened.getError(&refusal)) {
        d->nonsense();
        return refuse(d->error);
    }
    if (!ok)
        return refuse(refusal);
    // The catalog and the tables' columns are read now, before the caller shows any progress.
    if (!d->send(RowCodec::ListTables, {}) || !d->next())
        return refuse(d->error);
    RowCodec::Cursor tables(d->payload, d->length);
    if (d->kind != RowCodec::Tables || !tables.getError(&d->tablesError) || !tables.getTables(&d->tables)) {
        d->nonsense();
        return refuse(d->error);
    }
    return std::unique_ptr<SourceProcess>(new SourceProcess(std::move(d)));
}

SourceProcess::SourceProcess(std::unique_ptr<Private> p) : d(std::move(p)) {}

SourceProcess::~SourceProcess() = default;

QList<SourceTable> SourceProcess::tables()
{
    // The list was read in start(), so the helper is not asked again, and the list is still there
    // after it has been stopped.
    if (d->tables.isEmpty())
        d->error = d->tablesError;
    return d->tables;
}

bool SourceProcess::readRows(const QString& table, const std::function<bool(const QVariantList&)>& row)
{
    // The empty text is never shown: the helper is already marked broken, so fail() keeps the
    // first reason and only sets the error.
    if (d->broken)
        return d->fail(QString());
    QByteArray name;
    RowCodec::putText(name, table);
    if (!d->send(RowCodec::ReadRows, name))
        return false;
    bool taking = true;
    QVariantList values;
    for (;;) {
        if (!d->next())
            return false;
        RowCodec::Cursor cursor(d->payload, d->length);
        if (d->kind == RowCodec::End) {
            char complete = 0;
            Error failure;
            if (!cursor.getFlag(&complete) || !cursor.getError(&failure))
                return d->nonsense();
            // A table the caller stopped has not failed.
            if (!taking || complete)
                return true;
            // The source's own error, not a broken exchange: the End frame has been taken, so the
            // helper can serve the next table.
            d->error = failure;
            return false;
        }
        if (d->kind != RowCodec::Rows)
            return d->nonsense();
        // The rows after the caller stopped are passed over up to the table's end.
        while (taking && !cursor.atEnd()) {
            if (!cursor.getRow(&values))
                return d->nonsense();
            try {
                // The cursor still reads from the shared buffer, so `row` must not call readRows()
                // on this same source.
                taking = row(values);
            } catch (...) {
                // The rest of the table is still on its way: the helper cannot serve another.
                d->fail(QStringLiteral("byl přerušen"));
                throw;
            }
        }
    }
}

Error SourceProcess::lastError() const
{
    return d->error;
}

} // namespace jet
