// The overviews' period boxes: dates, months in either order, six-digit periods and years, and
// what is none of them.
#include "KVRVystupy/overviews/cObdobiZadani.h"
#include "platform/core/vb/VbDate.h"

#include <gtest/gtest.h>

namespace {

class ObdobiZadaniTest : public ::testing::Test {
protected:
    // The expectations are written against 18 December 2026: 2027/12, in the following year, is
    // accepted, while 2028/01 is refused.
    void SetUp() override { vb::setFixedNow(QDateTime(QDate(2026, 12, 18), QTime(9, 0))); }
    // Keeps the fixed time from carrying over into tests that run later.
    void TearDown() override { vb::setFixedNow(QDateTime()); }
};

TEST_F(ObdobiZadaniTest, MonthsAndYearsSpanTheirDays)
{
    // February shows that the end comes from the calendar: 29 days in 2024, 28 in 2026. An empty
    // Zapis marks a full date, whose start and end are the same day.
    const struct {
        const char* Text;
        QDate Zacatek;
        QDate Konec;
        const char* Zapis;
    } cases[] = {
        {"2026/01", QDate(2026, 1, 1), QDate(2026, 1, 31), "01/2026"},
        {"01/2026", QDate(2026, 1, 1), QDate(2026, 1, 31), "01/2026"},
        {"1/2026", QDate(2026, 1, 1), QDate(2026, 1, 31), "01/2026"},
        {"02.2024", QDate(2024, 2, 1), QDate(2024, 2, 29), "02/2024"},
        {" 2026 - 11 ", QDate(2026, 11, 1), QDate(2026, 11, 30), "11/2026"},
        {"202602", QDate(2026, 2, 1), QDate(2026, 2, 28), "02/2026"},
        {"2027/12", QDate(2027, 12, 1), QDate(2027, 12, 31), "12/2027"},
        {"2025", QDate(2025, 1, 1), QDate(2025, 12, 31), "2025"},
        // A date stays the day it names.
        {"15.01.2026", QDate(2026, 1, 15), QDate(2026, 1, 15), ""},
        {"3.2.2026", QDate(2026, 2, 3), QDate(2026, 2, 3), ""},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.Text);
        // Comparing whole optionals makes a refused text fail as a mismatch instead of reading an
        // empty value.
        EXPECT_EQ(cObdobiZadani::Zacatek(text), std::optional<QDate>(c.Zacatek)) << c.Text;
        EXPECT_EQ(cObdobiZadani::Konec(text), std::optional<QDate>(c.Konec)) << c.Text;
        EXPECT_EQ(cObdobiZadani::Zapis(text), QString::fromUtf8(c.Zapis)) << c.Text;
    }
}

TEST_F(ObdobiZadaniTest, RefusesWhatIsNoDateMonthOrYear)
{
    // Near misses of accepted forms: 202613 has six digits but month 13, 20261 only five, and
    // 31.02.2026 names a day February lacks.
    for (const char* text : {"", "abc", "13/2026", "2026/13", "00/2026", "202613", "2028/01", "01/2028", "2028",
                             "1899", "31.02.2026", "20261", "2026/01/xx", "32.1.2026"}) {
        // Both ends must refuse, or a text could yield half a range.
        EXPECT_FALSE(cObdobiZadani::Zacatek(QString::fromUtf8(text))) << text;
        EXPECT_FALSE(cObdobiZadani::Konec(QString::fromUtf8(text))) << text;
    }
    // Only the opening words are compared, so the rest of the message can change freely.
    EXPECT_TRUE(cObdobiZadani::Chyba().startsWith(QStringLiteral("Období se zadává jako datum")));
}

} // namespace
