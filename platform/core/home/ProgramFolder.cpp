#include "platform/core/home/ProgramFolder.h"

#include <QDir>
#include <QStandardPaths>

namespace home {

QString programFolder()
{
    QString folder = qEnvironmentVariable("KVR_HOME");
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/.local/share/kaveron");
    folder = QDir::cleanPath(QDir(folder).absolutePath());
    QDir().mkpath(folder);
    return folder;
}

QString programFile(const QString& name)
{
    return programFolder() + QLatin1Char('/') + name;
}

} // namespace home
