#pragma once
// Backups of data files: a consistent snapshot zipped into an archive that replaces the old
// one only when complete; restore of the archived data file by its bare name into a folder;
// repair and compaction in place. Each step leaves the files as they were when it fails.
#include <QDate>
#include <QString>
#include <functional>

namespace datafiles {

class cDataFileArchive {
public:
    // "<base name>_yymmdd.zip" (base name: the file name before its first dot).
    static QString ArchiveName(const QString& dataFile, const QDate& date);
    // True when the file opens as a data file of this system: its settings table holds a revision.
    static bool IsDataFile(const QString& path);
    // The program's own files that no restore may produce.
    static bool IsProgramFile(const QString& fileName);
    // True when `fileName` is a plain name: no folder, no "..", not absolute.
    static bool IsBareName(const QString& fileName);

    // Snapshot of `dataFile` zipped into `archive` (replaced once the new one is complete).
    bool Backup(const QString& dataFile, const QString& archive);
    // Extracts the archived data file into `folder` under its archived name (a former file of
    // that name there is replaced). Returns its path, empty on failure.
    QString Extract(const QString& archive, const QString& folder);
    // Moves the checked file `extracted` onto `destination` by rename, stale journals removed
    // first. Refused while the destination is held open.
    bool Replace(const QString& extracted, const QString& destination);
    // The steps of a repair, told as each begins.
    enum class RepairStage { Repair, Compact, Finish };
    // Integrity check, compaction into a new file, atomic rename. Refused while the file is open.
    // Sizes in bytes before and after.
    bool RepairCompact(const QString& dataFile, qint64* sizeBefore = nullptr, qint64* sizeAfter = nullptr,
                       const std::function<void(RepairStage)>& stage = {});

    // The reason of the last failure, in the program's words.
    QString LastError() const { return m_LastError; }

private:
    bool fail(const QString& source, const QString& message);
    bool writeZip(const QString& snapshot, const QString& entryName, const QString& zipFile);

    QString m_LastError;
};

} // namespace datafiles
