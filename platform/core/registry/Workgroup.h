#pragma once
// The account the data layer names when it opens a database. It is a station setting under
// the Config key ("JetUser", "JetPassword"), so no password is built into the program.
// The password is for the data layer only: never log it or show it.
#include <QString>

namespace registry {

QString workgroupUser();
QString workgroupPassword();

} // namespace registry
