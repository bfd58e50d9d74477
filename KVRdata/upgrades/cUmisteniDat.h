#pragma once
// Where a register entry's data file is now. Entries taken over from the system database of the
// Windows version name their files by Windows paths ("C:\Data\KVR\Agenda.mdb",
// "\\server\share\Agenda.mdb") that do not exist here; the file, copied over, is then looked for
// by its name alone.
#include <QString>
#include <QStringList>

class cUmisteniDat {
public:
    // A path as the Windows version stored it: a drive letter or a network share, or any path
    // with a backslash.
    static bool JeCestaWindows(const QString& location);

    // The file's name: what follows the last backslash or slash; empty when that is no plain
    // file name ("", ".", "..").
    static QString NazevSouboru(const QString& location);

    // The file of that name in the first of `folders` that holds one (letters compared without
    // regard to case, as Windows compares them); empty when none does.
    static QString Najdi(const QString& location, const QStringList& folders);
};
