#pragma once
// Opening a data file of the Windows version (a Jet .mdb): the clerk is told that the file will
// be converted into a new file beside it while the original stays unchanged; the new file then
// takes the old one's place in the register of data files and is opened instead.
#include "platform/core/jet/JetTypes.h"

#include <QString>
#include <functional>
#include <memory>

class cDAODBServices;

namespace jet {
class TableSource;
}

class cPrevodDat {
public:
    // True for a Jet file of the Windows version (told by its header).
    static bool JeStaraVerze(const QString& path);

    // Asks, converts with progress on the main window's bar and shows the report. The register
    // entry of `path` in `systemDb` (when given) and the last opened file then name the new
    // file. Its path; empty when the clerk declined or the conversion failed (already told).
    static QString Preved(const QString& path, cDAODBServices* systemDb);
    // The same for the data file of a backup unpacked at `path`: the clerk reads of it by its
    // name in the backup, `archived`, and of nothing but the restore.
    static QString PrevedZeZalohy(const QString& path, const QString& archived);

    // The path to open: `path` itself, or its converted copy for a file of the Windows version
    // (empty when none was made).
    static QString ProOtevreni(const QString& path, cDAODBServices* systemDb);

    // Takes over the system database of the Windows version at `path` (users with their
    // rights, the register of data files, the code books) into KVR.MDB of the program folder,
    // or beside the old file when that exists. The new file's path; empty when the clerk
    // declined or the takeover failed (already told).
    static QString PrevzitSystemovouDatabazi(const QString& path);

    // Where the tables of an old file are read from: the Jet reader, or what a test gives.
    using Source = std::function<std::unique_ptr<jet::TableSource>(const QString& path, jet::Error* error)>;
    static void setSource(Source source);
};
