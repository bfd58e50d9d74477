#pragma once
// Every subsystem's windows put into the command registry, as the program starts them.
namespace AllWindows {

void Register();

} // namespace AllWindows
