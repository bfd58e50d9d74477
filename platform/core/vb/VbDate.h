#pragma once
// VB's date functions. Dates travel as QDateTime (local time, no zone arithmetic) or QDate.
// Invalid arguments (an unknown interval, a date outside 1.1.100 … 31.12.9999) raise VbError 5.
#include <QDate>
#include <QDateTime>
#include <QString>

namespace vb {

enum VbDayOfWeek {
    vbUseSystemDayOfWeek = 0,   // the Czech settings: Monday
    vbSunday = 1,
    vbMonday = 2,
    vbTuesday = 3,
    vbWednesday = 4,
    vbThursday = 5,
    vbFriday = 6,
    vbSaturday = 7,
};

enum VbFirstWeekOfYear {
    vbUseSystem = 0,        // the Czech settings: the first week with four days
    vbFirstJan1 = 1,
    vbFirstFourDays = 2,
    vbFirstFullWeek = 3,
};

// OLE Automation dates: days since 30.12.1899, the time as the fraction. Before that day the
// whole part counts backwards and the fraction still counts forwards (-1.25 is 29.12.1899 6:00).
// Exact to the second (times are rounded to the nearest second).
double ToOADate(const QDateTime& dt);
double ToOADate(const QDate& d);
QDateTime FromOADate(double oa);

// DateSerial: month 13 and day 0 (and negative values) carry over into the next or previous
// month or year; years 0..29 mean 2000..2029 and 30..99 mean 1930..1999.
QDate DateSerial(int year, int month, int day);
// TimeSerial: hours, minutes and seconds carry over; the result lies on 30.12.1899 (or the
// days around it when they overflow), as VB's Date value of a time alone.
QDateTime TimeSerial(int hour, int minute, int second);

// Intervals: "yyyy" year, "q" quarter, "m" month, "y" day of year, "d" day, "w" weekday,
// "ww" week, "h" hour, "n" minute, "s" second (case-blind).
// DateAdd: month steps clamp the day to the month's end (31.1. + 1 m = 28./29.2.).
QDateTime DateAdd(const QString& interval, double number, const QDateTime& date);
QDate DateAdd(const QString& interval, double number, const QDate& date);
// DateDiff: the number of interval boundaries crossed from date1 to date2 (negative when
// date2 is earlier); "w" counts whole weeks, "ww" counts first days of week crossed.
qint64 DateDiff(const QString& interval, const QDateTime& date1, const QDateTime& date2,
                VbDayOfWeek firstDayOfWeek = vbSunday,
                VbFirstWeekOfYear firstWeekOfYear = vbFirstJan1);
qint64 DateDiff(const QString& interval, const QDate& date1, const QDate& date2,
                VbDayOfWeek firstDayOfWeek = vbSunday,
                VbFirstWeekOfYear firstWeekOfYear = vbFirstJan1);
int DatePart(const QString& interval, const QDateTime& date,
             VbDayOfWeek firstDayOfWeek = vbSunday,
             VbFirstWeekOfYear firstWeekOfYear = vbFirstJan1);

// Weekday: 1 for firstDayOfWeek … 7.
int Weekday(const QDate& date, VbDayOfWeek firstDayOfWeek = vbSunday);
int Year(const QDate& date);
int Month(const QDate& date);
int Day(const QDate& date);
int Hour(const QDateTime& dt);
int Minute(const QDateTime& dt);
int Second(const QDateTime& dt);

// The clock, to the second (VB's Now and Date).
QDateTime Now();
QDate Date();
// Stops the clock at `fixed` (for tests: the SQL function Date() and the code read one clock);
// an invalid value lets it run again.
void setFixedNow(const QDateTime& fixed);

} // namespace vb
