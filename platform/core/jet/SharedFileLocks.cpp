#include "platform/core/jet/SharedFileLocks.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace jet {

namespace {

struct Mount {
    QString point;
    QString type;
    QString source;
    QStringList options; // the mount's own and the file system's
};

// mountinfo writes a space, tab, newline and backslash of a path as \ooo.
QString unescaped(const QString& field)
{
    QString out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == QLatin1Char('\\') && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out += QChar(code);
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

// "36 35 98:0 /mnt1 /mnt2 rw,noatime master:1 - ext3 /dev/root rw,errors=continue"
bool parse(const QString& line, Mount& mount)
{
    const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const qsizetype dash = fields.indexOf(QStringLiteral("-"));
    if (fields.size() < 6 || dash < 6 || dash + 3 > fields.size())
        return false;
    mount.point = unescaped(fields[4]);
    mount.type = fields[dash + 1];
    mount.source = unescaped(fields[dash + 2]);
    mount.options = fields[5].split(QLatin1Char(','));
    if (dash + 3 < fields.size())
        mount.options += fields[dash + 3].split(QLatin1Char(','));
    return true;
}

bool contains(const QString& path, const QString& point)
{
    return point == QLatin1String("/") || path == point || path.startsWith(point + QLatin1Char('/'));
}

// The mount that holds the path: the last one listed of the longest point.
bool holding(const QString& path, const QString& mountInfo, Mount& found)
{
    bool any = false;
    for (const QString& line : mountInfo.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        Mount mount;
        if (parse(line, mount) && contains(path, mount.point) && (!any || mount.point.size() >= found.point.size())) {
            found = mount;
            any = true;
        }
    }
    return any;
}

// A FUSE file system runs in a program of this machine: whatever store it reaches (sshfs, smbnetfs,
// gvfs, rclone, ...), nothing says that it passes the locks on. fuseblk is a local disk's.
bool isFuse(const QString& type)
{
    return type == QLatin1String("fuse") || type.startsWith(QLatin1String("fuse."));
}

// The FUSE mount named by its kind ("fuse.smbnetfs" as "smbnetfs"), or by its source when it names none.
QString fuseName(const Mount& mount)
{
    if (mount.type.size() > 5)
        return mount.type.mid(5);
    return mount.source.isEmpty() ? QStringLiteral("FUSE") : QStringLiteral("FUSE %1").arg(mount.source);
}

QString describe(const Mount& mount)
{
    const QString type = mount.type;
    if ((type == QLatin1String("cifs") || type == QLatin1String("smb3")) && mount.options.contains(QStringLiteral("nobrl")))
        return QStringLiteral("CIFS s volbou nobrl");
    if (type.startsWith(QLatin1String("nfs"))
        && (mount.options.contains(QStringLiteral("nolock")) || mount.options.contains(QStringLiteral("local_lock=posix"))
            || mount.options.contains(QStringLiteral("local_lock=all"))))
        return QStringLiteral("NFS bez služby zámků");
    if (isFuse(type))
        return fuseName(mount);
    return QString();
}

} // namespace

QString SharedFileLocks::s_MountInfoFile;

void SharedFileLocks::setMountInfoFile(const QString& path)
{
    s_MountInfoFile = path;
}

QString SharedFileLocks::missingLocks(const QString& path)
{
    QFile file(s_MountInfoFile.isEmpty() ? QStringLiteral("/proc/self/mountinfo") : s_MountInfoFile);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return missingLocks(path, QString::fromUtf8(file.readAll()));
}

QString SharedFileLocks::missingLocks(const QString& path, const QString& mountInfo)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    Mount mount;
    if (!holding(canonical.isEmpty() ? info.absoluteFilePath() : canonical, mountInfo, mount))
        return QString();
    return describe(mount);
}

QString SharedFileLocks::warning(const QString& path, const QString& mount)
{
    return QStringLiteral("Datový soubor %1 leží na disku (%2), který nepředává zámky souborů mezi počítači. "
                          "Pracuje-li s ním zároveň jiná pracovní stanice, mohou se změny navzájem přepsat. "
                          "Pro práci více stanic uložte datový soubor na sdílený disk SMB/CIFS se zamykáním "
                          "nebo na NFS se službou zámků.")
        .arg(path, mount);
}

} // namespace jet
