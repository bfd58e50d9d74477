// The polls the window tests wait for their dialogs with: each ends with the case that made it.
#include "KVR/testsupport/SystemDbFixture.h"
#include "platform/testsupport/TestHome.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <gtest/gtest-spi.h>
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


// A list open as a modal dialog, and in it a command that shows its dialog only after some work
// (the events of a status line): the wait passes over the list and takes the command's dialog.
TEST(ModalPoll, ADialogOfACommandInAnOpenModalListIsSeenBehindTheListsEvents)
{
    QDialog list;
    QDialog dialog;
    bool opened = false;
    // Should the wait miss the dialog, it still closes: the case fails instead of hanging.
    QTimer::singleShot(30000, kvrtest::caseScope(), [&dialog] { dialog.reject(); });
    systemdbtest::WhenModal<QDialog>([&](QDialog* shown) {
        opened = systemdbtest::OpensADialog(
            [&dialog] {
                QTest::qWait(50);
                dialog.exec();
            },
            [&dialog](QWidget* d) { return d == &dialog; });
        EXPECT_TRUE(list.isVisible()) << "the list stays";
        shown->reject();
    });
    list.exec();
    EXPECT_TRUE(opened);
}

// An act that stops half way (an ASSERT in it fails) leaves its dialog open: it is closed at the
// deadline with a failure, and the case ends instead of hanging.
TEST(ModalPoll, ADialogItsActLeftOpenIsClosedAtTheDeadlineWithAFailure)
{
    EXPECT_NONFATAL_FAILURE(
        {
            QDialog dialog;
            // Should nothing close it, the case fails instead of hanging.
            QTimer::singleShot(30000, kvrtest::caseScope(), [&dialog] { dialog.reject(); });
            systemdbtest::WhenModalWidget([](QWidget*) { return true; }, std::chrono::milliseconds(200));
            dialog.exec();
        },
        "a dialog left open by its act");
}

// A case that ends with a dialog open fails, and the dialog is not the next case's.
TEST(ModalPoll, ADialogACaseLeftOpenFailsItAndIsClosed)
{
    EXPECT_NONFATAL_FAILURE(
        {
            auto* left = new QDialog;
            left->setAttribute(Qt::WA_DeleteOnClose);
            left->setWindowTitle(QStringLiteral("Zapomenutý"));
            left->open();
            nextCase();
        },
        "a dialog left open: QDialog Zapomenutý");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(systemdbtest::OpensADialog([] {}));
}

} // namespace
