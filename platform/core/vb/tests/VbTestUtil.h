#pragma once
// Helpers shared by the VB runtime tests.
#include "platform/core/vberror/VbError.h"

#include <QDateTime>

namespace vbtest {

inline QDateTime dt(int y, int m, int d, int h = 0, int n = 0, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, n, s));
}

} // namespace vbtest
