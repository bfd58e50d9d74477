#pragma once
// Loads that follow one another on one handle (a window's, a run's) read under one shared lock,
// a deferred read transaction, instead of taking and dropping the file lock for every statement.
// The lock is given up after a short hold, so that a writer at another workstation waits no
// longer than that and then sees its commit read, and before this handle runs anything but a
// read, so that its writes are committed as they are made.
#include <QElapsedTimer>

struct sqlite3;
struct sqlite3_stmt;

namespace jet {

class ReadHold {
public:
    // The longest one hold lasts before the lock is given up and taken again.
    static constexpr qint64 longestHoldMs = 50;

    // Scopes nest; the lock is taken by the first read within one.
    void begin() { ++depth_; }
    // The last end gives the lock up.
    void end(sqlite3* db);
    // Before a statement of the handle runs: a read takes the lock within a scope (again when
    // held too long); anything else gives it up first.
    void beforeStatement(sqlite3* db, sqlite3_stmt* stmt);
    // Gives the lock up now (before the handle is closed or swapped).
    void release(sqlite3* db);
    bool held() const { return open_; }

private:
    void beforeRead(sqlite3* db);

    int depth_ = 0;
    bool open_ = false;   // the open transaction is this hold's
    QElapsedTimer since_;
};

} // namespace jet
