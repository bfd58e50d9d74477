#pragma once
// A transaction on a connection for the life of a scope: rolled back unless committed. When
// the connection cannot begin one, the work runs without it; but when another workstation's
// write held the file for the whole wait, the work is refused (every statement fails at once
// with that error) and Commit fails. Transactions of one connection
// nest; what items remember of a save inside one is put back when it, or one around it, rolls
// back, and forgotten when the outermost commits. The notices of what was stored inside wait
// likewise: the outermost commit sends them in order, a rollback drops them.
#include "KVRZaklad/core/entity/EntityNotice.h"

#include <functional>
#include <memory>
#include <vector>

class cConnection;
namespace jet {
class Database;
}

class EntityTransaction {
public:
    explicit EntityTransaction(std::shared_ptr<cConnection> connection);
    ~EntityTransaction();
    EntityTransaction(const EntityTransaction&) = delete;
    EntityTransaction& operator=(const EntityTransaction&) = delete;

    bool Commit();
    // False when the connection could not begin it (the work runs without one) or it has ended.
    bool IsOpen() const { return m_Open; }
    // Whether another workstation's write kept it from beginning (its work is refused).
    bool IsRefused() const { return m_Refused; }

    // Runs undo when the innermost open transaction of the connection rolls back, or the one
    // it is committed into; nothing when none is open.
    static void OnRollback(const cConnection* connection, std::function<void()> undo);
    // Queues the notice on the innermost open transaction of the connection (once however often
    // it is told); false when none is open.
    static bool OnCommit(const cConnection* connection, const EntityNotice& notice);

private:
    // Takes the transaction out of its connection's nesting; a commit hands the undo work to
    // the transaction around it, a rollback runs it.
    void Leave(bool committed);
    void Queue(const EntityNotice& notice);
    void Send(std::vector<EntityNotice> notices) const;
    void RefuseIfHeld();
    void EndRefusal();

    std::shared_ptr<cConnection> m_Connection;
    bool m_Open = false;
    bool m_Refused = false;
    std::shared_ptr<jet::Database> m_Engine;   // refusing the work while set
    EntityTransaction* m_Outer = nullptr;
    std::vector<std::function<void()>> m_Undo;
    std::vector<EntityNotice> m_Notices;
};
