// The paid advances window on the sample agenda, as a clerk uses it: open it from the menu,
// choose a building, build with the kinds all ticked and the period worked out, read the grid
// and its totals, clear the kinds from the popup and build again.
#include "KVR/app/frmMain.h"
#include "KVR/outputs/cPrehledGrid.h"
#include "KVR/outputs/frmVystupyZaplZalohy.h"
#include "KVR/outputs/modPrehledy.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/cLocalMenus.h"
#include "KVR/testsupport/PersonRegisterFixture.h"
#include "KVR/testsupport/TestTexts.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRVystupy/overviews/cVystupyZaplZalohy.h"
#include "platform/testsupport/TestHome.h"

#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace persontest {

// Opens the paid advances window through the main window's menu and compares what its grid shows
// with the object the window built it from. Set-up registers the overview windows and empties the
// prompt's record, and tear-down takes the commands out again. The helpers turn tree, list and
// grid into nodes and texts to compare. The test builds twice in the same window, so the second
// build also has to replace the columns and rows of the first.
class VystupyZaplZalohyWindow : public PersonRegister {
protected:
    void SetUp() override
    {
        PersonRegister::SetUp();
        modPrehledy::RegisterWindows();
        // Cleared last, so that a box recorded during set-up cannot spoil the later check that the
        // build asked nothing.
        kvrtest::prompt().clear();
    }
    void TearDown() override
    {
        PersonRegister::TearDown();
        // The registry is reached through instance() and outlives the fixture, so the names are
        // taken out by hand before another test registers them.
        for (const cCommandName name : {cmd::frmPrehledyUzivatelu, cmd::frmPrehledyPlatebNeplatici, cmd::frmPrehledyPlateb,
                                 cmd::frmPrehledyPlatebSluzby, cmd::frmVystupyZaplZalohy})
            cCommandRegistry::instance().Unregister(name);
    }
    frmVystupyZaplZalohy* open()
    {
        window->RunMenuCommand(QStringLiteral("mnuVystupyZalSluzby"));
        // The cast gives null when the active child is another kind of window or there is none.
        return qobject_cast<frmVystupyZaplZalohy*>(window->ActiveChild());
    }
    static QTreeWidgetItem* uzel(QTreeWidget* tree, const QString& start)
    {
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if ((*it)->text(0).startsWith(start))
                return *it;
        return nullptr;
    }
    static QStringList ticked(const QListWidget* list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->checkState() == Qt::Checked)
                out << list->item(i)->text();
        return out;
    }
    // Column 0 is skipped, so index n here is grid column n + 1: totals.at(4) below is column 5,
    // the first kind. A cell without an item reads as an empty text.
    static QStringList row(const cPrehledGrid* grid, int r)
    {
        QStringList out;
        for (int c = 1; c < grid->columnCount(); ++c)
            out << (grid->item(r, c) ? grid->item(r, c)->text() : QString());
        return out;
    }
};

TEST_F(VystupyZaplZalohyWindow, BuildsABuildingsTenanciesWithAColumnPerTickedKindAndTheTotals)
{
    auto* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Přehled předepsaných záloh"));
    EXPECT_EQ(open(), w);   // one instance
    // Page 1 holds the grid and stays disabled until something has been built.
    EXPECT_FALSE(w->tsPage()->isTabEnabled(1));
    const QStringList kinds = ticked(w->lstZalohy());
    ASSERT_FALSE(kinds.isEmpty());
    EXPECT_EQ(kinds.size(), w->lstZalohy()->count());
    EXPECT_TRUE(w->txtDatum(0)->Text().isEmpty());

    QTreeWidgetItem* dum = uzel(w->tvwDomy(), QStringLiteral("Květinová"));
    ASSERT_TRUE(dum);
    w->tvwDomy()->setCurrentItem(dum);
    w->cmdCreate()->click();
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{});
    // Both bounds come from the prescriptions and stand in the fields.
    EXPECT_EQ(w->Zalohy().ObdobiOd(), w->txtDatum(0)->Value().toDate());
    EXPECT_EQ(w->Zalohy().ObdobiDo(), w->txtDatum(1)->Value().toDate());
    EXPECT_EQ(w->Zalohy().ObdobiOd().day(), 1);
    EXPECT_TRUE(w->tsPage()->isTabEnabled(1));
    EXPECT_EQ(w->tsPage()->currentIndex(), 1);
    EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("Přehled předepsaných záloh - "))) << w->windowTitle().toStdString();
    EXPECT_TRUE(w->windowTitle().endsWith(dum->text(0))) << w->windowTitle().toStdString();

    const cVystupyZaplZalohy& z = w->Zalohy();
    cPrehledGrid* grid = w->fgPrehled();
    ASSERT_GT(z.Count(), 0);
    // Five fixed columns, one for each ticked kind, and the sum. With three kinds that makes 9:
    // kinds in columns 5 to 7, the sum in 8.
    ASSERT_EQ(grid->columnCount(), 5 + kinds.size() + 1);
    for (int k = 0; k < kinds.size(); ++k)
        EXPECT_EQ(grid->horizontalHeaderItem(5 + k)->text(), kinds.at(k));
    EXPECT_EQ(grid->horizontalHeaderItem(grid->columnCount() - 1)->text(), QStringLiteral("Celkem"));
    ASSERT_EQ(grid->rowCount(), z.Count() + 1);
    int r = 0;
    bool amount = false;
    for (const auto& item : z) {
        // Item and row point at each other: the item knows its row, and the row carries the item's
        // GridID.
        EXPECT_EQ(item->GridRow(), r);
        EXPECT_EQ(grid->RowData(r), item->GridID());
        EXPECT_EQ(row(grid, r), frmVystupyZaplZalohy::Bunky(*item));
        amount = amount || !item->ZalohyCelkem()->isZero();
        ++r;
    }
    // Without one amount other than zero the comparisons above would also pass on a grid of zeros.
    EXPECT_TRUE(amount) << "the sample's flats pay advances";
    const QStringList totals = row(grid, r);
    // The totals row stands for no tenancy and carries -1 in place of a GridID.
    EXPECT_EQ(grid->RowData(r), -1);
    EXPECT_EQ(totals.at(1), QStringLiteral("Celkem"));
    EXPECT_EQ(totals.back(), cPrehledGrid::Standard(z.ZalohyCelkemSum()));
    EXPECT_EQ(totals.at(4), cPrehledGrid::Standard(z.ZalohaSum(1)));
    EXPECT_TRUE(grid->item(r, 5)->font().bold());
    EXPECT_FALSE(grid->item(r, grid->columnCount() - 1)->font().bold());

    // "Zruš výběr" from the list's popup: the next build has no kinds' columns, totals of zero.
    window->LocalMenus().Choose(QStringLiteral("mnuLocalZaplZalohy"), QStringLiteral("Zruš výběr"));
    EXPECT_TRUE(ticked(w->lstZalohy()).isEmpty());
    w->tsPage()->setCurrentIndex(0);
    w->cmdCreate()->click();
    // 5 + 0 + 1: with no kinds ticked, column 5 is now the sum, and it reads zero down to the
    // totals row.
    ASSERT_EQ(grid->columnCount(), 6);
    ASSERT_EQ(grid->rowCount(), z.Count() + 1);
    for (int i = 0; i < grid->rowCount(); ++i)
        EXPECT_EQ(grid->item(i, 5)->text(), cPrehledGrid::Standard(vb::Currency())) << i;
    window->LocalMenus().Choose(QStringLiteral("mnuLocalZaplZalohy"), QStringLiteral("Vyber vše"));
    EXPECT_EQ(ticked(w->lstZalohy()), kinds);
}

} // namespace persontest
