#pragma once
// Every subsystem's windows put into the command registry, as the program starts them, and the
// address book's selection dialog handed to it.
namespace AllWindows {

void Register();

} // namespace AllWindows
