// The environment each case of a test program starts in, whatever the case before it left.
#include "platform/testsupport/TestHome.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The double click leaves the left button held, and the ASSERT proves that state first; otherwise
// the check after OnTestStart could pass without anything having been released.
TEST(TestHome, ACaseStartsWithTheMouseUpAfterADoubleClick)
{
    QWidget widget;
    QTest::mouseDClick(&widget, Qt::LeftButton);
    ASSERT_EQ(QGuiApplication::mouseButtons(), Qt::LeftButton) << "what the next case would inherit";
    kvrtest::Environment().OnTestStart(*::testing::UnitTest::GetInstance()->current_test_info());
    EXPECT_EQ(QGuiApplication::mouseButtons(), Qt::NoButton);
    QTest::mouseClick(&widget, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::mouseButtons(), Qt::NoButton);
}

TEST(TestHome, ACaseHasItsOwnProgramFolder)
{
    const QString first = kvrtest::home();
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(qEnvironmentVariable("KVR_HOME"), first);
    // Called by hand, as the listener does before each case: the new temporary folder replaces the
    // old one, whose QTemporaryDir removes it from disk when destroyed.
    kvrtest::Environment().OnTestStart(*::testing::UnitTest::GetInstance()->current_test_info());
    EXPECT_NE(kvrtest::home(), first);
    EXPECT_FALSE(QFileInfo::exists(first));
}

} // namespace
