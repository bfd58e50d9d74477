/*
 * Runs the library's error trap and its root object against the test home's log file and recorded
 * prompts. The first test follows one raised error from Trap to the returned fallback, the log
 * line and the message; the second ties the life of the shared error object to the root object.
 * That object belongs to the library and not to a test, so the second test has to set it up again
 * at its end.
 */
#include "KVRZaklad/core/cKVRZaklad.h"
#include "KVRZaklad/core/modMain.h"

#include "platform/core/log/CurrentError.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/core/vberror/VbError.h"
#include "platform/testsupport/TestHome.h"

#include <QFile>
#include <gtest/gtest.h>

TEST(Library, TrappedErrorIsLoggedToKvrLogAndShownOnce)
{
    // Trap's second argument is the value it returns when the call raises.
    const bool result = modMain::Trap(QStringLiteral("cNajemneItem.LoadData"), false, []() -> bool {
        kvrlog::CurrentError::raise(vb::err::ObjectNotSet);
    });
    EXPECT_FALSE(result);
    EXPECT_EQ(kvrlog::CurrentError::get().Number, 0);

    QFile log(kvrtest::path(QStringLiteral("KVR.LOG")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    // Only the end of the log is compared, from the tab on, so whatever stands before the tab is
    // left open.
    EXPECT_TRUE(text.endsWith(QStringLiteral("\tKVRZaklad.cNajemneItem.LoadData: 91 - ")
                              + vb::ErrorText(vb::err::ObjectNotSet) + QStringLiteral("\r\n")))
        << text.toStdString();
    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
    EXPECT_EQ(kvrtest::prompt().shown()[0].title, QStringLiteral("Chyba"));
    EXPECT_EQ(kvrtest::prompt().shown()[0].icon, prompt::Icon::Exclamation);
}

TEST(Library, RootObjectReleaseDropsTheErrorObject)
{
    {
        cKVRZaklad root;
        ASSERT_TRUE(modMain::ErrObject());
        // Declared after root, so this reference is let go before root is destroyed.
        const auto held = modMain::ErrObject();
        held->ProcEnter(QStringLiteral("KVRZaklad.cX.P"));
        EXPECT_EQ(held->ProcTreeCount(), 1);
        held->ProcExit();
    }
    EXPECT_FALSE(modMain::ErrObject());
    // A trapping procedure still reports without an error object.
    EXPECT_EQ(modMain::Trap(QStringLiteral("cX.P"), 0, []() -> int { throw vb::VbError(vb::err::Overflow); }), 0);
    EXPECT_EQ(kvrtest::prompt().shown().size(), 1u);
    modMain::Main();   // later tests of this thread start from a fresh library
    EXPECT_TRUE(modMain::ErrObject());
}
