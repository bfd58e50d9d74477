#pragma once
// A short wait for another station's write, as a test of the program gives it; the program's
// wait and its notice come back when the test ends, however it ends.
#include "KVR/helpers/cLockWaitNotice.h"
#include "platform/core/jet/Database.h"

namespace kvrtest {

struct LockWaitScope {
    const int wait = jet::Database::lockWait();
    explicit LockWaitScope(int milliseconds = 800) { jet::Database::setLockWait(milliseconds); }
    ~LockWaitScope()
    {
        jet::Database::setLockWait(wait);
        cLockWaitNotice::Install();
    }
    LockWaitScope(const LockWaitScope&) = delete;
    LockWaitScope& operator=(const LockWaitScope&) = delete;
};

} // namespace kvrtest
