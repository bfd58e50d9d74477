#pragma once
// Whether the file system that holds a data file passes the engine's byte-range locks between
// machines. Two workstations on a file whose locks stay on each machine overwrite each other's
// work without a word, so the clerk is told when such a file opens.
#include <QString>

namespace jet {

class SharedFileLocks {
public:
    // A short Czech name of the mount that may keep its locks to this machine: any FUSE mount by
    // its kind ("sshfs", "smbnetfs", "gvfsd-fuse"), "CIFS s volbou nobrl", "NFS bez služby zámků";
    // empty when it passes them or nothing tells otherwise.
    static QString missingLocks(const QString& path);
    // The same against a text in the form of /proc/self/mountinfo.
    static QString missingLocks(const QString& path, const QString& mountInfo);
    // The warning the clerk reads for a file on such a mount.
    static QString warning(const QString& path, const QString& mount);
    // The mount table read (tests give one of their own; empty for the system's).
    static void setMountInfoFile(const QString& path);

private:
    static QString s_MountInfoFile;
};

} // namespace jet
