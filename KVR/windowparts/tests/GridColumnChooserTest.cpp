/*
 * Checks the window that lets a user choose the visible grid columns, working on a real column set
 * built from small tables. The window is given a pointer to the set, fills its list from it and
 * writes each accepted change straight back, so the tests compare list rows with set items.
 * Default columns come from a loader function that each test supplies, and errors are read from
 * the recorded prompts.
 */
#include "KVR/windowparts/frmDataGridCols.h"
#include "KVRZaklad/core/grid/cDataGridCols.h"
#include "platform/testsupport/TestHome.h"

#include <QCoreApplication>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {

struct ColDef {
    int itemId;
    const char* caption;
    bool visible;
    bool mustShow;
    float width;
};

std::unique_ptr<cDataGridCols> makeSet(const QList<ColDef>& defs)
{
    auto set = std::make_unique<cDataGridCols>();
    for (const ColDef& d : defs) {
        auto col = set->CreateItem();
        col->setItemID(d.itemId);
        col->setColCaption(QString::fromUtf8(d.caption));
        col->setColVisible(d.visible);
        col->setMustShow(d.mustShow);
        col->setColWidth(d.width);
        // The item ID as text is the key, so an item can be found whatever its place in the set.
        set->Add(col, QString::number(d.itemId));
    }
    return set;
}

const QList<ColDef> UserCols{
    {1, "Číslo", true, true, 600}, {2, "Dodavatel", false, false, 900}, {3, "Částka", true, false, 700}};

// Rows count from 0 while the items here are numbered from 1, so row 1 shows item 2.
bool checked(const frmDataGridCols& w, int row) { return w.lstSloupce()->item(row)->checkState() == Qt::Checked; }

struct ChooserFixture : ::testing::Test {
    ChooserFixture() { window.setDataGridCols(set.get()); }
    // Declared before the window, so it is built first and outlives the window that holds a plain
    // pointer to it.
    std::unique_ptr<cDataGridCols> set = makeSet(UserCols);
    frmDataGridCols window;
};

} // namespace

TEST_F(ChooserFixture, FillingShowsTheSetAndChangesNothing)
{
    EXPECT_EQ(window.windowTitle(), "Zobrazované sloupce");
    ASSERT_EQ(window.lstSloupce()->count(), 3);
    EXPECT_EQ(window.lstSloupce()->item(1)->text(), "Dodavatel");
    EXPECT_TRUE(checked(window, 0));
    EXPECT_FALSE(checked(window, 1));
    EXPECT_EQ(window.lstSloupce()->currentRow(), 0);
    // Filling sets check states too, which must not be taken for changes by the user.
    EXPECT_FALSE(set->WasModify());
}

TEST_F(ChooserFixture, ACheckChangesTheSetAtOnceAndMustShowStays)
{
    window.lstSloupce()->item(1)->setCheckState(Qt::Checked);
    EXPECT_TRUE(set->Item(2)->ColVisible());
    EXPECT_TRUE(set->WasModify());
    // Column 1 must show, so its check comes back and the set keeps it visible.
    window.lstSloupce()->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_TRUE(checked(window, 0));
    EXPECT_TRUE(set->Item(1)->ColVisible());
}

TEST_F(ChooserFixture, FullAndMinimalDisplayKeepTheCurrentRow)
{
    window.lstSloupce()->setCurrentRow(2);
    window.mnuLocalFullShow_Click();
    EXPECT_TRUE(set->Item(2)->ColVisible() && set->Item(3)->ColVisible());
    EXPECT_EQ(window.lstSloupce()->currentRow(), 2);
    // Only the must-show column 1 stays; column 3 goes although it was visible at the start.
    window.mnuLocalMinShow_Click();
    EXPECT_TRUE(checked(window, 0));
    EXPECT_FALSE(checked(window, 1));
    EXPECT_FALSE(checked(window, 2));
    EXPECT_FALSE(set->Item(3)->ColVisible());
    EXPECT_EQ(window.lstSloupce()->currentRow(), 2);
}

TEST_F(ChooserFixture, RestoreDefaultsTakesVisibilityAndWidths)
{
    window.setDefaultsLoader([](const cDataGridCols&) {
        // The order differs from the user's set on purpose: matching by position would give column
        // 1 the width 1200, matching by ID gives it 500.
        return makeSet({{3, "Částka", false, false, 1200}, {1, "Číslo", false, true, 500}, {2, "Dodavatel", true, false, 800}});
    });
    window.mnuLocalLoadDefault_Click();
    EXPECT_TRUE(checked(window, 0));   // must show
    EXPECT_TRUE(checked(window, 1));
    EXPECT_FALSE(checked(window, 2));
    EXPECT_FLOAT_EQ(set->Item(1)->ColWidth(), 500);
    EXPECT_FLOAT_EQ(set->Item(3)->ColWidth(), 1200);
    EXPECT_TRUE(set->WasModify());
}

TEST_F(ChooserFixture, RestoreDefaultsMarksChangedEvenWithoutDefaults)
{
    // A null result means there are no defaults: visibility stays as it was, but the set still
    // counts as changed.
    window.setDefaultsLoader([](const cDataGridCols&) { return std::unique_ptr<cDataGridCols>(); });
    window.mnuLocalLoadDefault_Click();
    EXPECT_TRUE(set->WasModify());
    EXPECT_FALSE(checked(window, 1));
}

TEST_F(ChooserFixture, DefaultsLackingAColumnReportAndStop)
{
    // Row 0 finds its default and takes width 640; row 1 finds none for column 2, which raises
    // error 91 before the set is marked as changed.
    window.setDefaultsLoader([](const cDataGridCols&) { return makeSet({{1, "Číslo", true, true, 640}}); });
    window.mnuLocalLoadDefault_Click();
    EXPECT_FLOAT_EQ(set->Item(1)->ColWidth(), 640);   // the row before the error is done
    EXPECT_FALSE(set->WasModify());
    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
    EXPECT_EQ(kvrtest::prompt().shown()[0].title, "Chyba");
    EXPECT_TRUE(kvrtest::prompt().shown()[0].text.startsWith("KVR.frmDataGridCols.mnuLocalLoadDefault_Click: 91"));
}

TEST_F(ChooserFixture, TheListFollowsTheWindowSize)
{
    window.show();
    window.resize(300, 400);
    // Lets pending layout events run before the list's size is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(window.lstSloupce()->size(), QSize(300, 400));
}
