/*
 * Pins VB's date arithmetic: OLE day numbers, building dates from parts that overflow, adding and
 * counting intervals, and numbering weeks. Tables carry most cases, and errors are compared by
 * number through ErrorNumberOf. Many rows sit at month ends, year ends, leap days or around 30
 * December 1899, the day numbered zero, where a wrong carry or sign would show.
 */
#include "platform/core/vb/tests/VbTestUtil.h"
#include "platform/core/vb/VbDate.h"

#include <gtest/gtest.h>

using namespace vb;
using vbtest::dt;

TEST(VbDate, OleDatesRoundTripToTheSecond)
{
    // Below zero the whole part counts days backwards but the fraction still runs forward from
    // midnight: -1.25 is 29 December at 6:00, not 28 December at 18:00. The last two rows are the
    // ends of the range, the years 9999 and 100.
    const struct {
        QDateTime date;
        double oa;
    } cases[] = {
        {dt(1899, 12, 30), 0.0},        {dt(1900, 1, 1, 12), 2.5},  {dt(2024, 1, 31), 45322.0},
        {dt(1899, 12, 29, 6), -1.25},   {dt(1899, 12, 30, 18), 0.75}, {dt(1800, 1, 1), -36522.0},
        {dt(9999, 12, 31), 2958465.0},  {dt(100, 1, 1), -657434.0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(ToOADate(c.date), c.oa) << c.date.toString().toStdString();
        EXPECT_EQ(FromOADate(c.oa), c.date) << c.oa;
    }
    // The days are one on which Central European clocks change, one with a negative day number,
    // and the last one allowed, whose large number leaves the fewest bits for the time.
    for (const QDate& day : {QDate(2024, 3, 31), QDate(1850, 6, 1), QDate(9999, 12, 31)}) {
        for (int s = 0; s < 86400; s += 7) {
            const QDateTime d(day, QTime(0, 0).addSecs(s));
            // ASSERT ends the test at the first mismatch; otherwise one mistake could be reported
            // for each of the 12343 times in a day.
            ASSERT_EQ(FromOADate(ToOADate(d)), d) << d.toString().toStdString();
        }
    }
    // A time a hair below midnight is the next day, in both directions from the epoch.
    EXPECT_EQ(FromOADate(1.9999999999), dt(1900, 1, 1));
    // The value is rounded before it is split into day and time: -1.9999999999 becomes -2, which
    // is 28 December.
    EXPECT_EQ(FromOADate(-1.9999999999), dt(1899, 12, 28));
    // On day zero the sign makes no difference, so -0.5 and 0.5 are both noon of 30 December.
    EXPECT_EQ(FromOADate(-0.5), dt(1899, 12, 30, 12));
    EXPECT_DOUBLE_EQ(ToOADate(QDate(2024, 1, 31)), 45322.0);
    // The last valid day is 2958465.
    EXPECT_EQ(ErrorNumberOf([] { FromOADate(3e6); }), err::Overflow);
}

TEST(VbDate, DateSerialCarriesOver)
{
    // Months carry into years first, then days are counted on: month 14 of 2024 is February 2025,
    // and its 35th day, past the 28 it has, is 7 March. Day 0 is the last day of the month before,
    // and day -1 the one before that.
    const struct {
        int y, m, d;
        QDate expected;
    } cases[] = {
        {2024, 13, 1, QDate(2025, 1, 1)},  {2024, 3, 0, QDate(2024, 2, 29)},  {2023, 3, 0, QDate(2023, 2, 28)},
        {2024, 0, 1, QDate(2023, 12, 1)},  {2024, -1, 1, QDate(2023, 11, 1)}, {2024, 1, -1, QDate(2023, 12, 30)},
        {2024, 14, 35, QDate(2025, 3, 7)}, {24, 1, 1, QDate(2024, 1, 1)},     {99, 1, 1, QDate(1999, 1, 1)},
        {2024, 1, 366, QDate(2024, 12, 31)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateSerial(c.y, c.m, c.d), c.expected) << c.y << "/" << c.m << "/" << c.d;
    EXPECT_EQ(ErrorNumberOf([] { DateSerial(10000, 1, 1); }), err::InvalidProcedureCall);
    // Times carry into the day, starting from day zero: 25 hours end on 31 December 1899 at 1:00.
    EXPECT_EQ(TimeSerial(25, 0, 0), dt(1899, 12, 31, 1));
    EXPECT_EQ(TimeSerial(0, -1, 0), dt(1899, 12, 29, 23, 59));
    // 70 seconds give a minute and 10 seconds, and 66 minutes give an hour and 6 minutes, hence
    // 14:06:10.
    EXPECT_EQ(TimeSerial(13, 65, 70), dt(1899, 12, 30, 14, 6, 10));
}

TEST(VbDate, DateAddClampsMonthEnds)
{
    // A day missing from the target month is cut to its last day, and the time is kept: 31 March
    // 2024 less 13 months is 28 February 2023. "y" and "w" both add plain days. The interval's
    // case does not matter, and 1.9 counts as 1.
    const struct {
        const char* interval;
        double number;
        QDateTime from, expected;
    } cases[] = {
        {"m", 1, dt(2024, 1, 31), dt(2024, 2, 29)},   {"m", 1, dt(2023, 1, 31), dt(2023, 2, 28)},
        {"yyyy", 1, dt(2024, 2, 29), dt(2025, 2, 28)}, {"q", 1, dt(2024, 11, 30), dt(2025, 2, 28)},
        {"m", -13, dt(2024, 3, 31, 8), dt(2023, 2, 28, 8)},
        {"d", -1, dt(2024, 3, 1), dt(2024, 2, 29)},   {"y", 1, dt(2024, 12, 31), dt(2025, 1, 1)},
        {"w", 1, dt(2024, 1, 6), dt(2024, 1, 7)},     {"ww", 2, dt(2024, 1, 1), dt(2024, 1, 15)},
        {"h", 25, dt(2024, 1, 1), dt(2024, 1, 2, 1)}, {"n", -1, dt(2024, 1, 1), dt(2023, 12, 31, 23, 59)},
        {"s", 86400, dt(1899, 12, 29, 6), dt(1899, 12, 30, 6)}, {"D", 1.9, dt(2024, 1, 1), dt(2024, 1, 2)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateAdd(QString::fromLatin1(c.interval), c.number, c.from), c.expected) << c.interval << c.number;
    EXPECT_EQ(DateAdd(QStringLiteral("m"), 1, QDate(2024, 1, 31)), QDate(2024, 2, 29));
    EXPECT_EQ(ErrorNumberOf([] { DateAdd(QStringLiteral("x"), 1, QDate(2024, 1, 1)); }), err::InvalidProcedureCall);
    // 2024 + 8000 is past the year 9999.
    EXPECT_EQ(ErrorNumberOf([] { DateAdd(QStringLiteral("yyyy"), 8000, QDate(2024, 1, 1)); }), err::InvalidProcedureCall);
}

TEST(VbDate, DateDiffCountsBoundaries)
{
    // Boundaries crossed are counted, not time elapsed: 10:59 to 11:00 is one hour, and 1 to 31
    // January is no month. "w" differs and counts full seven days, so 13 days give 1, or -1
    // backwards. "ww" counts the week starts passed, Sundays by default.
    const struct {
        const char* interval;
        QDateTime a, b;
        qint64 expected;
    } cases[] = {
        {"m", dt(2024, 1, 31), dt(2024, 2, 1), 1},         {"m", dt(2024, 2, 1), dt(2024, 1, 31), -1},
        {"m", dt(2024, 1, 1), dt(2024, 1, 31), 0},         {"yyyy", dt(2023, 12, 31), dt(2024, 1, 1), 1},
        {"q", dt(2024, 3, 31), dt(2024, 4, 1), 1},         {"d", dt(2024, 1, 1, 23, 59), dt(2024, 1, 2, 0, 1), 1},
        {"y", dt(2024, 1, 1), dt(2025, 1, 1), 366},        {"d", dt(1899, 12, 29), dt(1899, 12, 31), 2},
        {"h", dt(2024, 1, 1, 10, 59), dt(2024, 1, 1, 11), 1}, {"n", dt(2024, 1, 1, 10, 0, 59), dt(2024, 1, 1, 10, 1), 1},
        {"s", dt(2024, 1, 1), dt(2024, 1, 2), 86400},      {"h", dt(1899, 12, 29, 23), dt(1899, 12, 30, 1), 2},
        {"w", dt(2024, 1, 1), dt(2024, 1, 14), 1},         {"w", dt(2024, 1, 14), dt(2024, 1, 1), -1},
        {"ww", dt(2024, 1, 6), dt(2024, 1, 7), 1},         {"ww", dt(2024, 1, 7), dt(2024, 1, 13), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateDiff(QString::fromLatin1(c.interval), c.a, c.b), c.expected)
            << c.interval << " " << c.a.toString().toStdString() << " " << c.b.toString().toStdString();
    // 7 January 2024 is a Sunday, so with weeks starting on Monday the boundary moves to the next
    // day.
    EXPECT_EQ(DateDiff(QStringLiteral("ww"), QDate(2024, 1, 6), QDate(2024, 1, 7), vbMonday), 0);
    EXPECT_EQ(DateDiff(QStringLiteral("ww"), QDate(2024, 1, 7), QDate(2024, 1, 8), vbMonday), 1);
}

TEST(VbDate, WeekdayAndDatePart)
{
    EXPECT_EQ(Weekday(QDate(2024, 1, 1)), 2);   // a Monday
    EXPECT_EQ(Weekday(QDate(2024, 1, 7)), 1);
    EXPECT_EQ(Weekday(QDate(2024, 1, 1), vbMonday), 1);
    // The system setting starts the week on Monday, which makes Sunday the seventh day.
    EXPECT_EQ(Weekday(QDate(2024, 1, 7), vbUseSystemDayOfWeek), 7);
    // 1 January 2021 is a Friday, so its week has only three days in 2021 and under the four-day
    // rule is still week 53 of 2020. Under the full-week rule week 1 starts on 4 January, and the
    // day before is in week 52.
    const struct {
        const char* interval;
        QDateTime date;
        VbDayOfWeek first;
        VbFirstWeekOfYear week;
        int expected;
    } cases[] = {
        {"ww", dt(2024, 1, 1), vbSunday, vbFirstJan1, 1},       {"ww", dt(2024, 1, 7), vbSunday, vbFirstJan1, 2},
        {"ww", dt(2024, 2, 1), vbSunday, vbFirstJan1, 5},       {"ww", dt(2023, 12, 31), vbMonday, vbFirstFourDays, 52},
        {"ww", dt(2021, 1, 1), vbMonday, vbFirstFourDays, 53},  {"ww", dt(2021, 1, 4), vbMonday, vbUseSystem, 1},
        {"ww", dt(2021, 1, 4), vbMonday, vbFirstFullWeek, 1},   {"ww", dt(2021, 1, 3), vbMonday, vbFirstFullWeek, 52},
        {"y", dt(2024, 12, 31), vbSunday, vbFirstJan1, 366},    {"q", dt(2024, 10, 1), vbSunday, vbFirstJan1, 4},
        {"w", dt(2024, 2, 1), vbSunday, vbFirstJan1, 5},        {"h", dt(2024, 2, 1, 13, 5, 9), vbSunday, vbFirstJan1, 13},
        {"n", dt(2024, 2, 1, 13, 5, 9), vbSunday, vbFirstJan1, 5}, {"s", dt(2024, 2, 1, 13, 5, 9), vbSunday, vbFirstJan1, 9},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DatePart(QString::fromLatin1(c.interval), c.date, c.first, c.week), c.expected)
            << c.interval << " " << c.date.toString().toStdString();
    // The three parts are packed into one number, so a wrong part shows in its own digits.
    EXPECT_EQ(Year(QDate(2024, 2, 1)) * 10000 + Month(QDate(2024, 2, 1)) * 100 + Day(QDate(2024, 2, 1)), 20240201);
    // Now is expected in whole seconds.
    EXPECT_EQ(Now().time().msec(), 0);
    EXPECT_EQ(Date(), Now().date());
}
