#pragma once
// The program's version, from the build.
#include <QString>

namespace AppVersion {

int Major();
int Minor();
int Revision();
// "Verze 1.2"
QString VersionText();
// "Verze 1.2.345"
QString FullVersionText();
// "Kaveron"
QString Title();

} // namespace AppVersion
