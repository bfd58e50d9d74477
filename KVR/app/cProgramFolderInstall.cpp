#include "KVR/app/cProgramFolderInstall.h"

#include "KVR/app/modFileDialog.h"
#include "KVR/reports/ReportService.h"
#include "KVR/reports/SestavySchema.h"
#include "KVR/storage/DataFilesLog.h"
#include "platform/core/home/ProgramFolder.h"
#include "platform/core/home/ShippedFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kFileNotFound = 53;
constexpr int kFileError = 75;   // path/file access error
constexpr qint64 kChunk = 1 << 20;

void logProblem(int number, const QString& description, const QString& path)
{
    datafiles::LogError(QStringLiteral("KVR.cProgramFolderInstall.Install"), number,
                        QStringLiteral("%1 (%2)").arg(description, path));
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Moves a complete copy to its real name unless a file has appeared there meanwhile (another
// start running at the same time): the file there then stays and the copy is dropped.
bool renameNoReplace(const QString& from, const QString& to, QString* problem)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // The file that appeared stays; the copy goes.
    if (errno == EEXIST) {
        ::unlink(source.constData());
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        *problem = systemError();
        return false;
    }
    // A file system without the no-replace rename: a hard link is as atomic and never replaces.
    if (::link(source.constData(), target.constData()) != 0 && errno != EEXIST) {
        *problem = systemError();
        return false;
    }
    ::unlink(source.constData());
    return true;
}

// Copies `source` to a hidden temporary name beside `target`, flushed to the disk, then gives
// it the real name. A failure at any point leaves neither the temporary file nor the target.
bool copyComplete(const QString& source, const QString& target, QString* problem)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        *problem = in.errorString();
        return false;
    }
    const QFileInfo info(target);
    QTemporaryFile out(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    if (!out.open()) {
        *problem = out.errorString();
        return false;
    }
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(kChunk);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError) {
            *problem = in.errorString();
            return false;
        }
        if (out.write(chunk) != chunk.size()) {
            *problem = out.errorString();
            return false;
        }
    }
    // The copy is the user's own file, made as any new file of the folder would be.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (!out.flush() || ::fchmod(out.handle(), 0666 & ~mask) != 0 || ::fsync(out.handle()) != 0) {
        *problem = out.errorString().isEmpty() ? systemError() : out.errorString();
        return false;
    }
    if (!renameNoReplace(out.fileName(), target, problem))
        return false;
    out.setAutoRemove(false);
    return true;
}

} // namespace

const QStringList& cProgramFolderInstall::ShippedFiles()
{
    static const QStringList files = {QStringLiteral("vzor.mdb"), QStringLiteral("Konstrukce.txt"),
                                      QStringLiteral("Ukazka.mdb"), QStringLiteral("Revize.kvr")};
    return files;
}

const QStringList& cProgramFolderInstall::ShippedFolders()
{
    static const QStringList folders = {QStringLiteral("Ukazka-dokumenty"), QStringLiteral("SIPO")};
    return folders;
}

bool cProgramFolderInstall::CopyShippedFolder(const QString& name)
{
    const QDir source(home::shareFolder() + QLatin1Char('/') + name);
    if (!source.exists())
        return true;
    bool complete = true;
    for (QDirIterator it(source.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString file = name + QLatin1Char('/') + source.relativeFilePath(it.next());
        const QString folder = QFileInfo(home::programFile(file)).absolutePath();
        if (!QDir().mkpath(folder)) {
            logProblem(kFileError, QStringLiteral("Složku nelze vytvořit"), folder);
            complete = false;
        } else if (!CopyShippedFile(file)) {
            complete = false;
        }
    }
    return complete;
}

// A link planted in the place of a file the program makes is refused, as the log refuses one:
// nothing is made or read at wherever it points.
bool cProgramFolderInstall::RefuseLink(const QString& path)
{
    if (!QFileInfo(path).isSymLink())
        return false;
    logProblem(kFileError, QStringLiteral("Na místě souboru je symbolický odkaz, program jej nepoužije ani nepřepíše"), path);
    return true;
}

bool cProgramFolderInstall::CopyShippedFile(const QString& name)
{
    const QString target = home::programFile(name);
    if (RefuseLink(target))
        return false;
    if (QFileInfo::exists(target))
        return true;
    const QString source = home::shareFolder() + QLatin1Char('/') + name;
    if (!QFileInfo(source).isFile()) {
        logProblem(kFileNotFound, QStringLiteral("Dodaný soubor chybí"), source);
        return true;
    }
    QString problem;
    if (copyComplete(source, target, &problem))
        return true;
    logProblem(kFileError, QStringLiteral("Dodaný soubor nelze zkopírovat: %1").arg(problem), target);
    return false;
}

bool cProgramFolderInstall::Install()
{
    bool complete = true;
    for (const QString& name : ShippedFiles()) {
        if (!CopyShippedFile(name))
            complete = false;
    }
    for (const QString& name : ShippedFolders()) {
        if (!CopyShippedFolder(name))
            complete = false;
    }
    if (!modFileDialog::InstallSystemDatabase())
        complete = false;
    const QString reports = ReportService::SestavyPath();
    if (RefuseLink(reports)) {
        complete = false;
    } else if (!SestavySchema::Ensure(reports)) {
        logProblem(kFileError, QStringLiteral("Soubor sestav nelze vytvořit"), reports);
        complete = false;
    }
    return complete;
}
