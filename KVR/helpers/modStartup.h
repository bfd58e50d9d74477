#pragma once
// The program-wide state fixed at the start: the accounting years; and the message of
// unfinished commands.
#include <QString>

namespace modStartup {

// The first accounting year of the system, fixed by Main.
int YearBegin();
// The last accounting year: every per-year loop runs from YearBegin up to it.
int YearEnd();
// Reads YearBegin from the settings and keeps it within 1995 and the last accounting year.
int ReadYearBegin();

// Reads YearBegin from the settings once, at the start.
void FixYearBegin();
// A whole-number value of the program's configuration; the default when missing or not a number.
int ConfigLong(const QString& name, int defaultValue);

// The message of menu commands whose function is not finished.
void ShowNotAvailable();
// Never true in a delivered program.
bool InIDE();

} // namespace modStartup
