#pragma once
// The DOUBLE 9.x exchange of the program: its windows.

namespace modDouble {

void RegisterWindows();

} // namespace modDouble
