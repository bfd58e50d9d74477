/*
 * Opens and reads files while refusing whatever is not a regular file, with a Czech sentence
 * telling the reason. Kind and Refusal judge a path by stat alone, whereas Open judges the
 * descriptor it has just opened and hands that same descriptor to the QFile. ReadAll goes through
 * Open and adds the size limit, checked before and after reading. On failure Open and ReadAll fill
 * the refusal text, which they leave untouched on success.
 */
#include "platform/core/outside/OutsideFile.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace outside {

namespace {

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

QString kindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return QStringLiteral("složka");
    if (S_ISFIFO(mode))
        return QStringLiteral("roura (FIFO)");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("zařízení");
    if (S_ISSOCK(mode))
        return QStringLiteral("soket");
    return QStringLiteral("jiný druh položky souborového systému");
}

QString notAFile(const QString& path, const QString& kind)
{
    // Both texts go in through one arg call, so a path that itself contains "%2" is shown as it
    // is.
    return QStringLiteral("Soubor %1 není soubor, ale %2.").arg(shown(path), kind);
}

QString cannotOpen(const QString& path, int error)
{
    if (error == ENOENT)
        return QStringLiteral("Soubor %1 nebyl nalezen.").arg(shown(path));
    if (error == EACCES || error == EPERM)
        return QStringLiteral("Soubor %1 nelze otevřít: chybí k němu právo přístupu.").arg(shown(path));
    return QStringLiteral("Soubor %1 nelze otevřít: %2.").arg(shown(path), QString::fromLocal8Bit(std::strerror(error)));
}

// Without O_CREAT a missing file is not made but ends in ENOENT, even when opened for writing.
// O_NOCTTY keeps a terminal named by the path from becoming the controlling one.
int openFlags(QIODevice::OpenMode mode)
{
    const bool read = mode.testFlag(QIODevice::ReadOnly);
    const bool write = mode.testFlag(QIODevice::WriteOnly);
    return (read && write ? O_RDWR : write ? O_WRONLY : O_RDONLY) | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
}

} // namespace

QString OutsideFile::Kind(const QString& path)
{
    struct stat st {};
    // stat follows symbolic links, so a link to a device is told as a device. Any failure of stat
    // gives "", so an empty answer does not prove that the file is there.
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return kindOf(st.st_mode);
}

QString OutsideFile::Refusal(const QString& path)
{
    const QString kind = Kind(path);
    return kind.isEmpty() ? QString() : notAFile(path, kind);
}

bool OutsideFile::Open(QFile& file, QIODevice::OpenMode mode, QString* refusal)
{
    const QString path = file.fileName();
    // Opened first without waiting, so that a FIFO never blocks, and judged by what was opened.
    const int fd = ::open(QFile::encodeName(path).constData(), openFlags(mode));
    if (fd < 0) {
        // Saved at once, because the stat inside Kind may overwrite errno.
        const int error = errno;
        // Some kinds fail already in open: a folder opened for writing gives EISDIR, and a FIFO
        // opened for writing without a reader gives ENXIO. Asking for the kind tells these as what
        // they are instead of as a system error.
        const QString kind = error == EISDIR ? QStringLiteral("složka") : Kind(path);
        *refusal = kind.isEmpty() ? cannotOpen(path, error) : notAFile(path, kind);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const QString kind = kindOf(st.st_mode);
        ::close(fd);
        *refusal = notAFile(path, kind.isEmpty() ? QStringLiteral("neznámá položka") : kind);
        return false;
    }
    // Read through what was judged: a name opened again could meanwhile be a FIFO.
    const int flags = ::fcntl(fd, F_GETFL);
    // O_NONBLOCK was needed for the opening alone and is cleared with the other flags kept. Once
    // file.open succeeds, the QFile owns the descriptor and closes it.
    if (flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1
        || !file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        const QString reason = file.errorString();
        ::close(fd);
        *refusal = QStringLiteral("Soubor %1 nelze otevřít: %2.").arg(shown(path), reason);
        return false;
    }
    return true;
}

QString OutsideFile::TooLarge(const QString& path, qint64 size, qint64 largest)
{
    // The limit, not the size, chooses the unit, so both numbers in the sentence share it.
    // Megabytes round up: one byte over 64 MB is 67108865, and (67108865 + 1048575) / 1048576
    // gives 65, where rounding down would say 64 MB against a limit of 64 MB.
    constexpr qint64 megabyte = 1 << 20;
    const auto text = [largest](qint64 bytes) {
        return largest < megabyte ? QStringLiteral("%1 bajtů").arg(bytes)
                                  : QStringLiteral("%1 MB").arg((bytes + megabyte - 1) / megabyte);
    };
    return QStringLiteral("Soubor %1 má %2, program čte soubory nejvýše do %3.").arg(shown(path), text(size), text(largest));
}

std::optional<QByteArray> OutsideFile::ReadAll(const QString& path, QString* refusal, qint64 largest)
{
    QFile file(path);
    if (!Open(file, QIODevice::ReadOnly, refusal))
        return std::nullopt;
    // A file already known to be too large is refused before any memory is taken for its content.
    if (file.size() > largest) {
        *refusal = TooLarge(path, file.size(), largest);
        return std::nullopt;
    }
    // Bounded even when the file grows while it is read.
    QByteArray bytes = file.read(largest + 1);
    // One byte beyond the limit was asked for: with a limit of 10, getting 11 bytes proves that
    // the file grew after the size check, while 10 are still accepted.
    if (file.error() != QFileDevice::NoError || bytes.size() > largest) {
        *refusal = QStringLiteral("Soubor %1 nelze přečíst: %2.").arg(shown(path), file.error() != QFileDevice::NoError
                                                                              ? file.errorString()
                                                                              : QStringLiteral("během čtení se zvětšil"));
        return std::nullopt;
    }
    return bytes;
}

} // namespace outside
