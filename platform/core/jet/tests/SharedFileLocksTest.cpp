// Which mounts keep the engine's locks to one machine, read from the mount table.
#include "platform/core/jet/SharedFileLocks.h"

#include <gtest/gtest.h>

namespace {

// Rows follow the layout of Linux's mountinfo: the mount point is the fifth field, and the file
// system type, source and options come after the lone dash. A space inside a mount point is
// written as octal 040, so the moje data row tests that the name is decoded before it is compared.
const char* const kMounts =
    "22 1 254:0 / / rw,relatime shared:1 - ext4 /dev/vda rw\n"
    "30 22 0:26 / /srv/smb rw,relatime shared:9 - cifs //server/spravy rw,vers=3.1.1,cache=strict\n"
    "31 22 0:27 / /srv/smb-nobrl rw,relatime shared:10 - cifs //server/spravy rw,vers=3.1.1,nobrl\n"
    "32 22 0:28 / /srv/nfs rw,relatime shared:11 - nfs4 server:/spravy rw,vers=4.2,local_lock=none\n"
    "33 22 0:29 / /srv/nfs3 rw,relatime shared:12 - nfs server:/spravy rw,vers=3,nolock,local_lock=all\n"
    "34 22 0:30 / /home/pokladni/kancelar rw,nosuid shared:13 - fuse.sshfs pokladni@server:/spravy rw,user_id=1000\n"
    "35 22 0:31 / /home/pokladni/moje\\040data rw,nosuid shared:14 - fuse.sshfs server:/x rw\n"
    "36 30 0:32 / /srv/smb/mistni rw shared:15 - ext4 /dev/vdb rw\n"
    "37 22 0:33 / /media/usb rw,nosuid shared:16 - fuseblk /dev/sdb1 rw\n"
    "38 22 0:34 / /home/pokladni/smb rw,nosuid shared:17 - fuse.smbnetfs smbnetfs rw,user_id=1000\n"
    "39 22 0:35 / /run/user/1000/gvfs rw,nosuid shared:18 - fuse.gvfsd-fuse gvfsd-fuse rw,user_id=1000\n"
    "40 22 0:36 / /mnt/sit rw,nosuid shared:19 - fuse mojesit rw,user_id=1000\n"
    "41 22 0:37 / /mnt/rclone rw,nosuid shared:20 - fuse.rclone server: rw\n"
    "42 22 0:38 / /mnt/fuseblkx rw shared:21 - fuseblkx zdroj rw\n";

// The deepest mount point that covers the path in whole folder names decides.
// /srv/smb-nobrl/Agenda.mdb begins with the letters of /srv/smb but belongs to the nobrl row, and
// /srv/smb-nobrlx falls back to the ext4 root. /srv/smb/mistni is ext4 inside a CIFS mount and is
// judged by its own row.
TEST(SharedFileLocks, MountsThatKeepLocksToThisMachineAreNamed)
{
    struct Case {
        const char* path;
        // The name expected back; empty means that the mount gives no cause for a warning.
        const char* mount;
    } cases[] = {
        {"/home/pokladni/Agenda.mdb", ""},
        {"/srv/smb/Agenda.mdb", ""},
        {"/srv/smb-nobrl/Agenda.mdb", "CIFS s volbou nobrl"},
        {"/srv/smb-nobrlx/Agenda.mdb", ""},
        {"/srv/nfs/Agenda.mdb", ""},
        {"/srv/nfs3/Agenda.mdb", "NFS bez služby zámků"},
        {"/home/pokladni/kancelar/2026/Agenda.mdb", "sshfs"},
        {"/home/pokladni/moje data/Agenda.mdb", "sshfs"},
        {"/srv/smb/mistni/Agenda.mdb", ""},
        {"/media/usb/Agenda.mdb", ""},
        // Any FUSE mount, named by its kind or its source.
        {"/home/pokladni/smb/server/spravy/Agenda.mdb", "smbnetfs"},
        {"/run/user/1000/gvfs/smb-share:server=server,share=spravy/Agenda.mdb", "gvfsd-fuse"},
        {"/mnt/sit/Agenda.mdb", "FUSE mojesit"},
        {"/mnt/rclone/Agenda.mdb", "rclone"},
        {"/mnt/fuseblkx/Agenda.mdb", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(jet::SharedFileLocks::missingLocks(QString::fromUtf8(c.path), QString::fromUtf8(kMounts)),
                  QString::fromUtf8(c.mount))
            << c.path;
}

// Without a usable row the answer is empty, not an error.
TEST(SharedFileLocks, AMountTableThatSaysNothingWarnsOfNothing)
{
    // The same path is named with the table above, so the empty result here comes from the empty
    // table alone.
    EXPECT_EQ(jet::SharedFileLocks::missingLocks(QStringLiteral("/srv/smb-nobrl/Agenda.mdb"), QString()), QString());
    // Neither row has the fields of a mount, so both must be passed over.
    EXPECT_EQ(jet::SharedFileLocks::missingLocks(QStringLiteral("/srv/a.mdb"), QStringLiteral("garbage\n1 2 3\n")),
              QString());
    // The tests' own files lie on a local disk.
    EXPECT_EQ(jet::SharedFileLocks::missingLocks(QStringLiteral("/tmp/Agenda.mdb")), QString());
}

} // namespace
