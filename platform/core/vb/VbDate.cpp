/*
 * Does VB date arithmetic on calendar days and seconds of the day. Month and day steps work on
 * QDate, while hours, minutes and seconds go through absoluteSeconds and fromAbsoluteSeconds, a
 * count from 30.12.1899 that ignores time zones. Most results are built by at, whose checkedDate
 * enforces the years 100 to 9999. Week numbers rest on Weekday and startOfWeek. Now and Date share
 * one atomic clock value that setFixedNow can stop.
 */
#include "platform/core/vb/VbDate.h"

#include "platform/core/vberror/VbError.h"

#include <QFile>
#include <QTime>
#include <atomic>
#include <cmath>
#include <cstdlib>

namespace vb {

namespace {

// Every local date goes through mktime, and with TZ unset the C library looks at the zone file
// again on each call: a third of the time of reading a large table with dates. Naming the
// same default zone file in TZ lets it read the zone once.
struct VbDateZonePin {
    // Runs during static initialisation through the constant below. A TZ that is already set stays
    // untouched, and child processes inherit the one set here.
    VbDateZonePin()
    {
        if (!std::getenv("TZ") && QFile::exists(QStringLiteral("/etc/localtime")))
            ::setenv("TZ", ":/etc/localtime", 0);
    }
} const vbDateZonePin;

} // namespace

namespace {

constexpr qint64 SecondsPerDay = 86400;
const QDate OaEpoch(1899, 12, 30);

// The gate for computed dates: an invalid QDate, such as one that left Qt's range, raises the same
// error as a year outside 100 to 9999.
QDate checkedDate(const QDate& d)
{
    if (!d.isValid() || d.year() < 100 || d.year() > 9999)
        throw VbError(err::InvalidProcedureCall);
    return d;
}

// secondsOfDay must lie in 0 to 86399. QTime::addSecs wraps at midnight without moving the date,
// so callers carry whole days into d beforehand.
QDateTime at(const QDate& d, qint64 secondsOfDay = 0)
{
    return QDateTime(checkedDate(d), QTime(0, 0).addSecs(int(secondsOfDay)));
}

// Unlike at, this does not check the range.
QDateTime midnight(const QDate& d)
{
    return QDateTime(d, QTime(0, 0));
}

enum class Interval { Year, Quarter, Month, DayOfYear, Day, Weekday, Week, Hour, Minute, Second };

Interval parseInterval(const QString& text)
{
    static const QHash<QString, Interval> names = {
        {QStringLiteral("yyyy"), Interval::Year}, {QStringLiteral("q"), Interval::Quarter},
        {QStringLiteral("m"), Interval::Month},   {QStringLiteral("y"), Interval::DayOfYear},
        {QStringLiteral("d"), Interval::Day},     {QStringLiteral("w"), Interval::Weekday},
        {QStringLiteral("ww"), Interval::Week},   {QStringLiteral("h"), Interval::Hour},
        {QStringLiteral("n"), Interval::Minute},  {QStringLiteral("s"), Interval::Second},
    };
    // The lookup ignores case and surrounding blanks. Note that "m" is the month and "n" the
    // minute.
    const auto it = names.constFind(text.trimmed().toLower());
    if (it == names.cend())
        throw VbError(err::InvalidProcedureCall);
    return it.value();
}

// Milliseconds are cut off, not rounded.
qint64 secondsOf(const QDateTime& dt)
{
    return dt.time().msecsSinceStartOfDay() / 1000;
}

// Seconds since the epoch of the OLE dates, counted on the local calendar.
qint64 absoluteSeconds(const QDateTime& dt)
{
    // Counting calendar days times 86400 keeps daylight saving changes out of the result: each day
    // has the same length.
    return OaEpoch.daysTo(dt.date()) * SecondsPerDay + secondsOf(dt);
}

QDateTime fromAbsoluteSeconds(qint64 s)
{
    // Days are rounded down, so the remainder is never negative. For s = -1 the day is -1 and the
    // remainder 86399, which is 29.12.1899 23:59:59.
    const qint64 days = s >= 0 ? s / SecondsPerDay : -((-s + SecondsPerDay - 1) / SecondsPerDay);
    return at(OaEpoch.addDays(days), s - days * SecondsPerDay);
}

int normalDayOfWeek(VbDayOfWeek first)
{
    return first == vbUseSystemDayOfWeek ? vbMonday : int(first);
}

// Weekday is 1 on the first day of the week, so that day maps to itself and the seventh goes back
// six days.
QDate startOfWeek(const QDate& d, VbDayOfWeek first)
{
    return d.addDays(1 - Weekday(d, first));
}

// Finds the start of week 1 as the week that holds a certain January day: the 4th for the four-day
// rule, the 7th for the full-week rule, otherwise the 1st. With Monday weeks in 2021, where 1
// January is a Friday, the first two rules give 4.1.2021 and the last 28.12.2020.
QDate firstWeekStart(int year, VbDayOfWeek first, VbFirstWeekOfYear rule)
{
    const QDate jan1(year, 1, 1);
    switch (rule == vbUseSystem ? vbFirstFourDays : rule) {
    case vbFirstFourDays:
        return startOfWeek(jan1.addDays(3), first);
    case vbFirstFullWeek:
        return startOfWeek(jan1.addDays(6), first);
    default:
        return startOfWeek(jan1, first);
    }
}

int weekOfYear(const QDate& d, VbDayOfWeek first, VbFirstWeekOfYear rule)
{
    QDate start = firstWeekStart(d.year(), first, rule);
    // Days before week 1 belong to the last week of the year before. By the four-day rule with
    // Monday weeks, 1.1.2021 lies 368 days after 30.12.2019, and 368 / 7 + 1 gives week 53.
    if (d < start)
        start = firstWeekStart(d.year() - 1, first, rule);
    return int(start.daysTo(d) / 7) + 1;
}

int quarterOf(const QDate& d)
{
    return (d.month() - 1) / 3 + 1;
}

// Division rounding towards minus infinity, for a positive b. Plain division would map both -1 and
// 1 to 0, merging the units on either side of the epoch; here -1 over 3600 gives -1.
qint64 floorDiv(qint64 a, qint64 b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

QDate addMonths(const QDate& d, qint64 months)
{
    // Ten thousand years in either direction is more than the valid range spans, and the limit
    // keeps the cast to int from cutting the value.
    if (months > 120000 || months < -120000)
        throw VbError(err::InvalidProcedureCall);
    return d.addMonths(int(months));
}

// Fractions are cut towards zero: 1.9 steps by 1, -1.9 by -1. The bound of 1e15 leaves room for
// DateAdd to multiply by 3600 within 64 bits, and NaN and infinities are refused before the cast.
qint64 wholeNumber(double number)
{
    if (!std::isfinite(number) || std::fabs(number) > 1e15)
        throw VbError(err::InvalidProcedureCall);
    return qint64(std::trunc(number));
}

} // namespace

double ToOADate(const QDateTime& dt)
{
    const qint64 days = OaEpoch.daysTo(dt.date());
    const qint64 msecs = dt.time().msecsSinceStartOfDay();
    const double fraction = double((msecs + 500) / 1000) / double(SecondsPerDay);
    // The time moves the value away from zero on both sides: 29.12.1899 18:00 is day -1 with 0.75
    // and gives -1.75.
    return days >= 0 ? double(days) + fraction : double(days) - fraction;
}

double ToOADate(const QDate& d)
{
    return double(OaEpoch.daysTo(d));
}

QDateTime FromOADate(double oa)
{
    // The bounds are the days of 1.1.100 and the one after 31.12.9999. NaN is caught first, as it
    // would pass both comparisons.
    if (!std::isfinite(oa) || oa < -657434.0 || oa >= 2958466.0)
        throw VbError(err::Overflow);
    qint64 days = qint64(std::trunc(oa));
    qint64 secs = qint64(std::llround(std::fabs(oa - double(days)) * double(SecondsPerDay)));
    // Rounding can yield a full day of seconds: 1.999999 comes to 86400 and must become day 2 at
    // midnight, since at would wrap the time to 00:00 of day 1.
    if (secs >= SecondsPerDay) {
        secs -= SecondsPerDay;
        days += oa < 0 ? -1 : 1;
    }
    return at(OaEpoch.addDays(days), secs);
}

QDate DateSerial(int year, int month, int day)
{
    if (year >= 0 && year <= 29)
        year += 2000;
    else if (year >= 30 && year <= 99)
        year += 1900;
    // Year and month become one month count, so that carrying works both ways. Year 2024 with
    // month 13 gives 24300, which is January 2025; month 0 gives 24287, December 2023.
    const qint64 months = qint64(year) * 12 + (qint64(month) - 1);
    const int y = int(floorDiv(months, 12));
    const int m = int(months - qint64(y) * 12) + 1;
    if (y < 100 || y > 9999)
        throw VbError(err::InvalidProcedureCall);
    // The day is added as an offset from the first of the month, so day 0 is the last day of the
    // month before: 2024, 3, 0 gives 29.2.2024.
    return checkedDate(QDate(y, m, 1).addDays(qint64(day) - 1));
}

QDateTime TimeSerial(int hour, int minute, int second)
{
    // Widening to 64 bits before multiplying avoids int overflow. Hour -1 gives 29.12.1899 23:00.
    return fromAbsoluteSeconds(qint64(hour) * 3600 + qint64(minute) * 60 + second);
}

QDateTime DateAdd(const QString& interval, double number, const QDateTime& date)
{
    const qint64 n = wholeNumber(number);
    const QDate d = date.date();
    const qint64 secs = secondsOf(date);
    switch (parseInterval(interval)) {
    case Interval::Year:
        return at(addMonths(d, n * 12), secs);
    case Interval::Quarter:
        return at(addMonths(d, n * 3), secs);
    case Interval::Month:
        return at(addMonths(d, n), secs);
    // Day of year, day and weekday all add plain days; "w" does not skip weekends.
    case Interval::DayOfYear:
    case Interval::Day:
    case Interval::Weekday:
        return at(d.addDays(n), secs);
    case Interval::Week:
        return at(d.addDays(n * 7), secs);
    case Interval::Hour:
        return fromAbsoluteSeconds(absoluteSeconds(date) + n * 3600);
    case Interval::Minute:
        return fromAbsoluteSeconds(absoluteSeconds(date) + n * 60);
    case Interval::Second:
        return fromAbsoluteSeconds(absoluteSeconds(date) + n);
    }
    return date;
}

QDate DateAdd(const QString& interval, double number, const QDate& date)
{
    // The time is dropped after the step, so 25 hours move the date by one day and 23 hours leave
    // it.
    return DateAdd(interval, number, midnight(date)).date();
}

qint64 DateDiff(const QString& interval, const QDateTime& date1, const QDateTime& date2,
                VbDayOfWeek firstDayOfWeek, VbFirstWeekOfYear)
{
    const QDate a = date1.date(), b = date2.date();
    switch (parseInterval(interval)) {
    case Interval::Year:
        // Only the year numbers count: 31.12.2023 to 1.1.2024 is one year.
        return b.year() - a.year();
    case Interval::Quarter:
        return qint64(b.year() - a.year()) * 4 + quarterOf(b) - quarterOf(a);
    case Interval::Month:
        return qint64(b.year() - a.year()) * 12 + b.month() - a.month();
    case Interval::DayOfYear:
    case Interval::Day:
        return a.daysTo(b);
    case Interval::Weekday:
        return a.daysTo(b) / 7;
    case Interval::Week:
        return startOfWeek(a, firstDayOfWeek).daysTo(startOfWeek(b, firstDayOfWeek)) / 7;
    case Interval::Hour:
        // Each side is rounded down to its hour before subtracting, so 10:59 to 11:01 counts as
        // one hour although two minutes passed.
        return floorDiv(absoluteSeconds(date2), 3600) - floorDiv(absoluteSeconds(date1), 3600);
    case Interval::Minute:
        return floorDiv(absoluteSeconds(date2), 60) - floorDiv(absoluteSeconds(date1), 60);
    case Interval::Second:
        return absoluteSeconds(date2) - absoluteSeconds(date1);
    }
    return 0;
}

qint64 DateDiff(const QString& interval, const QDate& date1, const QDate& date2,
                VbDayOfWeek firstDayOfWeek, VbFirstWeekOfYear firstWeekOfYear)
{
    return DateDiff(interval, midnight(date1), midnight(date2), firstDayOfWeek, firstWeekOfYear);
}

int DatePart(const QString& interval, const QDateTime& date, VbDayOfWeek firstDayOfWeek,
             VbFirstWeekOfYear firstWeekOfYear)
{
    const QDate d = date.date();
    switch (parseInterval(interval)) {
    case Interval::Year:
        return d.year();
    case Interval::Quarter:
        return quarterOf(d);
    case Interval::Month:
        return d.month();
    case Interval::DayOfYear:
        return d.dayOfYear();
    case Interval::Day:
        return d.day();
    case Interval::Weekday:
        return Weekday(d, firstDayOfWeek);
    case Interval::Week:
        return weekOfYear(d, firstDayOfWeek, firstWeekOfYear);
    case Interval::Hour:
        return date.time().hour();
    case Interval::Minute:
        return date.time().minute();
    case Interval::Second:
        return date.time().second();
    }
    return 0;
}

int Weekday(const QDate& date, VbDayOfWeek firstDayOfWeek)
{
    const int sundayBased = date.dayOfWeek() % 7 + 1;   // Qt: Monday 1 … Sunday 7
    // Adding 7 keeps the left operand of % positive. For a Wednesday with Monday first: (4 - 2 +
    // 7) % 7 + 1 = 3.
    return (sundayBased - normalDayOfWeek(firstDayOfWeek) + 7) % 7 + 1;
}

int Year(const QDate& date) { return date.year(); }
int Month(const QDate& date) { return date.month(); }
int Day(const QDate& date) { return date.day(); }
int Hour(const QDateTime& dt) { return dt.time().hour(); }
int Minute(const QDateTime& dt) { return dt.time().minute(); }
int Second(const QDateTime& dt) { return dt.time().second(); }

namespace {

// Milliseconds since the epoch of a stopped clock; 0 while it runs.
std::atomic<qint64> gFixedNow{0};

} // namespace

void setFixedNow(const QDateTime& fixed)
{
    // Safe publication to other threads comes from the atomic alone; the instant is stored as one
    // number.
    gFixedNow = fixed.isValid() ? fixed.toMSecsSinceEpoch() : 0;
}

QDateTime Now()
{
    // Read once, so that the test and the use see the same value even if another thread changes
    // the clock in between.
    const qint64 fixed = gFixedNow;
    const QDateTime now = fixed != 0 ? QDateTime::fromMSecsSinceEpoch(fixed) : QDateTime::currentDateTime();
    return QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()));
}

QDate Date()
{
    const qint64 fixed = gFixedNow;
    return fixed != 0 ? QDateTime::fromMSecsSinceEpoch(fixed).date() : QDate::currentDate();
}

} // namespace vb
