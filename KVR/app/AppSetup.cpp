#include "KVR/app/AppSetup.h"

#include "KVR/helpers/AppVersion.h"
#include "KVR/storage/DataFilesLog.h"
#include "KVR/windowparts/HouseIcon.h"
#include "platform/core/home/ProgramFolder.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/widgets/fit/WindowFit.h"
#include "platform/widgets/prompt/QtPrompt.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <sys/stat.h>

namespace AppSetup {

bool LoadQtTranslation()
{
    // Qt's own dialogs (files, colours, printing) speak Czech as the program does.
    auto* translator = new QTranslator(qApp);
    if (translator->load(QLocale(QLocale::Czech, QLocale::CzechRepublic), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

QString OpenFolderNotice(const QString& folder)
{
    const QFileInfo info(folder);
    const QFile::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    if (!info.isDir() || !(info.permissions() & others))
        return QString();
    struct stat status {};
    const QString mode = ::stat(QFile::encodeName(folder).constData(), &status) == 0
        ? QString::number(status.st_mode & 0777, 8)
        : QString();
    return QStringLiteral("Složka programu %1 je přístupná i jiným uživatelům tohoto počítače (práva %2). Program "
                          "ji ponechává, jak je, soubory v ní však vytváří jen pro svého uživatele. Chcete-li ji "
                          "uzavřít, zadejte: chmod 700 \"%1\"")
        .arg(folder, mode);
}

void KeepDataPrivate()
{
    ::umask(077);
    if (const QString notice = OpenFolderNotice(home::programFolder()); !notice.isEmpty())
        datafiles::WriteLog(notice);
}

void SetUp()
{
    QApplication::setApplicationName(AppVersion::Title());
    QApplication::setWindowIcon(HouseIcon::Icon());
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    LoadQtTranslation();
    KeepDataPrivate();
    prompt::setService(std::make_shared<prompt::QtPrompt>());
    // Layouts in twips were made for narrower fonts: grids and windows are fitted as they show.
    fit::WindowFit::Install();
}

} // namespace AppSetup
