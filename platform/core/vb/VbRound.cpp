#include "platform/core/vb/VbRound.h"

#include "platform/core/vberror/VbError.h"

#include <cmath>

namespace vb {

namespace {

double scaleOf(int digits)
{
    if (digits < 0 || digits > 22)
        throw VbError(err::InvalidProcedureCall);
    return std::pow(10.0, digits);
}

// Scales in the type T: long double keeps the binary value's digits below the half (2.675 is
// 267.4999…), double arithmetic rounds them away (267.5) as the system's own helper does.
template<typename T, typename RoundWhole>
double roundScaled(double x, int digits, RoundWhole roundWhole)
{
    const double f = scaleOf(digits);
    if (!std::isfinite(x))
        return x;
    const T scaled = T(x) * T(f);
    if (!std::isfinite(scaled) || std::fabs(scaled) >= T(0x1p52))
        return x;   // no fraction left to round at this scale
    return double(roundWhole(scaled)) / f;
}

} // namespace

double RoundHalfEven(double x, int digits)
{
    return roundScaled<long double>(x, digits, [](long double s) {
        const long double w = std::floor(s);
        const long double frac = s - w;
        if (frac > 0.5L || (frac == 0.5L && std::fmod(w, 2.0L) != 0.0L))
            return w + 1.0L;
        return w;
    });
}

double RoundHalfAway(double x, int digits)
{
    return roundScaled<double>(x, digits, [](double s) {
        const double a = std::fabs(s);
        double w = std::floor(a);
        if (a - w >= 0.5)
            w += 1.0;
        return std::copysign(w, s);
    });
}

} // namespace vb
