#pragma once
// What a payment received can be, whichever file brings it: its date lies in the years the
// program keeps, its amount is less than a milliard crowns either way (a SIPO line carries at
// most 999 999 999 Kč, and no payment of a housing office comes near it).
#include "platform/core/currency/Currency.h"
#include "platform/core/vb/VbDate.h"

#include <QDate>

#include <algorithm>
#include <cmath>

namespace PlatbaMeze {

// No payment of the office is older.
constexpr int PrvniRok = 1990;
constexpr vb::Currency NejvyssiCastka = vb::Currency::fromRaw(999'999'999'9999LL);

// A year ahead is allowed: a payment booked early for the coming year.
inline int PosledniRok()
{
    return vb::Date().year() + 1;
}

inline bool Rok(int rok)
{
    return rok >= PrvniRok && rok <= PosledniRok();
}

inline bool Datum(const QDate& datum)
{
    return datum.isValid() && Rok(datum.year());
}

inline bool Castka(vb::Currency castka)
{
    return castka >= -NejvyssiCastka && castka <= NejvyssiCastka;
}

// A payment is in whole hellers; an amount of another program kept as a double may hold more
// decimals, which the engine's four would round away unseen.
inline bool CeleHalere(double castka)
{
    const double halere = castka * 100;
    return std::abs(halere - std::round(halere)) < 1e-6 * std::max(1.0, std::abs(halere));
}

} // namespace PlatbaMeze
