#pragma once
// What an item last read from its row or wrote there, so that a save can tell whether another
// user changed the row meanwhile: a row that holds other values now is refused with 3197 and
// not overwritten. What a write inside a transaction made known is put back when the
// transaction rolls back.
#include "KVRZaklad/core/entity/EntityShape.h"

#include <QVariantList>
#include <functional>
#include <memory>

class cConnection;

class EntityRowAsRead {
public:
    EntityRowAsRead();

    bool Known() const { return m_State->Known; }
    // The values in the order of the columns they were taken for.
    const QVariantList& Values() const { return m_State->Values; }
    // Nothing is known of a row (a new item, or a row of another table).
    void Forget();
    // The row holds `Values` now: read (no connection), or written through `Connection`. A
    // rollback of that write puts back what was known before and runs AlsoUndone, while the
    // owner of this object lives.
    void Set(const QVariantList& Values, const cConnection* Connection = nullptr, std::function<void()> AlsoUndone = nullptr);
    // Fails with 3197 when the row, as `Current` reads its columns, holds other values than
    // known in the stored columns that an update writes; passes when nothing is known.
    void RequireUnchanged(const QList<EntityColumn>& Columns, const std::function<QVariant(const QString&)>& Current) const;
    // The refusal of a row that another user changed or deleted.
    [[noreturn]] static void Refuse();

private:
    struct State {
        QVariantList Values;
        bool Known = false;
    };
    // Shared with the undo of a rollback, which passes an item gone meanwhile by.
    std::shared_ptr<State> m_State;
};
