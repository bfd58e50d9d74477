#pragma once
// A new temporary file beside another, "~<name>.<tag>.<computer>-<process>.<random>", locked while
// this object lives. The system lets the lock go when the process ends, however it ends, so a
// file of this naming that no one holds is left over from work that will not come back for it,
// whatever process now carries the number in its name. At the end the file goes with its
// journals, unless it has been renamed meanwhile.
#include <QString>

namespace datafiles {

class cHeldTemporaryFile {
public:
    cHeldTemporaryFile(const QString& beside, const QString& tag);
    ~cHeldTemporaryFile();
    cHeldTemporaryFile(const cHeldTemporaryFile&) = delete;
    cHeldTemporaryFile& operator=(const cHeldTemporaryFile&) = delete;

    // False when the file could not be made.
    bool IsOpen() const { return m_Fd >= 0; }
    // The empty file, ready to be written by name.
    QString FileName() const { return m_FileName; }

    // This computer's part of the names.
    static QString HostTag();
    // Removes the temporary `path` and its journals when no one holds it: always when
    // `whenFree`; on a file system without locks only when `whenUnknown`. True when removed.
    static bool RemoveUnheld(const QString& path, bool whenFree, bool whenUnknown);

private:
    QString m_FileName;
    int m_Fd = -1;
};

} // namespace datafiles
