#pragma once
// Read-only files the installation ships (the construction-type code book, the template of new
// data files): the program folder's own copy when it has one, else the data folder beside the
// binary, <bin>/../share/kaveron (the build fills it; KVR_SHARE names another one).
#include <QString>

namespace home {

// The folder of the running binary, also before (or without) a QCoreApplication.
QString binaryFolder();
// The data folder beside the binary (KVR_SHARE when set). Ends without '/'.
QString shareFolder();
// The path of a shipped file: in the program folder when there, else in the data folder
// (whether it exists there or not, so that a missing file's message names that place).
QString shippedFile(const QString& name);

} // namespace home
