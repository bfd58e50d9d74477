#pragma once
// What every window program of Kaveron sets before its first window: name, icon, Czech locale,
// the program folder and the Qt prompt service.
#include <QString>

namespace AppSetup {

void SetUp();
// What the program writes is its user's alone (files 0600, folders 0700): the data hold birth
// numbers and payments. A program folder made before and open to others is left as its owner
// set it (the program cannot tell its own older folder from one opened on purpose): it is said
// in the log at every start, and once in a message box with the command that closes it.
void KeepDataPrivate();
// The log's Czech notice of a program folder that others may read; empty for a private one.
QString OpenFolderNotice(const QString& folder);
// Qt's Czech texts for its standard dialogs; false when the translation is not installed.
bool LoadQtTranslation();

} // namespace AppSetup
