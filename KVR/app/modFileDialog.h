#pragma once
// Finding the system database at start-up.
#include <QString>

class QWidget;

namespace modFileDialog {

// The system database's path: the stored SystemDB when that file exists; otherwise the first-
// setting page decides: a stand-alone computer takes KVR.MDB of the program folder (installing
// it there when missing), a workstation asks for the file. A chosen file that is not a system
// database is refused. The path found is stored as SystemDB. False when none was located.
bool LocateSystemDB(QString& Path, QWidget* parent = nullptr);
// Makes KVR.MDB in the program folder when it has none; false (logged) when that fails.
bool InstallSystemDatabase();

} // namespace modFileDialog
