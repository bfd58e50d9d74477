/*
 * Finds files shipped with the program, preferring the user's own copy in the program folder over
 * the shared one.
 */
#include "platform/core/home/ShippedFiles.h"
#include "platform/core/home/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace home {

QString binaryFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // applicationDirPath needs an application object; without one, the kernel's link to the
    // running binary is resolved instead.
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath();
}

QString shareFolder()
{
    const QString set = qEnvironmentVariable("KVR_SHARE");
    const QString folder = set.isEmpty() ? binaryFolder() + QStringLiteral("/../share/kaveron") : set;
    return QDir::cleanPath(QDir(folder).absolutePath());
}

QString shippedFile(const QString& name)
{
    // isFile lets a folder of the same name not count as an own copy.
    const QString own = programFile(name);
    if (QFileInfo(own).isFile())
        return own;
    return shareFolder() + QLatin1Char('/') + name;
}

} // namespace home
