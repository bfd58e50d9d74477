/*
 * Checks when cRevizeAlert shows its window and its message, using a fake host that logs the calls
 * and a recorded prompt. With an agenda the run sets a status text, loads the due items, perhaps
 * alerts, then releases them and clears the status.
 */
#include "KVR/shell/IRevizeAlertHost.h"
#include "KVR/shell/cRevizeAlert.h"
#include "platform/testsupport/TestHome.h"

#include <gtest/gtest.h>

namespace {

// The defaults describe an agenda that loads well with nothing due; a test changes only what its
// case needs.
struct FakeAlertHost : IRevizeAlertHost {
    bool agenda = true;
    bool loads = true;
    int due = 0;
    QStringList log;
    bool HasAgenda() const override { return agenda; }
    void SetStatusText(const QString& text) override { log << "status " + text; }
    bool LoadDue() override
    {
        log << "load";
        return loads;
    }
    int DueCount() const override { return due; }
    void ShowAlert() override { log << "alert"; }
    void ReleaseDue() override { log << "release"; }
};

} // namespace

TEST(RevizeAlert, NoAgendaTouchesNothing)
{
    FakeAlertHost host;
    host.agenda = false;
    cRevizeAlert::RevizeRychlyPrehled(host, false);
    EXPECT_TRUE(host.log.isEmpty());
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
}

TEST(RevizeAlert, WhenTheWindowAndTheMessageCome)
{
    struct Case {
        bool atStartup;
        bool loads;
        int due;
        bool alert;
        bool message;
    };
    // The third and fifth rows differ only in loads, so there it is the failed load that
    // suppresses both window and message.
    const Case cases[] = {
        {true, true, 0, false, false},    // start-up, nothing due: silence
        {true, true, 3, true, false},     // start-up, due equipment listed
        {false, true, 0, true, true},     // menu, nothing due: window and message
        {false, true, 2, true, false},
        {false, false, 0, false, false},  // the load failed: nothing shown
    };
    for (const Case& c : cases) {
        FakeAlertHost host;
        host.loads = c.loads;
        host.due = c.due;
        // The host is new for each case but the prompt is shared, so an earlier message would
        // otherwise be counted here.
        kvrtest::prompt().clear();
        cRevizeAlert::RevizeRychlyPrehled(host, c.atStartup);
        EXPECT_EQ(host.log.contains("alert"), c.alert) << c.atStartup << c.due;
        EXPECT_EQ(host.log.first(), "status Kontroluji lhůty revizí ...");
        // Holds for every row, the failed load included: release comes first, then the emptied
        // status text.
        EXPECT_EQ(host.log.mid(host.log.size() - 2), (QStringList{"release", "status "}));
        if (c.message) {
            ASSERT_EQ(kvrtest::prompt().texts(), QStringList{"Všechna technická zařízení mají platné revize"});
            EXPECT_EQ(kvrtest::prompt().shown()[0].title, "Revize");
        } else {
            EXPECT_TRUE(kvrtest::prompt().shown().empty());
        }
    }
}
