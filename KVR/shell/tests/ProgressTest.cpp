/*
 * Checks two ways of showing progress: cProgressBar, which drives a QProgressBar and raises
 * signals, and frmPrubeh, which follows percentages reported through a cPrubehEvent. The fixture
 * connects the three signals to a list and two counters, so a test can compare what the bar shows
 * with what was raised. The two may differ: on long runs the bar moves rarely while each step
 * still raises a change. The window test also covers cancelling, which the reporting code learns
 * from the result of Report.
 */
#include "KVR/shell/cProgressBar.h"
#include "KVR/shell/cPrubehEvent.h"
#include "KVR/shell/frmPrubeh.h"

#include <QFrame>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct ProgressFixture : ::testing::Test {
    ProgressFixture()
    {
        status.addPermanentWidget(&bar);
        status.show();
        progress.setControl(&bar);
        QObject::connect(&progress, &cProgressBar::OnChange, [this](float v) { changes << v; });
        QObject::connect(&progress, &cProgressBar::OnActivate, [this]() { ++activations; });
        QObject::connect(&progress, &cProgressBar::OnDeactivate, [this]() { ++deactivations; });
    }

    // Must stay declared before bar: addPermanentWidget makes it the bar's parent, and the bar,
    // destroyed first, detaches itself before the parent deletes its children.
    QStatusBar status;
    QProgressBar bar;
    cProgressBar progress;
    QList<float> changes;
    int activations = 0;
    int deactivations = 0;
};

} // namespace

TEST_F(ProgressFixture, RunOfActivateStepsDeactivate)
{
    progress.Activate(10);
    EXPECT_TRUE(progress.Visible());
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(bar.maximum(), 10);
    for (int i = 0; i < 12; ++i)
        progress.Increment();
    EXPECT_EQ(progress.Value(), 10.0f);
    EXPECT_EQ(bar.value(), 10);
    EXPECT_EQ(changes.size(), 10);   // steps beyond the maximum are ignored, silently
    // Setting the value it already has still raises a change, the eleventh, unlike the two ignored
    // increments.
    progress.setValue(10);
    EXPECT_EQ(changes.last(), 10.0f);
    EXPECT_EQ(changes.size(), 11);

    progress.Deactivate();
    EXPECT_EQ(progress.Value(), 0.0f);
    EXPECT_EQ(bar.value(), 0);
    EXPECT_FALSE(progress.Visible());
    EXPECT_EQ(deactivations, 1);
    EXPECT_EQ(changes.size(), 11);   // returning to Min raises no change
}

// A bar of up to a thousand steps shows each; a longer one the first step of each thousandth
// of its length and its last, while every step is still raised.
TEST_F(ProgressFixture, ALongRunMovesTheBarByThousandths)
{
    for (const int count : {1000, 10000, 25000}) {
        changes.clear();
        progress.Activate(float(count));
        EXPECT_EQ(bar.value(), 0) << count;
        const int part = std::max(1, count / 1000);
        bool shown = true;
        for (int i = 1; i <= count; ++i) {
            progress.Increment();
            // With 25000 steps part is 25: steps 1 to 24 leave the bar at 0, step 25 moves it to
            // 25, and step 49 still shows 25. One flag gathers the result, so a failure is
            // reported once per run, not once per step.
            shown = shown && bar.value() == i - i % part && bar.value() <= i;
        }
        EXPECT_TRUE(shown) << count;
        EXPECT_EQ(bar.value(), count);
        EXPECT_EQ(changes.size(), count);
        // For 25000 this sets 12501, no multiple of 25: a jump shows the exact value, not one
        // rounded down to its thousandth.
        progress.setValue(float(count) / 2 + 1);   // back into another thousandth: shown
        EXPECT_EQ(bar.value(), count / 2 + 1) << count;
        progress.Deactivate();
        EXPECT_EQ(bar.value(), 0);
    }
}

TEST_F(ProgressFixture, ActivateWithZeroKeepsTheMaximum)
{
    progress.Activate(7);
    progress.Increment();
    // Restarts the value at 0 and raises the activation again, although no Deactivate came
    // between.
    progress.Activate(0);
    EXPECT_EQ(progress.Max(), 7.0f);
    EXPECT_EQ(progress.Value(), 0.0f);
    EXPECT_EQ(activations, 2);
    progress.setVisible(true);   // already visible: raised again
    EXPECT_EQ(activations, 3);
}

TEST(ProgressWindow, PercentagesAndStorno)
{
    // Half of 3001 is 1500.5, and the expected width is the next whole number, not the truncated
    // one.
    EXPECT_EQ(frmPrubeh::FilledWidth(3001, 50), 1501);
    EXPECT_EQ(frmPrubeh::FilledWidth(3001, 0), 0);
    EXPECT_EQ(frmPrubeh::FilledWidth(6735, 100), 6735);

    frmPrubeh window;
    cPrubehEvent events;
    window.setPrubeh(&events);
    window.setLabelCaption(QStringLiteral("Zpracování předpisů"));
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Průběh zpracování"));
    EXPECT_FALSE(events.Report(50));
    EXPECT_EQ(window.Procento(), 50);
    EXPECT_NEAR(window.shpSource()->width(), window.pctTarget()->width() / 2, 1);
    QTest::mouseClick(window.cmdStorno(), Qt::LeftButton);
    EXPECT_EQ(window.shpSource()->isVisible(), false);
    // The click is remembered, not used up: both later reports return true, while the percentage
    // still advances to 70.
    EXPECT_TRUE(events.Report(60));
    EXPECT_TRUE(events.Report(70));
    EXPECT_EQ(window.Procento(), 70);
    window.setCancelButton(false);
    EXPECT_FALSE(window.cmdStorno()->isEnabled());
}
