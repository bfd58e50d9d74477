/*
 * Puts a finished file in the place of another without leaving a half-written one under the final
 * name. MoveOver tries a plain rename and turns to copyOver only across file systems; copyOver
 * writes a temporary file beside the target, gives it mode and group through KeepModeAndGroup, and
 * renames it last. ShareWithFolder stands apart and opens a new file to the group of its folder.
 */
#include "KVR/storage/cSharedDataFile.h"

#include "KVR/storage/cHeldTemporaryFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace datafiles {

namespace {

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

// The reason is read from errno, so this belongs directly after the failed system call. It returns
// false so that callers can return its result.
bool failed(QString* Problem, const QString& text)
{
    if (Problem)
        *Problem = text + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

// Copies From into a new file beside To and renames it over To; the copy is on disk before it
// takes the name.
bool copyOver(const QString& From, const QString& To, QString* Problem)
{
    // Beside To means on the same file system, which the final rename needs.
    const cHeldTemporaryFile held(To, QStringLiteral("move"));
    if (!held.IsOpen())
        return failed(Problem, QStringLiteral("Dočasný soubor vedle %1 nelze vytvořit").arg(To));
    QFile in(From);
    QFile out(held.FileName());
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (Problem)
            *Problem = QStringLiteral("Soubor %1 nelze zkopírovat: %2").arg(From, in.isOpen() ? out.errorString() : in.errorString());
        return false;
    }
    // Reads 1 MiB at a time. An empty chunk means the end or a read error alike, which is why
    // in.error() is asked after the loop.
    for (QByteArray chunk; !(chunk = in.read(1 << 20)).isEmpty();)
        if (out.write(chunk) != chunk.size()) {
            if (Problem)
                *Problem = QStringLiteral("Soubor %1 nelze zapsat: %2").arg(To, out.errorString());
            return false;
        }
    // flush hands Qt's buffer to the system and must come before fsync, which can only force out
    // what the system already has.
    if (in.error() != QFileDevice::NoError || !out.flush() || ::fsync(out.handle()) != 0) {
        if (Problem)
            *Problem = QStringLiteral("Soubor %1 nelze zapsat: %2").arg(To, in.error() != QFileDevice::NoError ? in.errorString() : out.errorString());
        return false;
    }
    out.close();
    // Set before the rename, so that the file never appears under To with the temporary file's
    // rights. When To does not exist yet, From is the model.
    if (!cSharedDataFile::KeepModeAndGroup(QFileInfo::exists(To) ? To : From, held.FileName(), Problem))
        return false;
    if (std::rename(native(held.FileName()).constData(), native(To).constData()) != 0)
        return failed(Problem, QStringLiteral("Soubor %1 nelze nahradit").arg(To));
    // Removed only after the rename succeeded; any failure above leaves From where it was.
    QFile::remove(From);
    return true;
}

} // namespace

bool cSharedDataFile::KeepModeAndGroup(const QString& Replaced, const QString& New, QString* Problem)
{
    struct stat was {};
    if (::stat(native(Replaced).constData(), &was) != 0 || !S_ISREG(was.st_mode))
        return true;
    // The mask drops execute and set-id bits: a file of mode 0775 gives 0664.
    if (::chmod(native(New).constData(), was.st_mode & 0666) != 0)
        return failed(Problem, QStringLiteral("Souboru %1 nelze nastavit práva souboru %2").arg(New, Replaced));
    struct stat now {};
    // The group is changed only when it differs, so a file already in the right group needs no
    // right to chown. The owner given as -1 stays as it is.
    if (::stat(native(New).constData(), &now) == 0 && now.st_gid != was.st_gid
        && ::chown(native(New).constData(), uid_t(-1), was.st_gid) != 0)
        return failed(Problem, QStringLiteral("Souboru %1 nelze nastavit skupinu souboru %2").arg(New, Replaced));
    return true;
}

// Best effort: nothing is reported, and a file whose group cannot be changed keeps its mode.
// Otherwise the group bits are added to the present ones, so 0600 becomes 0660.
void cSharedDataFile::ShareWithFolder(const QString& File)
{
    struct stat folder {};
    if (::stat(native(QFileInfo(File).absolutePath()).constData(), &folder) != 0 || !(folder.st_mode & S_IWGRP))
        return;
    struct stat file {};
    if (::stat(native(File).constData(), &file) != 0 || !S_ISREG(file.st_mode))
        return;
    // Opened to the folder's group only: never to a group the file merely happened to have.
    if (file.st_gid == folder.st_gid || ::chown(native(File).constData(), uid_t(-1), folder.st_gid) == 0)
        ::chmod(native(File).constData(), (file.st_mode & 0666) | S_IRGRP | S_IWGRP);
}

bool cSharedDataFile::MoveOver(const QString& From, const QString& To, QString* Problem)
{
    if (std::rename(native(From).constData(), native(To).constData()) == 0)
        return true;
    // Only a move between file systems is worth a copy; for other errors, such as a missing right,
    // the rename's own reason is reported.
    if (errno != EXDEV)
        return failed(Problem, QStringLiteral("Soubor %1 nelze přesunout na %2").arg(From, To));
    return copyOver(From, To, Problem);
}

} // namespace datafiles
