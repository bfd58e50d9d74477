#include "platform/core/codepage/CzechCount.h"

namespace codepage {

QString CzechCount(qint64 count, const QString& one, const QString& few, const QString& many)
{
    const quint64 n = count < 0 ? 0 - quint64(count) : quint64(count);
    const QString& noun = n == 1 ? one : (n >= 2 && n <= 4) ? few : many;
    return QString::number(count) + u' ' + noun;
}

} // namespace codepage
