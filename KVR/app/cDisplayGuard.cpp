/*
 * Holds back what Qt and its libraries say while Qt looks for a display, until it is known how
 * that ended. The constructor diverts standard error to a temporary file and installs Handler,
 * which stores the messages. If the start succeeds, Reached puts both back and replays what still
 * matters. If Qt reports a fatal error, Handler prints one Czech text made from the stored
 * messages and ends the process.
 */
#include "KVR/app/cDisplayGuard.h"

#include "KVR/app/cCommandLine.h"

#include <QProcessEnvironment>
#include <QRegularExpression>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace {

// Lives outside the guard because Qt calls the message handler as a plain function, with no
// pointer to the object. All guards share it, so only one may be active at a time.
struct cDisplayGuardState {
    QStringList arguments;   // the program's, for what to say when Qt gives up
    struct Held {
        QtMsgType type;
        QByteArray category;
        QString message;
    };
    // In order of arrival, with the category copied, since the context's pointers need not outlive
    // the handler's call.
    std::vector<Held> held;
    // The standard error as it was, while what is written there meanwhile goes to `captured`.
    int savedError = -1;
    std::FILE* captured = nullptr;
};

cDisplayGuardState& GuardState()
{
    static cDisplayGuardState state;
    return state;
}

} // namespace

cDisplayGuard::cDisplayGuard(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    GuardState().arguments = arguments;
    GuardState().held.clear();
    // The state is filled and the error stream diverted before the handler goes in, as the handler
    // relies on both.
    CaptureError();
    m_Previous = qInstallMessageHandler(&cDisplayGuard::Handler);
    m_Active = true;
}

void cDisplayGuard::CaptureError()
{
    cDisplayGuardState& state = GuardState();
    // Text buffered earlier must still go to the real standard error.
    std::fflush(stderr);
    state.captured = std::tmpfile();
    state.savedError = state.captured ? ::dup(STDERR_FILENO) : -1;
    // If any step fails, all is undone and savedError stays -1; RestoreError then does nothing and
    // errors are written directly as before.
    if (state.savedError < 0 || ::dup2(::fileno(state.captured), STDERR_FILENO) < 0) {
        if (state.savedError >= 0)
            ::close(state.savedError);
        if (state.captured)
            std::fclose(state.captured);
        state.savedError = -1;
        state.captured = nullptr;
    }
}

void cDisplayGuard::RestoreError(bool passOn)
{
    cDisplayGuardState& state = GuardState();
    if (state.savedError < 0)
        return;
    // Flushed before the descriptor is put back, so that buffered text ends in the file and is
    // shown or dropped with the rest.
    std::fflush(stderr);
    ::dup2(state.savedError, STDERR_FILENO);
    ::close(state.savedError);
    state.savedError = -1;
    if (passOn) {
        // Writing moved the file's position to its end, and reading has to begin at the start.
        std::rewind(state.captured);
        char buffer[4096];
        for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, state.captured)) > 0;)
            std::fwrite(buffer, 1, read, stderr);
        std::fflush(stderr);
    }
    // Closing a tmpfile also deletes it.
    std::fclose(state.captured);
    state.captured = nullptr;
}

cDisplayGuard::~cDisplayGuard()
{
    // Covers a guard that goes out of scope without Reached; after an earlier call this does
    // nothing.
    Reached();
}

void cDisplayGuard::Reached()
{
    if (!m_Active)
        return;
    m_Active = false;
    // Handler and error stream are both restored before the replay, otherwise the messages would
    // be held and captured again.
    qInstallMessageHandler(m_Previous);
    RestoreError(true);
    std::vector<cDisplayGuardState::Held> held;
    held.swap(GuardState().held);
    for (const auto& message : held) {
        if (OfPlatformLeft(message.category, message.message))
            continue;
        // File, line and function were not stored, so the replayed context carries the category
        // alone.
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        if (m_Previous)
            m_Previous(message.type, context, message.message);
        else
            std::fprintf(stderr, "%s\n", message.message.toLocal8Bit().constData());
    }
}

// Chooses between two causes: a plug-in Qt lacks, found in the held messages, or a session that
// did not answer. Each missing name is listed once, however often Qt repeated it.
QString cDisplayGuard::FatalText(const QStringList& held, const QString& fatal, const QString& unreachable)
{
    static const QRegularExpression notFound(QStringLiteral("Could not find the Qt platform plugin \"([^\"]+)\""));
    QStringList missing;
    for (const QString& message : held)
        if (const auto found = notFound.match(message); found.hasMatch() && !missing.contains(found.captured(1)))
            missing << found.captured(1);
    if (missing.isEmpty())
        return unreachable;
    static const QRegularExpression availableList(QStringLiteral("Available platform plugins are: ([^\n]*?)\\.?\\s*$"));
    // "Available platform plugins are: xcb, vnc." yields "xcb, vnc", without the final dot. If the
    // fatal text has no such list, the capture is empty and MissingPlatform leaves that sentence
    // out.
    const QString text = cCommandLine::MissingPlatform(missing, availableList.match(fatal).captured(1));
    // An X display named and not reached is said too; X tried only as Qt's fallback, with no
    // display named, is not.
    static const QRegularExpression namedDisplay(QStringLiteral("could not connect to display \\S"));
    for (const QString& message : held)
        if (namedDisplay.match(message).hasMatch())
            return text + unreachable;
    return text;
}

cCommandLine::Failed cDisplayGuard::FailedSessions(const QStringList& held)
{
    // Both must be cleared explicitly, because a default Failed has both set; the empty braces
    // returned below rely on that default.
    cCommandLine::Failed failed{false, false};
    for (const QString& message : held) {
        failed.X11 = failed.X11 || message.startsWith(QLatin1String("could not connect to display"));
        failed.Wayland = failed.Wayland || message.startsWith(QLatin1String("Failed to create wl_display"));
    }
    // Nothing said of either: each named is told.
    if (!failed.X11 && !failed.Wayland)
        return {};
    return failed;
}

bool cDisplayGuard::OfPlatformLeft(const QByteArray& category, const QString& message)
{
    // The plug-in loader's words, the Wayland plug-in's on a socket nobody answers on, and the X
    // plug-in's on a display it did not reach.
    return category.startsWith("qt.qpa.plugin") || category.startsWith("qt.qpa.wayland")
        || message.startsWith(QLatin1String("Failed to create wl_display"))
        || message.startsWith(QLatin1String("could not connect to display"));
}

// Returning from a fatal message would let Qt abort the process, so that branch never returns.
void cDisplayGuard::Handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        GuardState().held.push_back({type, QByteArray(context.category), message});
        return;
    }
    QStringList held;
    for (const auto& message : GuardState().held)
        held << message.message;
    // The Czech sentence alone: what the libraries wrote meanwhile is dropped.
    RestoreError(false);
    const QString unreachable =
        cCommandLine::UnreachableDisplay(GuardState().arguments, QProcessEnvironment::systemEnvironment(), FailedSessions(held));
    std::fputs(FatalText(held, message, unreachable).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    // Ends at once without destructors or exit handlers, so the guard does not replay the messages
    // it has just replaced. Nothing is flushed by this call, hence the flush before it.
    std::_Exit(1);
}
