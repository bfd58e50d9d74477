#pragma once
// The Zelor exchange windows: registration of their commands.
namespace modZelor {

void RegisterWindows();

} // namespace modZelor
