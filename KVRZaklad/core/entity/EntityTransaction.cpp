#include "KVRZaklad/core/entity/EntityTransaction.h"

#include "KVRZaklad/core/entity/EntityNotifier.h"
#include "KVRdata/access/AdoConnection.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/jet/Database.h"

#include <QHash>

#include <algorithm>

namespace {

// The innermost open transaction of each connection; the outer ones hang on it.
QHash<const cConnection*, EntityTransaction*>& Innermost()
{
    static QHash<const cConnection*, EntityTransaction*> innermost;
    return innermost;
}

// The engine of a connection, when it has an open one.
std::shared_ptr<jet::Database> EngineOf(cConnection& connection)
{
    const auto ado = connection.Connection();
    return ado ? ado->database() : nullptr;
}

} // namespace

EntityTransaction::EntityTransaction(std::shared_ptr<cConnection> connection)
    : m_Connection(std::move(connection))
    , m_Open(m_Connection && m_Connection->BeginTrans())
{
    if (!m_Open) {
        RefuseIfHeld();
        return;
    }
    EntityTransaction*& innermost = Innermost()[m_Connection.get()];
    m_Outer = innermost;
    innermost = this;
}

EntityTransaction::~EntityTransaction()
{
    EndRefusal();
    if (!m_Open)
        return;
    m_Connection->RollbackTrans();
    Leave(false);
}

bool EntityTransaction::Commit()
{
    if (m_Refused) {
        EndRefusal();
        return false;
    }
    if (!m_Open)
        return true;
    m_Open = false;
    const bool committed = m_Connection->CommitTrans();
    Leave(committed);
    return committed;
}

void EntityTransaction::OnRollback(const cConnection* connection, std::function<void()> undo)
{
    if (EntityTransaction* innermost = Innermost().value(connection))
        innermost->m_Undo.push_back(std::move(undo));
}

bool EntityTransaction::OnCommit(const cConnection* connection, const EntityNotice& notice)
{
    EntityTransaction* innermost = Innermost().value(connection);
    if (!innermost)
        return false;
    innermost->Queue(notice);
    return true;
}

void EntityTransaction::Queue(const EntityNotice& notice)
{
    if (std::find(m_Notices.begin(), m_Notices.end(), notice) == m_Notices.end())
        m_Notices.push_back(notice);
}

// After the transaction has left its connection's nesting: a listener may store again.
void EntityTransaction::Send(std::vector<EntityNotice> notices) const
{
    if (notices.empty())
        return;
    EntityNotifier& notifier = EntityNotifier::Of(m_Connection);
    for (const EntityNotice& notice : notices)
        notifier.Posli(notice.Druh, notice.ID, notice.Vazba);
}

void EntityTransaction::Leave(bool committed)
{
    auto& all = Innermost();
    const auto found = all.find(m_Connection.get());
    if (found != all.end()) {
        // Normally this one is the innermost; one left out of order is unhooked where it hangs.
        EntityTransaction** link = &found.value();
        while (*link && *link != this)
            link = &(*link)->m_Outer;
        if (*link)
            *link = m_Outer;
        if (!found.value())
            all.erase(found);
    }
    std::vector<std::function<void()>> undo;
    undo.swap(m_Undo);
    std::vector<EntityNotice> notices;
    notices.swap(m_Notices);
    if (committed && m_Outer) {
        m_Outer->m_Undo.insert(m_Outer->m_Undo.end(), std::make_move_iterator(undo.begin()),
                               std::make_move_iterator(undo.end()));
        for (const EntityNotice& notice : notices)
            m_Outer->Queue(notice);
        return;
    }
    if (committed) {
        Send(std::move(notices));
        return;
    }
    for (auto it = undo.rbegin(); it != undo.rend(); ++it)
        (*it)();
}

// Another station's write outlasted the wait for the transaction: its work is not done without
// it, statement by statement, each waiting again.
void EntityTransaction::RefuseIfHeld()
{
    if (!m_Connection || m_Connection->CallError().number != jet::err::Locked)
        return;
    m_Engine = EngineOf(*m_Connection);
    if (!m_Engine)
        return;
    m_Engine->refuseWork();
    m_Refused = true;
}

void EntityTransaction::EndRefusal()
{
    if (!m_Engine)
        return;
    m_Engine->endRefusal();
    m_Engine.reset();
}
