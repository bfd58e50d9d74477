/*
 * Maps the ownership codes 1 to 4 to fixed Czech texts; zero, negative and larger codes give an
 * empty string.
 */
#include "KVRZaklad/passports/modDeklarace.h"

namespace modDeklarace {

QString DruhVlastnictviText(qint32 Kod)
{
    switch (Kod) {
    case 1: return QStringLiteral("vlastník");
    case 2: return QStringLiteral("spoluvlastník");
    case 3: return QStringLiteral("nájemce");
    case 4: return QStringLiteral("ostatní");
    default: return QString();
    }
}

} // namespace modDeklarace
