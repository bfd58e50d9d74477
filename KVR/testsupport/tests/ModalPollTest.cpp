// The polls the window tests wait for their dialogs with: each ends with the case that made it.
#include "KVR/testsupport/SystemDbFixture.h"
#include "platform/testsupport/TestHome.h"

#include <QDialog>
#include <gtest/gtest.h>

namespace {

// Ends the running case and starts the next, as the test program does between two cases.
void nextCase()
{
    const auto& info = *::testing::UnitTest::GetInstance()->current_test_info();
    kvrtest::Environment between;
    between.OnTestEnd(info);
    between.OnTestStart(info);
}

TEST(ModalPoll, APollACaseLeftWaitingNeverTakesTheNextCasesDialog)
{
    // Shared, so that a poll that lived on could not reach a dead local here.
    const auto taken = std::make_shared<bool>(false);
    systemdbtest::WhenModalWidget([taken](QWidget*) {
        *taken = true;
        return true;
    });
    nextCase();
    bool ours = false;
    systemdbtest::WhenModal<QDialog>([&ours](QDialog* d) {
        ours = true;
        d->reject();
    });
    QDialog next;
    next.exec();
    EXPECT_TRUE(ours);
    EXPECT_FALSE(*taken);
}

TEST(ModalPoll, ADialogThatCameIsSeenAndOneThatDidNotIsNot)
{
    QDialog dialog;
    EXPECT_TRUE(systemdbtest::OpensADialog([&dialog] { dialog.exec(); }));
    EXPECT_FALSE(dialog.isVisible());
    // Shown without waiting for it: taken all the same.
    EXPECT_TRUE(systemdbtest::OpensADialog([&dialog] { dialog.open(); }));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(systemdbtest::OpensADialog([] {}));
    // Its poll has ended: the dialog after it is the next wait's.
    bool ours = false;
    systemdbtest::WhenModal<QDialog>([&ours](QDialog* d) {
        ours = true;
        d->reject();
    });
    dialog.exec();
    EXPECT_TRUE(ours);
}

} // namespace
