#pragma once
// VB's Format function and the names of months and days, in the Czech regional settings.
#include <QString>
#include <QVariant>

namespace vb {

// Format(value, format):
// - named formats: "General Number", "Currency" ("1 234,50 Kč"), "Fixed", "Standard",
//   "Percent", "Scientific", "Yes/No", "True/False", "On/Off", "General Date", "Long Date",
//   "Medium Date", "Short Date", "Long Time", "Medium Time", "Short Time" (case-blind);
// - custom number formats: 0 # . , % E+ E- e+ e-, literal text, "\" escapes, "quoted"
//   literals, sections positive;negative;zero;null; "," between digits groups thousands with
//   the locale's separator (the no-break space U+00A0), "." stands for the decimal comma; halves round away
//   from zero on the value's 15 significant digits;
// - custom date formats: d dd ddd dddd ddddd dddddd m mm mmm mmmm (nominative: "leden")
//   y yy yyyy q w ww h hh n nn s ss ttttt c AM/PM am/pm A/P a/p AMPM, "/" and ":" as the
//   locale's date and time separators ("." and ":");
// - text formats: @ & < > ! .
// An empty format gives CStr of the value. Null gives "" (or the null section). A text that
// does not read as a number or date with a number or date format comes back unchanged.
QString Format(const QVariant& value, const QString& format = {});
// Format with the plain space between groups, as files exchanged with peers have always held it.
QString FormatPlainSpace(const QVariant& value, const QString& format);
// A text that reads as a number without the blanks that group its digits, as a spreadsheet
// takes it from the clipboard; any other text comes back unchanged.
QString UngroupedNumber(const QString& text);

// Czech month names in the nominative ("leden" … "prosinec"); abbreviated "led" … "pro".
// Months outside 1..12 raise VbError 5.
QString MonthName(int month, bool abbreviate = false);
// Day names: weekday 1..7 counted from firstDayOfWeek (1 = Sunday as VB's default):
// "neděle", "pondělí" …; abbreviated "ne", "po" ….
QString WeekdayName(int weekday, bool abbreviate = false, int firstDayOfWeek = 1);

} // namespace vb
