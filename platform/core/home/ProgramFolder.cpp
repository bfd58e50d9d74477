#include "platform/core/home/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <sys/stat.h>

namespace home {

QString programFolder()
{
    QString folder = qEnvironmentVariable("KVR_HOME");
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/.local/share/kaveron");
    folder = QDir::cleanPath(QDir(folder).absolutePath());
    // A new folder is the user's alone: it holds birth numbers and payments.
    if (!QFileInfo::exists(folder) && QDir().mkpath(QFileInfo(folder).absolutePath()))
        ::mkdir(QFile::encodeName(folder).constData(), 0700);
    return folder;
}

QString programFile(const QString& name)
{
    return programFolder() + QLatin1Char('/') + name;
}

} // namespace home
