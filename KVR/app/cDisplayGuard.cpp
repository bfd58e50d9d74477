#include "KVR/app/cDisplayGuard.h"

#include "KVR/app/cCommandLine.h"

#include <QProcessEnvironment>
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

void cDisplayGuard::Handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        GuardState().held.push_back({type, QByteArray(context.category), message});
        return;
    }
    std::fputs(GuardState().unreachable.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}
