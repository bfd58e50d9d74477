#pragma once
// Prepared statements of one handle, kept by their Jet text so that a statement run again
// is neither translated nor prepared again. Bounded; entries in use are never finalized
// under their user.
#include "platform/core/jet/JetValue.h"
#include "platform/core/jet/recordset/FieldInfo.h"
#include "platform/core/jet/sql/Translation.h"

#include <QHash>
#include <list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace jet {

struct CachedStatement {
    QString key;
    sqlite3_stmt* stmt = nullptr;
    sql::StatementKind kind = sql::StatementKind::Select;
    QStringList parameters;                      // names in binding order ("" for ?)
    QList<std::optional<DataType>> parameterTypes;
    QList<std::optional<ColumnType>> columnTypes; // per result column
    // The result columns read from a table's own column of a known type, by their index: what
    // every row's values are judged against. Found at the first row.
    std::optional<std::vector<std::pair<int, FieldInfo>>> storedColumns;
    quint64 schemaVersion = 0;
    // A statement shared by the statements of one shape: which of the statement's literals (by
    // their order in it) is bound to ?1, ?2 ..., and the literals its SQL has written in, as
    // written (which must match to share it).
    QList<int> literalTokens;
    QStringList writtenLiterals;
    bool inUse = false;
    bool cached = false;

    ~CachedStatement();
};

class StatementCache {
public:
    explicit StatementCache(int capacity = 256) : capacity_(capacity) {}
    ~StatementCache();

    // A free cached statement for the key, prepared under the given schema version; null
    // when there is none. The caller marks it in use and gives it back with release().
    std::shared_ptr<CachedStatement> take(const QString& key, quint64 schemaVersion);
    // Keeps a newly prepared statement (also marks it in use).
    void keep(const std::shared_ptr<CachedStatement>& entry);
    // Resets the statement and frees it for the next user.
    void release(const std::shared_ptr<CachedStatement>& entry);
    // Finalizes every statement not in use (before a close or a file swap).
    void clear();
    // Whether a statement taken from here is still running.
    bool busy() const;

private:
    int capacity_;
    std::list<std::shared_ptr<CachedStatement>> order_;   // most recent first
    QHash<QString, std::list<std::shared_ptr<CachedStatement>>::iterator> byKey_;
    int inUse_ = 0;
};

} // namespace jet
