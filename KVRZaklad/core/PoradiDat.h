#pragma once
// Two dates of one record that have an order (mounted and removed, issued and due, valid from
// and to): the later one, where both are given, is not before the earlier one. Every check of
// such a pair asks here.
#include <QDate>

namespace PoradiDat {

// True when Pozdejsi is not before Drivejsi, or when either is not given (an invalid date).
inline bool VPoradi(const QDate& Drivejsi, const QDate& Pozdejsi)
{
    return !Drivejsi.isValid() || !Pozdejsi.isValid() || Pozdejsi >= Drivejsi;
}

} // namespace PoradiDat
