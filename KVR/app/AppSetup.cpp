#include "KVR/app/AppSetup.h"

#include "KVR/helpers/AppVersion.h"
#include "KVR/helpers/modAPI.h"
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

namespace {

const QString OpenFolderToldValue = QStringLiteral("OpenFolderTold");

// The folder's rights in octal ("755"), empty when it cannot be read.
QString FolderMode(const QString& folder)
{
    struct stat status {};
    return ::stat(QFile::encodeName(folder).constData(), &status) == 0 ? QString::number(status.st_mode & 0777, 8)
                                                                        : QString();
}

// What the settings keep of the folder told of: its rights and name.
QString OpenFolderTold(const QString& folder)
{
    return FolderMode(folder) + QLatin1Char(' ') + folder;
}

// The notice of a folder open to others, the command that closes it after `beforeCommand`.
QString Notice(const QString& folder, const QString& beforeCommand)
{
    const QFileInfo info(folder);
    const QFile::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    if (!info.isDir() || !(info.permissions() & others))
        return QString();
    return QStringLiteral("Složka programu %1 je přístupná i jiným uživatelům tohoto počítače (práva %2). Program "
                          "ji ponechává, jak je, soubory v ní však vytváří jen pro svého uživatele. Chcete-li ji "
                          "uzavřít, zadejte v terminálu:%3chmod 700 \"%1\"")
        .arg(folder, FolderMode(folder), beforeCommand);
}

} // namespace

QString OpenFolderNotice(const QString& folder)
{
    return Notice(folder, QStringLiteral(" "));
}

void KeepDataPrivate()
{
    ::umask(077);
    const QString folder = home::programFolder();
    const QString notice = OpenFolderNotice(folder);
    if (notice.isEmpty())
        return;
    datafiles::WriteLog(notice);
    // The clerk never reads the log: the box comes once for the folder with these rights.
    const QString told = OpenFolderTold(folder);
    if (modAPI::GetRegSetting(modAPI::ConfigKey, OpenFolderToldValue, QString()).toString() == told)
        return;
    modAPI::SaveRegValue(modAPI::ConfigKey, OpenFolderToldValue, told, modAPI::REG_SZ);
    // The command on a line of its own, to be copied whole (Ctrl+C copies the box's text).
    prompt::msgBox(Notice(folder, QStringLiteral("\n\n"))
                       + QStringLiteral("\n\nToto upozornění se příště neukáže; zůstává v záznamu KVR.LOG."),
                   prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Složka programu"));
}

void SetUp()
{
    QApplication::setApplicationName(AppVersion::Title());
    QApplication::setWindowIcon(HouseIcon::Icon());
    // Ties the windows to the menu's entry (its icon and name) on a Wayland desktop.
    QGuiApplication::setDesktopFileName(QStringLiteral("cz.kaveron.Kaveron"));
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    LoadQtTranslation();
    prompt::setService(std::make_shared<prompt::QtPrompt>());
    KeepDataPrivate();
    // Layouts in twips were made for narrower fonts: grids and windows are fitted as they show.
    fit::WindowFit::Install();
}

} // namespace AppSetup
