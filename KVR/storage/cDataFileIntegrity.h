#pragma once
// Whether a data file is damaged, checked as it opens and before it is registered: its header, and
// its pages by the engine's quick check (every page of every table and index reached and well
// formed, in a fraction of the full check's time; the rows of an index against its table, which
// only the full check compares, are left to the backup and the repair). A damaged file would
// otherwise read as another program's or as one that can only be read.
#include <QString>

namespace jet {
class Database;
}

namespace datafiles {

class cDataFileIntegrity {
public:
    // The open file: its pages, then its header (read after the check, which rolls back what a
    // killed writer left half done). A file that another station holds for writing is not judged.
    static bool IsDamaged(jet::Database& db);
    // The file at `path`, opened for the check: a file that bears the engine's mark and does not
    // open, or opens damaged.
    static bool IsDamaged(const QString& path);
    // A file that did not open bears the engine's mark: it is a damaged database, not a stranger.
    static bool BearsEngineMark(const QString& path);
};

} // namespace datafiles
