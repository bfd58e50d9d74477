/*
 * Chooses the Czech noun form for a count and joins it to the number.
 */
#include "platform/core/codepage/CzechCount.h"

namespace codepage {

// The result refers to one of the arguments, so it must not outlive them.
const QString& CzechForm(qint64 count, const QString& one, const QString& few, const QString& many)
{
    // Negating as unsigned keeps the smallest qint64 from overflowing; -3 becomes 3 and takes
    // `few`.
    const quint64 n = count < 0 ? 0 - quint64(count) : quint64(count);
    return n == 1 ? one : (n >= 2 && n <= 4) ? few : many;
}

QString CzechCount(qint64 count, const QString& one, const QString& few, const QString& many)
{
    return QString::number(count) + u' ' + CzechForm(count, one, few, many);
}

} // namespace codepage
