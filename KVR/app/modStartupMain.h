#pragma once
// The program's start: upkeep of the program folder, the first accounting year, the splash
// window, the main window's loading (system database and login), the report-file upkeep, the
// quick actions of the day and the inspection check.
class IStartupSplash;
class IStartupWindow;

namespace modStartup {

// Runs the start. False when the program ends during the main window's loading.
bool Main(IStartupWindow& window, IStartupSplash& splash);

} // namespace modStartup
