#include "KVRZaklad/passports/modPasportDomu.h"

#include "platform/core/vb/VbFormat.h"

namespace modPasportDomu {

QString PSC(const QString& Text)
{
    QString bare = Text;
    bare.remove(u' ');
    // An emptied post code stays empty rather than six blanks.
    if (bare.isEmpty())
        return QString();
    return vb::Format(bare, QStringLiteral("@@@\\ @@")).left(6);
}

QString CisloDomu(const QString& Text)
{
    return (QStringLiteral("000") + Text).right(3);
}

} // namespace modPasportDomu
