#pragma once
// The install step, run once early at every start: the program folder gets the read-only files
// shipped in the data folder beside the binary (template, code book, sample agenda, the sample's
// documents folder and its SIPO folder) that it lacks, and the system database and the report file when they are missing. What the folder
// holds already is never replaced, and a copy appears under its real name only when complete.
#include <QString>
#include <QStringList>

class cProgramFolderInstall {
public:
    // The shipped files copied into the program folder, in the order they are copied.
    static const QStringList& ShippedFiles();
    // The shipped folders copied file by file after them (the sample agenda's documents, which
    // it names relative to its own folder, and the SIPO folder its settings name, with the Post's
    // paid-payments file of its month).
    static const QStringList& ShippedFolders();
    // Fills the program folder. False when a shipped file could not be copied, or the system
    // database or the report file could not be made (each logged); the start goes on anyway.
    static bool Install();
    // Copies one shipped file when the program folder lacks it. A file missing from the data
    // folder is logged and skipped (the sample agenda is optional); false only when a copy failed.
    static bool CopyShippedFile(const QString& name);
    // Copies the files of a shipped folder that the program folder lacks, the same way.
    static bool CopyShippedFolder(const QString& name);
    // True, logged, when a symbolic link stands at `path`: it is not used, read or written.
    static bool RefuseLink(const QString& path);
};
