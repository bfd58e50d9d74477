#include "KVR/helpers/AppVersion.h"

#ifndef KVR_VERSION_MAJOR
#define KVR_VERSION_MAJOR 0
#endif
#ifndef KVR_VERSION_MINOR
#define KVR_VERSION_MINOR 0
#endif
#ifndef KVR_VERSION_REVISION
#define KVR_VERSION_REVISION 0
#endif

namespace AppVersion {

int Major() { return KVR_VERSION_MAJOR; }
int Minor() { return KVR_VERSION_MINOR; }
int Revision() { return KVR_VERSION_REVISION; }

QString VersionText()
{
    return QStringLiteral("Verze %1.%2").arg(Major()).arg(Minor());
}

QString FullVersionText()
{
    return QStringLiteral("Verze %1.%2.%3").arg(Major()).arg(Minor()).arg(Revision());
}

QString Title()
{
    return QStringLiteral("Kaveron");
}

} // namespace AppVersion
