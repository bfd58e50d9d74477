#include "platform/core/jet/ReadHold.h"

#include <sqlite3.h>

namespace jet {

void ReadHold::end(sqlite3* db)
{
    if (depth_ > 0 && --depth_ == 0)
        release(db);
}

void ReadHold::beforeStatement(sqlite3* db, sqlite3_stmt* stmt)
{
    // Transaction control, ATTACH and VACUUM read nothing and must not run inside the hold.
    if (sqlite3_stmt_readonly(stmt) && sqlite3_column_count(stmt) > 0)
        beforeRead(db);
    else
        release(db);
}

void ReadHold::beforeRead(sqlite3* db)
{
    if (open_ && (sqlite3_get_autocommit(db) || since_.elapsed() > longestHoldMs))
        release(db);
    // Within a transaction of the program's own the lock is held by it anyway.
    if (depth_ == 0 || open_ || !sqlite3_get_autocommit(db))
        return;
    open_ = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    since_.start();
}

void ReadHold::release(sqlite3* db)
{
    if (!open_)
        return;
    open_ = false;
    if (sqlite3_get_autocommit(db))
        return;   // an error of the engine ended it already
    // Nothing was written under the hold, so ending it either way loses nothing.
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
}

} // namespace jet
