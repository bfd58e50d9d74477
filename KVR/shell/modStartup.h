#pragma once
// The program's start: upkeep of the program folder, the first accounting year, the splash
// window, the main window's loading (system database and login), the report-file upkeep, the
// quick actions of the day and the inspection check.
#include <QString>

class IStartupSplash;
class IStartupWindow;

namespace modStartup {

// The first accounting year of the system, fixed by Main.
int YearBegin();
// The last accounting year: every per-year loop runs from YearBegin up to it.
int YearEnd();
// Reads YearBegin from the settings and keeps it within 1995 and the last accounting year.
int ReadYearBegin();

// Runs the start. False when the program ends during the main window's loading.
bool Main(IStartupWindow& window, IStartupSplash& splash);

// The message of menu commands whose function is not finished.
void ShowNotAvailable();
// Never true in a delivered program.
bool InIDE();

} // namespace modStartup
