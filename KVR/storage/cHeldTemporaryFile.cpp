#include "KVR/storage/cHeldTemporaryFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QUuid>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace datafiles {

namespace {

constexpr int kTries = 8;

enum class Lock { Taken, Held, Unknown };

// The first byte of the file, which SQLite never locks, locked for this open file: for writing
// by the holder, for reading by a remover (which then keeps the holder from starting).
Lock lockFirstByte(int fd, bool holder)
{
    struct flock lock {};
    lock.l_type = holder ? F_WRLCK : F_RDLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 1;
    while (::fcntl(fd, holder ? F_OFD_SETLKW : F_OFD_SETLK, &lock) != 0) {
        if (errno == EINTR)
            continue;
        return errno == EAGAIN || errno == EACCES ? Lock::Held : Lock::Unknown;
    }
    return Lock::Taken;
}

// Whether `path` still names the file open as `fd` (a remover may have taken the name away).
bool stillNamed(const QString& path, int fd)
{
    struct stat open {}, named {};
    return ::fstat(fd, &open) == 0 && ::stat(QFile::encodeName(path).constData(), &named) == 0
        && open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

void removeTemporary(const QString& path)
{
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
}

QString newName(const QString& beside, const QString& tag)
{
    const QFileInfo info(beside);
    return info.absolutePath() + QStringLiteral("/~") + info.fileName() + u'.' + tag + u'.' + cHeldTemporaryFile::HostTag()
        + u'-' + QString::number(QCoreApplication::applicationPid()) + u'.'
        + QUuid::createUuid().toString(QUuid::Id128).left(8);
}

} // namespace

QString cHeldTemporaryFile::HostTag()
{
    static const QString tag = QString::fromLatin1(
        QCryptographicHash::hash(QSysInfo::machineHostName().toUtf8(), QCryptographicHash::Sha1).toHex().left(8));
    return tag;
}

cHeldTemporaryFile::cHeldTemporaryFile(const QString& beside, const QString& tag)
{
    for (int i = 0; i < kTries && m_Fd < 0; ++i) {
        const QString name = newName(beside, tag);
        const int fd = ::open(QFile::encodeName(name).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return;
        }
        // Without locks (some network file systems) the file is used unheld: a remover then
        // takes it for as old as it is.
        if (lockFirstByte(fd, true) != Lock::Held && stillNamed(name, fd)) {
            m_FileName = name;
            m_Fd = fd;
        } else {
            ::close(fd);
        }
    }
}

cHeldTemporaryFile::~cHeldTemporaryFile()
{
    if (m_Fd < 0)
        return;
    if (stillNamed(m_FileName, m_Fd))
        removeTemporary(m_FileName);
    ::close(m_Fd);
}

bool cHeldTemporaryFile::RemoveUnheld(const QString& path, bool whenFree, bool whenUnknown)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const Lock lock = lockFirstByte(fd, false);
    // Removed while the lock is this process's, so that no one takes the file up meanwhile.
    const bool remove = (lock == Lock::Taken && whenFree) || (lock == Lock::Unknown && whenUnknown);
    if (remove)
        removeTemporary(path);
    ::close(fd);
    return remove;
}

} // namespace datafiles
