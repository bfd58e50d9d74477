#pragma once
// The Zelor exchange windows: registration of their commands, the payments' export among them.
namespace modZelor {

void RegisterWindows();

} // namespace modZelor
