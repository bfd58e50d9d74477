#pragma once
// What every window program of Kaveron sets before its first window: name, icon, Czech locale,
// the program folder and the Qt prompt service.
namespace AppSetup {

void SetUp();

} // namespace AppSetup
