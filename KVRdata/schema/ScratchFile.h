#pragma once
// A new file built beside its target under a free name and put in place only when complete, so
// that a failure leaves neither a half-made file nor a changed target. Removed (with its
// journals) unless published.
#include "platform/core/jet/JetTypes.h"

#include <QString>

namespace jet {
class Database;
}

namespace kvrdata {

class ScratchFile {
public:
    explicit ScratchFile(const QString& target);
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    // Takes a free name in the target's folder; false (with 3044 or 3043) when it cannot.
    bool create(jet::Error* error);
    QString fileName() const { return m_FileName; }
    QString target() const { return m_Target; }

    // Writes the finished file to the disk and gives it the target's name: replacing a file
    // there, or failing with 3204 when `replace` is false and the name is taken.
    bool publish(bool replace, jet::Error* error);

    // The scratch file is thrown away when anything fails, so it is built without syncing to
    // disk and with its journal in memory (statements still roll back).
    static bool unsynced(jet::Database& engine);

private:
    QString m_Target;
    QString m_FileName;
    bool m_Published = false;
};

} // namespace kvrdata
