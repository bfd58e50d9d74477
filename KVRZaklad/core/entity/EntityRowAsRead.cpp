/*
 * Remembers a row's values in a shared state and compares them with the row as it stands before a
 * save. Set replaces the state and, for a write through a connection, first registers an undo
 * holding the previous one. RequireUnchanged ends in Refuse at the first difference.
 */
#include "KVRZaklad/core/entity/EntityRowAsRead.h"

#include "KVRZaklad/core/entity/EntityStoredValue.h"
#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "platform/core/jet/WriteConflict.h"
#include "platform/core/vberror/VbError.h"

EntityRowAsRead::EntityRowAsRead() : m_State(std::make_shared<State>())
{
}

void EntityRowAsRead::Forget()
{
    // Emptied in place, not replaced, so an undo registered earlier still finds the state.
    m_State->Values.clear();
    m_State->Known = false;
}

void EntityRowAsRead::Set(const QVariantList& Values, const cConnection* Connection, std::function<void()> AlsoUndone)
{
    // Has to run before the assignments below, since `before` copies the state as it is now.
    if (Connection) {
        // Only this object holds its state for good: while the state lives, so does its owner.
        EntityTransaction::OnRollback(Connection, [state = std::weak_ptr<State>(m_State), before = *m_State,
                                                   also = std::move(AlsoUndone)] {
            if (const auto held = state.lock()) {
                *held = before;
                if (also)
                    also();
            }
        });
    }
    m_State->Values = Values;
    m_State->Known = true;
}

void EntityRowAsRead::RequireUnchanged(const QList<EntityColumn>& Columns,
                                       const std::function<QVariant(const QString&)>& Current) const
{
    if (!m_State->Known)
        return;
    // Values pair with columns by position, so Columns must have the order used in Set.
    for (qsizetype i = 0; i < Columns.size() && i < m_State->Values.size(); ++i) {
        const EntityColumn& column = Columns.at(i);
        if (column.Stored && !column.InsertOnly && !EntityStoredValue::Same(column, m_State->Values.at(i), Current(column.Name)))
            Refuse();
    }
}

void EntityRowAsRead::Refuse()
{
    const jet::Error conflict = jet::writeConflict();
    throw vb::VbError(conflict.number, conflict.description);
}
