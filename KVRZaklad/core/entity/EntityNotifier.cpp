/*
 * Keeps one notifier per live connection in a process-wide list and passes notices of stored
 * changes to its listeners. Oznam first offers a notice to the connection's transaction and sends
 * it through Posli only when that does not take it. Both ways of listening filter the one Zmena
 * signal by kind.
 */
#include "KVRZaklad/core/entity/EntityNotifier.h"

#include "KVRZaklad/core/entity/EntityTransaction.h"

#include <algorithm>
#include <vector>

namespace {

struct Bound {
    std::weak_ptr<cConnection> connection;
    std::unique_ptr<EntityNotifier> notifier;
};

std::vector<Bound>& Notifiers()
{
    static std::vector<Bound> notifiers;
    return notifiers;
}

// Compares ownership, not addresses, so an expired entry cannot be mistaken for a newer connection
// placed at the same address.
bool Same(const std::weak_ptr<cConnection>& a, const std::shared_ptr<cConnection>& b)
{
    return !a.owner_before(b) && !b.owner_before(a);
}

} // namespace

EntityNotifier& EntityNotifier::Of(const std::shared_ptr<cConnection>& connection)
{
    auto& all = Notifiers();
    // Notifiers of ended connections go here, on the next call, not at the moment the connection
    // ends.
    std::erase_if(all, [](const Bound& bound) { return bound.connection.expired(); });
    for (const Bound& bound : all)
        if (Same(bound.connection, connection))
            return *bound.notifier;
    all.push_back({connection, std::make_unique<EntityNotifier>()});
    // The reference survives growth of the vector, because the notifier itself lies on the heap
    // behind a unique_ptr.
    return *all.back().notifier;
}

void EntityNotifier::Oznam(const std::shared_ptr<cConnection>& connection, enmZmena Druh, qint32 ID, qint32 Vazba)
{
    if (!connection)
        return;
    const EntityNotice notice{Druh, ID, Vazba};
    if (!EntityTransaction::OnCommit(connection.get(), notice))
        Of(connection).Posli(Druh, ID, Vazba);
}

QMetaObject::Connection EntityNotifier::Sleduj(enmZmena Druh, QObject* Context, Akce Action)
{
    return connect(this, &EntityNotifier::Zmena, Context,
                   [Druh, Action = std::move(Action)](enmZmena Kind, qint32 ID, qint32 Vazba) {
                       if (Kind == Druh)
                           Action(ID, Vazba);
                   });
}

QMetaObject::Connection EntityNotifier::SledujJednou(std::initializer_list<enmZmena> Druhy, QObject* Context,
                                                     std::function<void()> Action)
{
    // Shared by the listener and the call it posts; a context gone drops the posted call.
    auto pending = std::make_shared<bool>(false);
    // The kinds are copied into a vector because the array behind an initializer_list does not
    // outlive the call.
    return connect(this, &EntityNotifier::Zmena, Context,
                   [Context, pending, Kinds = std::vector<enmZmena>(Druhy), Action = std::move(Action)](enmZmena Kind, qint32, qint32) {
                       // Three matching notices in a row post one call: the first raises the flag
                       // and the other two return here.
                       if (*pending || std::find(Kinds.begin(), Kinds.end(), Kind) == Kinds.end())
                           return;
                       *pending = true;
                       QMetaObject::invokeMethod(
                           Context,
                           [pending, Action] {
                               *pending = false;
                               // The flag is already lowered, so a notice that Action itself
                               // causes posts another run.
                               Action();
                           },
                           Qt::QueuedConnection);
                   });
}
