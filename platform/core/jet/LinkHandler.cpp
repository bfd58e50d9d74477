/*
 * Keeps one mutex-guarded list of link handlers for the process and searches it in order of
 * registration.
 */
#include "platform/core/jet/LinkHandler.h"

#include <QMutex>
#include <vector>

namespace jet {

namespace {
QMutex handlersMutex;
std::vector<std::shared_ptr<LinkHandler>>& handlers()
{
    static std::vector<std::shared_ptr<LinkHandler>> list;
    return list;
}
} // namespace

void LinkHandler::registerHandler(std::shared_ptr<LinkHandler> handler)
{
    QMutexLocker lock(&handlersMutex);
    handlers().push_back(std::move(handler));
}

LinkHandler* LinkHandler::find(const QString& connect)
{
    QMutexLocker lock(&handlersMutex);
    // The plain pointer stays valid after unlocking because the list shares ownership and has no
    // removal.
    for (const auto& h : handlers())
        if (h->handles(connect))
            return h.get();
    return nullptr;
}

} // namespace jet
