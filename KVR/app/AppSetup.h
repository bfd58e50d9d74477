#pragma once
// What every window program of Kaveron sets before its first window: name, icon, Czech locale,
// the program folder and the Qt prompt service.
namespace AppSetup {

void SetUp();
// Qt's Czech texts for its standard dialogs; false when the translation is not installed.
bool LoadQtTranslation();

} // namespace AppSetup
