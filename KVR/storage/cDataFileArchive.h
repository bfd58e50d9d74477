#pragma once
// Backups of data files: a consistent snapshot zipped into an archive that replaces the old
// one only when complete; restore of the archived data file by its bare name into a folder;
// repair and compaction in place. Each step leaves the files as they were when it fails; the
// temporary files of a step that was killed are removed by the next one.
#include "KVR/storage/cDataFileRescue.h"

#include <QDate>
#include <QString>
#include <functional>

namespace datafiles {

class cDataFileArchive {
public:
    // "<base name>_yymmdd.zip" (base name: the file name before its first dot).
    static QString ArchiveName(const QString& dataFile, const QDate& date);
    // True when the file opens as a data file of this system: it has its settings table.
    static bool IsDataFile(const QString& path);
    // True when the engine's integrity check finds the file whole.
    static bool IsSound(const QString& path);
    // Why the data file `path` (archived as `name`) may not replace a working file: a revision
    // above the program's, a schema other than the program's own of its revision (tables,
    // columns, indexes, checks, triggers, views), damage the integrity check finds (run only on
    // a file whose statements are the program's own: it computes their expressions), or values
    // of another kind than their columns'. Empty when it may.
    static QString RestoreRefusal(const QString& path, const QString& name);
    // The program's own files (see cSouboryProgramu) that no restore may produce, by name.
    static bool IsProgramFile(const QString& fileName);
    // True when `fileName` is a plain name: no folder, no "..", not absolute, no control
    // character, and a name before its extension.
    static bool IsBareName(const QString& fileName);
    // Removes from `folder` the temporary files of backups, restores and repairs whose work has
    // ended without them: those of this computer that no running work holds, those of other
    // computers left for a day. Files of other naming stay. Returns how many were removed.
    static int RemoveStaleTemporaries(const QString& folder);

    // Told while a backup runs: the share done, 0 to 100.
    using Progress = std::function<void(int percent)>;
    // Snapshot of `dataFile` zipped into `archive` (replaced once the new one is complete).
    bool Backup(const QString& dataFile, const QString& archive, const Progress& progress = {});
    // Extracts the archived data file into `folder` under its archived name (a former file of
    // that name there is replaced). An archive holding more than one data file is refused, so is
    // an entry declared larger than the free space or than the archive can unpack to, and a
    // data file that RestoreRefusal refuses.
    // Returns its path, empty on failure.
    QString Extract(const QString& archive, const QString& folder);
    // Moves the checked file `extracted` onto `destination`, stale journals removed first; it
    // takes the mode and group of the file it replaces (`replaced`, where the caller has moved
    // that aside; else `destination`), and a new destination those of its folder's group. Refused
    // while the destination is held open, and when `extracted` fails the integrity check (a
    // converted file of the Windows version comes this way unchecked).
    bool Replace(const QString& extracted, const QString& destination, const QString& replaced = QString());
    // The steps of a repair, told as each begins. A file that fails the check is recovered
    // instead of compacted.
    enum class RepairStage { Repair, Compact, Recover, Finish };
    // Integrity check, compaction into a new file, atomic rename. A file that fails the check
    // is replaced by what could be read of it and kept beside under a name of its own (see
    // WasDamaged). Refused while the file is open. Sizes in bytes before and after.
    bool RepairCompact(const QString& dataFile, qint64* sizeBefore = nullptr, qint64* sizeAfter = nullptr,
                       const std::function<void(RepairStage)>& stage = {});
    // After a repair: whether the file was damaged, and then what was recovered of it and
    // where the damaged original lies.
    bool WasDamaged() const { return !m_KeptOriginal.isEmpty(); }
    const cDataFileRescue& Rescue() const { return m_Rescue; }
    QString KeptOriginal() const { return m_KeptOriginal; }

    // The reason of the last failure, in the program's words.
    QString LastError() const { return m_LastError; }

private:
    bool fail(const QString& source, const QString& message);
    bool writeZip(const QString& snapshot, const QString& entryName, const QString& zipFile, const Progress& progress);
    // The compacted copy put in the file's place.
    bool replaceCompacted(const QString& compacted, const QString& dataFile);
    // The damaged file moved aside and the recovered copy put in its place.
    bool replaceDamaged(const QString& recovered, const QString& dataFile);

    QString m_LastError;
    QString m_SoundFile;   // the file Extract found whole, which Replace need not check again
    cDataFileRescue m_Rescue;
    QString m_KeptOriginal;
};

} // namespace datafiles
