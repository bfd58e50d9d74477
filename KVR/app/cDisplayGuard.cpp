#include "KVR/app/cDisplayGuard.h"

#include "KVR/app/cCommandLine.h"

#include <QProcessEnvironment>
#include <QRegularExpression>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct cDisplayGuardState {
    QString unreachable;   // what to say when Qt gives up
    struct Held {
        QtMsgType type;
        QByteArray category;
        QString message;
    };
    std::vector<Held> held;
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
    GuardState().unreachable = cCommandLine::UnreachableDisplay(arguments, QProcessEnvironment::systemEnvironment());
    GuardState().held.clear();
    m_Previous = qInstallMessageHandler(&cDisplayGuard::Handler);
    m_Active = true;
}

cDisplayGuard::~cDisplayGuard()
{
    Reached();
}

void cDisplayGuard::Reached()
{
    if (!m_Active)
        return;
    m_Active = false;
    qInstallMessageHandler(m_Previous);
    std::vector<cDisplayGuardState::Held> held;
    held.swap(GuardState().held);
    for (const auto& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        if (m_Previous)
            m_Previous(message.type, context, message.message);
        else
            std::fprintf(stderr, "%s\n", message.message.toLocal8Bit().constData());
    }
}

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
    const QString text = cCommandLine::MissingPlatform(missing, availableList.match(fatal).captured(1));
    // An X display named and not reached is said too; X tried only as Qt's fallback, with no
    // display named, is not.
    static const QRegularExpression namedDisplay(QStringLiteral("could not connect to display \\S"));
    for (const QString& message : held)
        if (namedDisplay.match(message).hasMatch())
            return text + unreachable;
    return text;
}

void cDisplayGuard::Handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        GuardState().held.push_back({type, QByteArray(context.category), message});
        return;
    }
    QStringList held;
    for (const auto& message : GuardState().held)
        held << message.message;
    std::fputs(FatalText(held, message, GuardState().unreachable).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}
