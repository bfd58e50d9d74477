#pragma once
// The upkeep of the program folder at every start: settings delivered as *.rg files, waiting
// replacements of the program folder's data files (*.new), the temporary files of killed work,
// and the periodic repair and compaction of the report file Sestavy.mdb.
#include <QString>
#include <functional>

namespace modStartupUpkeep {

// Applies every *.rg file of the program folder and deletes it. A file with a bad line applies
// none of its lines and is kept aside as <name>.bad with its error logged, so it is never
// applied again by itself.
void ImportRegFiles();
// Applies one line of a .rg file; false with the reason in *problem when it is not valid.
bool ApplyRegLine(const QString& line, QString* problem);
// The same check without writing anything.
bool CheckRegLine(const QString& line, QString* problem);

// Replaces program-folder data files by their waiting "<base><ext>.new" updates (Folder is
// below the program folder; empty for the folder itself), each by one atomic rename.
void NewStartupFiles(const QString& Folder = QString());
// The data files that an update may replace.
bool IsReplaceableDataFile(const QString& fileName);

// Removes the temporary files that killed backups, restores and repairs left in the program
// folder and its extraction folder.
void RemoveStaleTemporaries();

// Repairs and compacts the report file when the counters say it is due. The progress text
// goes to `message` (empty text clears it).
void ReportFileRepair(const std::function<void(const QString&)>& message = {});

} // namespace modStartupUpkeep
