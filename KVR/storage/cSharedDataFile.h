#pragma once
// What a data file shared by the office's stations keeps when the program writes a new file in
// its place: the replaced file's mode and group, so that every station still opens it; a new
// file in a folder shared by group gets that group's read and write. And a move that also works
// onto another file system (a mounted share), where a rename cannot.
#include <QString>

namespace datafiles {

class cSharedDataFile {
public:
    // Gives New the mode (read and write bits only) and the group of Replaced before New takes
    // its place. True when Replaced is no file (nothing to keep) or both were taken; else false
    // with the reason in Problem.
    static bool KeepModeAndGroup(const QString& Replaced, const QString& New, QString* Problem = nullptr);
    // A new file in a folder that its group may write is given the folder's group and the
    // group's read and write, as the folder's other files have.
    static void ShareWithFolder(const QString& File);
    // Moves From over To: a rename, else (another file system) a copy beside To renamed over it,
    // and From removed. False with the reason in Problem.
    static bool MoveOver(const QString& From, const QString& To, QString* Problem = nullptr);
};

} // namespace datafiles
