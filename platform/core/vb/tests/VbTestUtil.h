#pragma once
// Helpers shared by the VB runtime tests.
#include "vb/VbError.h"

#include <QDateTime>
#include <functional>

namespace vbtest {

// The VB error number that f raises, 0 when it returns.
inline int errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const vb::VbError& e) {
        return e.number();
    }
    return 0;
}

inline QDateTime dt(int y, int m, int d, int h = 0, int n = 0, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, n, s));
}

} // namespace vbtest
