#pragma once
// The program folder: logs, data files, the settings file and Exporty/ live here.
#include <QString>

namespace home {

// KVR_HOME when set, else ~/.local/share/kaveron; created when missing, for the user alone (0700).
// Ends without '/'.
QString programFolder();
// A file name inside the program folder.
QString programFile(const QString& name);

} // namespace home
