/*
 * Tests the accounting period control, a year box and a month box, by typing into it as a user
 * would. The form puts a plain field on either side, so focus can enter and leave the control in
 * both directions, and its signals are counted and recorded. A key goes to the focused box; the
 * control filters it, moves the focus or refuses to let it go, and its messages are collected by
 * the test prompt. Pending events have to run before focus and messages are compared.
 */
#include "KVR/windowparts/ucObdobi.h"

#include "platform/testsupport/TestHome.h"

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

const QString kYearMessage = QStringLiteral("Musí být zadán platný rok !");
const QString kMonthMessage =
    QStringLiteral("Musí být zadán platný měsíc nebo nula, pokud se platba týká celého kalendářního roku !");
const QString kNoYearMessage = QStringLiteral("Musí být uveden rok !");

// A form with a field before and after the period, shown and active.
class ObdobiForm : public ::testing::Test {
protected:
    // The three fields are created in the order in which Tab should visit them. Key and focus
    // tests need an active window, hence the wait; if it fails, the fatal assertion in SetUp keeps
    // the test body from running.
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&form);
        before = new QLineEdit(&form);
        obdobi = new ucObdobi(&form);
        after = new QLineEdit(&form);
        layout->addWidget(before);
        layout->addWidget(obdobi);
        layout->addWidget(after);
        QObject::connect(obdobi, &ucObdobi::AfterUpdate, [this]() { ++afterUpdates; });
        QObject::connect(obdobi, &ucObdobi::KeyPress, [this](int& keyAscii, int index) {
            // The key arrives by reference after the control's own filter, so a refused character
            // is recorded as 0.
            keyPresses.append({keyAscii, index});
        });
        form.show();
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        before->setFocus(Qt::OtherFocusReason);
    }

    // Moves into the year box from outside, as Tab from the field before does.
    void enter()
    {
        QTest::keyClick(before, Qt::Key_Tab);
        settle();
        // A failed assertion leaves only this helper, not the calling test.
        ASSERT_TRUE(obdobi->txtRok()->hasFocus());
    }

    // Delivers what the last key posted, such as a focus change, so that the checks see the final
    // state.
    static void settle() { QCoreApplication::processEvents(); }

    // Asked anew for each step, because a completed year moves the focus between two calls.
    QWidget* focused() const { return QApplication::focusWidget(); }

    QWidget form;
    QLineEdit* before = nullptr;
    ucObdobi* obdobi = nullptr;
    QLineEdit* after = nullptr;
    int afterUpdates = 0;
    QList<std::pair<int, int>> keyPresses;
};

} // namespace

TEST_F(ObdobiForm, PeriodFromTheBoxes)
{
    // The upper limit moves with the calendar: next year is still a valid period, the year after
    // is not. Fixed years here would make the test fail with time.
    const QString nextYear = QString::number(QDate::currentDate().year() + 1);
    const QString tooLate = QString::number(QDate::currentDate().year() + 2);
    // The period is four digits of year and two of month, 2003 and 5 giving "200305", and an empty
    // month counts as 0. It is empty when either part is out of range, while the year and month
    // are still readable on their own.
    const struct {
        QString year;
        QString month;
        QString obdobi;
        int rok;
        int mesic;
    } cases[] = {
        {"2003", "5", "200305", 2003, 5},
        {"2003", "", "200300", 2003, 0},
        {"2003", "12", "200312", 2003, 12},
        {"1990", "1", "199001", 1990, 1},
        {nextYear, "1", nextYear + "01", nextYear.toInt(), 1},
        {"3", "", "", 3, 0},          // not a year of an accounting period
        {"1989", "5", "", 1989, 5},
        {tooLate, "5", "", tooLate.toInt(), 5},
        {"2003", "13", "", 2003, 12}, // the month reads as 12, the period as none
        {"", "5", "", 0, 5},
        {"0", "", "", 0, 0},
    };
    for (const auto& c : cases) {
        obdobi->txtRok()->setText(c.year);
        obdobi->txtMesic()->setText(c.month);
        EXPECT_EQ(obdobi->Obdobi(), c.obdobi) << c.year.toStdString() << "/" << c.month.toStdString();
        // An empty period converts to 0, the number expected for every refused case.
        EXPECT_EQ(obdobi->ObdobiLng(), c.obdobi.toInt()) << c.year.toStdString();
        EXPECT_EQ(obdobi->ObdobiRok(), c.rok) << c.year.toStdString();
        EXPECT_EQ(obdobi->ObdobiMesic(), c.mesic) << c.month.toStdString();
    }
}

TEST_F(ObdobiForm, SettingThePeriod)
{
    obdobi->setObdobi(QStringLiteral("200305"));
    EXPECT_EQ(obdobi->txtRok()->text(), QStringLiteral("2003"));
    EXPECT_EQ(obdobi->txtMesic()->text(), QStringLiteral("05"));
    EXPECT_EQ(obdobi->ObdobiLng(), 200305);
    // Too short, too long, a letter O in place of a zero, and empty. The valid period is set again
    // before each, so the empty boxes prove that the bad value cleared them.
    for (const char* other : {"2003", "2003051", "20O305", ""}) {
        obdobi->setObdobi(QStringLiteral("200305"));
        obdobi->setObdobi(QString::fromUtf8(other));
        EXPECT_EQ(obdobi->txtRok()->text(), QString()) << other;
        EXPECT_EQ(obdobi->txtMesic()->text(), QString()) << other;
    }
    obdobi->setObdobiRok(0);
    EXPECT_EQ(obdobi->txtRok()->text(), QStringLiteral("0"));
    EXPECT_EQ(obdobi->Obdobi(), QString());
    obdobi->setObdobiRok(2004);
    obdobi->setObdobiMesic(5);
    // Setting the month alone writes it without a leading zero, unlike the "05" from a whole
    // period; the period still pads it to "200405".
    EXPECT_EQ(obdobi->txtMesic()->text(), QStringLiteral("5"));
    EXPECT_EQ(obdobi->Obdobi(), QStringLiteral("200405"));
}

TEST_F(ObdobiForm, CompleteYearMovesOnAndWrongYearStays)
{
    enter();
    // The fourth digit completes the year and moves the focus without Tab.
    QTest::keyClicks(focused(), QStringLiteral("2003"));
    EXPECT_EQ(focused(), obdobi->txtMesic());
    EXPECT_TRUE(kvrtest::prompt().shown().empty());

    obdobi->txtRok()->clear();
    obdobi->txtRok()->setFocus(Qt::OtherFocusReason);
    // One year below the lowest accepted, 1990: the message comes at the fourth digit and the
    // focus stays.
    QTest::keyClicks(focused(), QStringLiteral("1989"));
    settle();
    EXPECT_EQ(focused(), obdobi->txtRok());
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList({kYearMessage}));
    EXPECT_EQ(kvrtest::prompt().shown()[0].title, QStringLiteral("Zúčtovací obdobi"));
    EXPECT_EQ(kvrtest::prompt().shown()[0].icon, prompt::Icon::Exclamation);

    // Leaving with the wrong year is refused as well.
    kvrtest::prompt().clear();
    QTest::keyClick(focused(), Qt::Key_Tab);
    settle();
    EXPECT_EQ(focused(), obdobi->txtRok());
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList({kYearMessage}));
}

TEST_F(ObdobiForm, OnlyDigitsAndEnterMovesOn)
{
    enter();
    // Five keys, of which only 2 and 0 get through. The refused ones are still signalled, with key
    // 0, and index 1 stands for the year box.
    QTest::keyClicks(focused(), QStringLiteral("2a.0-"));
    EXPECT_EQ(obdobi->txtRok()->text(), QStringLiteral("20"));
    const QList<std::pair<int, int>> expected = {{'2', 1}, {0, 1}, {0, 1}, {'0', 1}, {0, 1}};
    EXPECT_EQ(keyPresses, expected);

    // Completes "20" to 2003, which moves on to the month.
    QTest::keyClicks(focused(), QStringLiteral("03"));
    ASSERT_EQ(focused(), obdobi->txtMesic());
    keyPresses.clear();
    QTest::keyClick(focused(), Qt::Key_Return);
    settle();
    EXPECT_EQ(focused(), after);
    // Enter is used up for moving on and is not signalled as a key press.
    EXPECT_TRUE(keyPresses.isEmpty());
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
}

TEST_F(ObdobiForm, MonthIsCheckedWhenLeft)
{
    enter();
    QTest::keyClicks(focused(), QStringLiteral("2003"));
    // Two digits do not trigger the check here; the message comes only when Tab tries to leave the
    // box.
    QTest::keyClicks(focused(), QStringLiteral("13"));
    QTest::keyClick(focused(), Qt::Key_Tab);
    settle();
    EXPECT_EQ(focused(), obdobi->txtMesic());
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList({kMonthMessage}));
    EXPECT_EQ(afterUpdates, 0);

    QTest::keyClicks(focused(), QStringLiteral("12"));   // replaces the selected text
    QTest::keyClick(focused(), Qt::Key_Return);
    settle();
    EXPECT_EQ(focused(), after);
    // The refused attempt with 13 did not count, so a single update is signalled for the accepted
    // 12.
    EXPECT_EQ(afterUpdates, 1);
    EXPECT_EQ(obdobi->Obdobi(), QStringLiteral("200312"));
}

TEST_F(ObdobiForm, MonthWithoutYearSendsBackToTheYear)
{
    enter();
    // An empty year may be left without a message; it is missed only once a month has been
    // entered.
    QTest::keyClick(focused(), Qt::Key_Tab);
    settle();
    QTest::keyClicks(focused(), QStringLiteral("5"));
    QTest::keyClick(focused(), Qt::Key_Tab);
    settle();
    EXPECT_EQ(focused(), obdobi->txtRok());
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList({kNoYearMessage}));
    EXPECT_EQ(kvrtest::prompt().shown()[0].title, QStringLiteral("Zúčtovací období"));
    EXPECT_EQ(afterUpdates, 0);
}

TEST_F(ObdobiForm, AfterUpdateOnlyWhenTheMonthBoxIsLeftAfterAChange)
{
    // A period set by code is not a change by the user, so passing through both boxes must not
    // signal an update.
    obdobi->setObdobi(QStringLiteral("200305"));
    enter();
    QTest::keyClick(focused(), Qt::Key_Tab);   // through the month without a change
    QTest::keyClick(focused(), Qt::Key_Tab);
    settle();
    EXPECT_EQ(focused(), after);
    EXPECT_EQ(afterUpdates, 0);

    // Only the year changed, left from the year box backwards.
    QTest::keyClick(focused(), Qt::Key_Backtab);
    QTest::keyClick(focused(), Qt::Key_Backtab);
    settle();
    ASSERT_EQ(focused(), obdobi->txtRok());
    // The text is selected on entry, so a single Backspace empties the year, and an empty year can
    // be left without a message.
    QTest::keyClick(focused(), Qt::Key_Backspace);
    QTest::keyClick(focused(), Qt::Key_Backtab);
    settle();
    EXPECT_EQ(focused(), before);
    EXPECT_EQ(afterUpdates, 0);

    // A year typed, then the month left.
    QTest::keyClick(focused(), Qt::Key_Tab);
    // The month still holds "05" from the start, so the new year gives 200405. The fourth digit
    // has already moved to the month box, and the one Tab below leaves the control.
    QTest::keyClicks(focused(), QStringLiteral("2004"));
    QTest::keyClick(focused(), Qt::Key_Tab);
    settle();
    EXPECT_EQ(focused(), after);
    EXPECT_EQ(afterUpdates, 1);
    EXPECT_EQ(obdobi->Obdobi(), QStringLiteral("200405"));
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
}

TEST_F(ObdobiForm, EnteringSelectsTheWholeText)
{
    obdobi->setObdobi(QStringLiteral("200305"));
    enter();
    EXPECT_EQ(obdobi->txtRok()->selectedText(), QStringLiteral("2003"));
}

TEST_F(ObdobiForm, KeepsItsSize)
{
    const QSize size = obdobi->size();
    EXPECT_EQ(size, QSize(81, 19));
    // The control keeps its fixed size, so the request has no effect.
    obdobi->resize(300, 100);
    EXPECT_EQ(obdobi->size(), size);
}

TEST_F(ObdobiForm, StoredProperties)
{
    QVariantMap bag;
    obdobi->WriteProperties(bag);
    EXPECT_TRUE(bag.isEmpty());   // defaults are not written

    QStringList changed;
    QObject::connect(obdobi, &ucObdobi::PropertyChanged, [&changed](const QString& name) { changed << name; });
    obdobi->setLocked(true);
    obdobi->setBackColor(0x00FFFF);
    obdobi->WriteProperties(bag);
    EXPECT_EQ(bag.value(QStringLiteral("Locked")).toBool(), true);
    EXPECT_EQ(bag.value(QStringLiteral("BackColor")).toLongLong(), 0x00FFFF);
    EXPECT_EQ(bag.size(), 2);
    EXPECT_EQ(changed, QStringList({QStringLiteral("Locked"), QStringLiteral("BackColor")}));
    EXPECT_TRUE(obdobi->txtMesic()->isReadOnly());
    // Colours keep red in the lowest byte: 0x00FFFF is red 255, green 255, blue 0, which Qt takes
    // in the order red, green, blue.
    EXPECT_EQ(obdobi->txtMesic()->palette().color(QPalette::Base), QColor(255, 255, 0));

    ucObdobi other;
    bag.insert(QStringLiteral("ForeColor"), QStringLiteral("modrá"));   // unreadable: skipped
    other.ReadProperties(bag);
    EXPECT_TRUE(other.Locked());
    EXPECT_EQ(other.BackColor(), 0x00FFFFu);
    // An unreadable value leaves the property as it was, and so does one missing from the bag, as
    // Enabled below.
    EXPECT_EQ(other.ForeColor(), 0x80000008u);
    EXPECT_TRUE(other.Enabled());
}
