/*
 * Keeps prepared statements in a list ordered by recent use, with a hash from each key to its
 * place in the list. A new entry enters through keep(), then alternates between release() and
 * take(). An entry in use is not handed out again, so two readers never step one sqlite3_stmt.
 */
#include "platform/core/jet/StatementCache.h"

#include <sqlite3.h>

namespace jet {

CachedStatement::~CachedStatement()
{
    sqlite3_finalize(stmt);
}

StatementCache::~StatementCache() = default;

std::shared_ptr<CachedStatement> StatementCache::take(const QString& key, quint64 schemaVersion)
{
    const auto it = byKey_.constFind(key);
    if (it == byKey_.constEnd())
        return nullptr;
    std::shared_ptr<CachedStatement> entry = **it;
    if (entry->inUse)
        return nullptr;
    if (entry->schemaVersion != schemaVersion) {
        order_.erase(*it);
        byKey_.erase(it);
        return nullptr;
    }
    // splice() moves the node without invalidating iterators, so the one in byKey_ stays right.
    order_.splice(order_.begin(), order_, *it);
    entry->inUse = true;
    ++inUse_;
    return entry;
}

void StatementCache::keep(const std::shared_ptr<CachedStatement>& entry)
{
    entry->inUse = true;
    ++inUse_;
    if (byKey_.contains(entry->key))
        return;   // a twin is running; this one lives only while used
    entry->cached = true;
    order_.push_front(entry);
    byKey_.insert(entry->key, order_.begin());
    // Trimming stops at an oldest entry still in use, so the list may stay above capacity_ until a
    // later keep().
    while (int(order_.size()) > capacity_ && !order_.back()->inUse) {
        byKey_.remove(order_.back()->key);
        order_.pop_back();
    }
}

void StatementCache::release(const std::shared_ptr<CachedStatement>& entry)
{
    if (!entry || !entry->inUse)
        return;
    sqlite3_reset(entry->stmt);
    sqlite3_clear_bindings(entry->stmt);
    entry->inUse = false;
    --inUse_;
}

void StatementCache::clear()
{
    for (auto it = order_.begin(); it != order_.end();) {
        if ((*it)->inUse) {
            ++it;
            continue;
        }
        byKey_.remove((*it)->key);
        it = order_.erase(it);
    }
}

bool StatementCache::busy() const
{
    return inUse_ > 0;
}

} // namespace jet
