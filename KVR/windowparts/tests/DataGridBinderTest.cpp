/*
 * Checks the binder that lays a table view out from a user's stored column set and carries changes
 * between the two. SetUp adds a cost table and its default column definition to the fixture's
 * database; Open then builds a view and binder for one user, loads the set and attaches a
 * recordset. The cases change the definition by SQL before Open, or the set or the view after it,
 * and compare headings, grid indexes, widths, signals and clipboard text. Widths are kept in
 * twips, 15 to a pixel, while the view works in pixels.
 */
#include "KVRZaklad/core/tests/DataGridFixture.h"

#include "platform/testsupport/TestHome.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVR/windowparts/DataGridColumnModel.h"
#include "KVR/windowparts/cDataGrid.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace datagridtest;

namespace {

constexpr int kUser = 3;

class DataGridBinderTest : public DataGridTest {
protected:
    void SetUp() override
    {
        DataGridTest::SetUp();
        ASSERT_TRUE(connection->Execute(QStringLiteral(
            "CREATE TABLE Naklady (ID COUNTER, DatumVystaveni DATETIME, Celkem CURRENCY, Popis TEXT(50), VS TEXT(10))")));
        // Three rows, numbered 1 to 3 by the counter. The NULLs in Popis and VS give the copy
        // tests an empty cell in the middle and one at the end of a line.
        ASSERT_TRUE(connection->Execute(QStringLiteral(
            "INSERT INTO Naklady (DatumVystaveni, Celkem, Popis, VS) VALUES (#01/15/2026#, 1250.5, 'Voda', '111')")));
        ASSERT_TRUE(connection->Execute(QStringLiteral(
            "INSERT INTO Naklady (DatumVystaveni, Celkem, Popis, VS) VALUES (#02/15/2026#, 300, NULL, '222')")));
        ASSERT_TRUE(connection->Execute(QStringLiteral(
            "INSERT INTO Naklady (DatumVystaveni, Celkem, Popis, VS) VALUES (#03/15/2026#, 42, 'Plyn', NULL)")));
        // Of these four columns the first alone must be shown, and VS alone starts hidden, so a
        // fresh layout has three grid columns.
        Insert(kGrid, {0, 1, QStringLiteral("DatumVystaveni"), QStringLiteral("Vystaveno"), true, 1080, true,
                       QVariant(), 2, QStringLiteral("dd\\.mm\\.yyyy")});
        Insert(kGrid, {0, 2, QStringLiteral("Celkem"), QStringLiteral("Náklady"), true, 1080, false, QVariant(), 1,
                       QStringLiteral("#,##0.00")});
        Insert(kGrid, {0, 3, QStringLiteral("Popis"), QStringLiteral("Popis"), true, 2505, false});
        Insert(kGrid, {0, 4, QStringLiteral("VS"), QStringLiteral("VS"), false, 1080, false});
    }

    // A grid window: a table view and its binder, laid out for the user.
    void Open(bool withRows = true)
    {
        view = std::make_unique<QTableView>();
        view->resize(800, 300);
        binder = std::make_unique<cDataGrid>();
        binder->setConnection(connection);
        binder->setDataGrid(view.get());
        binder->setGridName(kGrid);
        binder->setUser(kUser);
        binder->LoadColSet();
        recordset = std::make_shared<cADODBRecordset>();
        recordset->setMainConnection(connection);
        // The counter starts at 1, so ID=0 matches nothing and gives an open recordset without
        // rows.
        recordset->OpenRecordset(withRows ? QStringLiteral("SELECT * FROM Naklady ORDER BY ID")
                                          : QStringLiteral("SELECT * FROM Naklady WHERE ID=0"));
        binder->setRecordset(recordset);
        view->show();
    }

    QStringList Headings() const
    {
        QStringList headings;
        for (int c = 0; c < view->model()->columnCount(); ++c)
            headings << view->model()->headerData(c, Qt::Horizontal).toString();
        return headings;
    }

    QList<int> GridIndexes() const
    {
        QList<int> indexes;
        // One entry per column of the set, in set order; -1 marks a column the grid does not show.
        for (const auto& item : binder->ColSet())
            indexes << cDataGridCols::Typed(item)->GridColIndex();
        return indexes;
    }

    QAbstractButton* Corner() const
    {
        // QTableView has no accessor for its corner button, so it is found as the direct child
        // that is a button.
        return view->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    }

    // Destroyed in reverse order of declaration, so the binder goes before the view it is attached
    // to.
    std::unique_ptr<QTableView> view;
    std::unique_ptr<cDataGrid> binder;
    std::shared_ptr<cADODBRecordset> recordset;
};

} // namespace

TEST_F(DataGridBinderTest, LayoutFollowsTheUsersSet)
{
    Open();
    EXPECT_EQ(Headings(), (QStringList{QStringLiteral("Vystaveno"), QStringLiteral("Náklady"), QStringLiteral("Popis")}));
    EXPECT_EQ(GridIndexes(), (QList<int>{0, 1, 2, -1}));
    // In pixels: 1080 / 15 = 72 and 2505 / 15 = 167.
    EXPECT_EQ(view->columnWidth(0), 72);
    EXPECT_EQ(view->columnWidth(2), 167);
    EXPECT_EQ(view->model()->rowCount(), 3);
    // Heading, field, alignment and number format of each column.
    const QAbstractItemModel* model = view->model();
    // A date stored with a two-digit day and month is written as everywhere else.
    EXPECT_EQ(model->index(0, 0).data().toString(), QStringLiteral("15.1.2026"));
    // 1250.5 under #,##0.00, with a no-break space between thousands and a decimal comma.
    EXPECT_EQ(model->index(0, 1).data().toString(), QStringLiteral("1\u00A0250,50"));
    EXPECT_EQ(model->index(2, 2).data().toString(), QStringLiteral("Plyn"));
    EXPECT_EQ(model->index(0, 0).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
    EXPECT_EQ(model->index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
    EXPECT_FALSE(binder->ColSet().WasModify());
    EXPECT_EQ(CountRows(QStringLiteral("[User]=3")), 4);   // the defaults copied to the user

    // A second load leaves the grid as it is.
    binder->ColSet().setSetVisible(4, true);
    binder->LoadColSet();
    // Still three columns, although the set now has four visible: a change in the set reaches the
    // grid through UpdateColSet.
    EXPECT_EQ(view->model()->columnCount(), 3);
}

TEST_F(DataGridBinderTest, MustShowColumnIsShownAndNothingShownKeepsOneColumn)
{
    // Changed before Open, so the user's copy of the defaults starts with no column visible;
    // must-show still brings the first one back.
    ASSERT_TRUE(connection->Execute(QStringLiteral("UPDATE DataGrids SET ColVisible=FALSE")));
    Open();
    EXPECT_EQ(Headings(), QStringList{QStringLiteral("Vystaveno")});
    EXPECT_TRUE(binder->ColSet().Item(1)->ColVisible());

    ASSERT_TRUE(connection->Execute(QStringLiteral("UPDATE DataGrids SET MustShow=FALSE")));
    cDataGrid empty;
    QTableView grid;
    empty.setConnection(connection);
    empty.setDataGrid(&grid);
    empty.setGridName(kGrid);
    // A user without a stored set gets the defaults, which by now have neither visible nor
    // must-show columns.
    empty.setUser(7);
    empty.LoadColSet();
    EXPECT_EQ(grid.model()->columnCount(), 1);
    EXPECT_EQ(empty.ColSet().Count(), 4);
}

TEST_F(DataGridBinderTest, DraggedWidthIsWrittenBackToTheRightColumn)
{
    Open();
    view->horizontalHeader()->resizeSection(1, 100);
    // Section 1 is the set's second column: 100 pixels * 15 = 1500 twips.
    EXPECT_EQ(binder->ColSet().Item(2)->ColWidth(), 1500.0f);
    EXPECT_TRUE(binder->ColSet().WasModify());

    // Hidden in the chooser: exactly that grid column goes, the later ones move down.
    binder->ColSet().setSetVisible(2, false);
    binder->UpdateColSet();
    EXPECT_EQ(Headings(), (QStringList{QStringLiteral("Vystaveno"), QStringLiteral("Popis")}));
    EXPECT_EQ(GridIndexes(), (QList<int>{0, -1, 1, -1}));
    // Popis has moved to section 1 but is still third in the set, so the width must find its
    // column by grid index; 200 * 15 = 3000.
    view->horizontalHeader()->resizeSection(1, 200);
    EXPECT_EQ(binder->ColSet().Item(3)->ColWidth(), 3000.0f);

    // Shown again, a column takes its place behind the nearest shown one before it.
    binder->ColSet().setSetVisible(4, true);
    binder->ColSet().setSetVisible(2, true);
    // 1500 / 15 gives the 100 pixels expected below once the update has applied the set's widths.
    binder->ColSet().Item(3)->setColWidth(1500.0f);
    binder->UpdateColSet();
    EXPECT_EQ(Headings(), (QStringList{QStringLiteral("Vystaveno"), QStringLiteral("Náklady"), QStringLiteral("Popis"),
                                       QStringLiteral("VS")}));
    EXPECT_EQ(GridIndexes(), (QList<int>{0, 1, 2, 3}));
    EXPECT_EQ(view->columnWidth(2), 100);
    EXPECT_EQ(view->model()->index(1, 3).data().toString(), QStringLiteral("222"));
}

TEST_F(DataGridBinderTest, FirstColumnShownAgainGoesToPositionZero)
{
    // With must-show cleared, the first column can be hidden; shown again, it has no shown column
    // before it to go behind.
    ASSERT_TRUE(connection->Execute(QStringLiteral("UPDATE DataGrids SET MustShow=FALSE")));
    Open();
    binder->ColSet().setSetVisible(1, false);
    binder->UpdateColSet();
    EXPECT_EQ(Headings(), (QStringList{QStringLiteral("Náklady"), QStringLiteral("Popis")}));
    binder->ColSet().setSetVisible(1, true);
    binder->UpdateColSet();
    EXPECT_EQ(Headings().first(), QStringLiteral("Vystaveno"));
    EXPECT_EQ(GridIndexes(), (QList<int>{0, 1, 2, -1}));
}

TEST_F(DataGridBinderTest, CornerClickSelectsEveryRow)
{
    Open();
    QSignalSpy pointer(binder.get(), &cDataGrid::MousePointer);
    QSignalSpy selChange(binder.get(), &cDataGrid::SelChange);
    ASSERT_NE(Corner(), nullptr);

    // The right button must do nothing: no selection, no pointer signal.
    QTest::mouseClick(Corner(), Qt::RightButton);
    EXPECT_TRUE(view->selectionModel()->selectedRows().isEmpty());
    EXPECT_EQ(pointer.count(), 0);

    // A click in a cell selects at most one row, so the three rows expected below come from the
    // corner click.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(1, 1)).center());
    EXPECT_LE(view->selectionModel()->selectedRows().size(), 1);

    QTest::mouseClick(Corner(), Qt::LeftButton);
    EXPECT_EQ(view->selectionModel()->selectedRows().size(), 3);
    // The work is bracketed by two pointer signals, 11 at its start and 0 at its end.
    ASSERT_EQ(pointer.count(), 2);
    EXPECT_EQ(pointer.at(0).at(0).toInt(), 11);
    EXPECT_EQ(pointer.at(1).at(0).toInt(), 0);
    ASSERT_FALSE(selChange.isEmpty());
    EXPECT_TRUE(selChange.last().at(0).toBool());
}

TEST_F(DataGridBinderTest, SelectAllOnNoRowsOnlyRestoresThePointer)
{
    Open(false);
    QSignalSpy pointer(binder.get(), &cDataGrid::MousePointer);
    QSignalSpy selChange(binder.get(), &cDataGrid::SelChange);
    binder->SelectAllGrid();
    // Without rows no 11 is sent beforehand, just the closing 0.
    ASSERT_EQ(pointer.count(), 1);
    EXPECT_EQ(pointer.at(0).at(0).toInt(), 0);
    EXPECT_EQ(selChange.count(), 0);
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
}

TEST_F(DataGridBinderTest, CopiesSelectedRowsAsTabSeparatedLines)
{
    binder = nullptr;
    ASSERT_TRUE(connection->Execute(QStringLiteral("UPDATE DataGrids SET ColVisible=TRUE")));
    Open();
    QGuiApplication::clipboard()->setText(QStringLiteral("staré"));
    binder->SelectAllGrid();
    QSignalSpy pointer(binder.get(), &cDataGrid::MousePointer);
    binder->CopyClipboard();
    const QString text = QGuiApplication::clipboard()->text();
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 5) << text.toStdString();   // four lines and the empty rest after the last CR LF
    EXPECT_EQ(lines[0], QStringLiteral("Vystaveno\tNáklady\tPopis\tVS"));
    EXPECT_EQ(lines[1].count(u'\t'), 3);
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("\tVoda\t111")));
    // The date is cut off before comparing. The amount is copied as 300, without the two decimals
    // of the column's format.
    EXPECT_EQ(lines[2].section(u'\t', 1), QStringLiteral("300\t\t222"));   // an empty cell keeps its place
    EXPECT_TRUE(lines[3].endsWith(QStringLiteral("\tPlyn\t")));
    EXPECT_EQ(lines[4], QString());
    ASSERT_EQ(pointer.count(), 2);
    EXPECT_EQ(pointer.at(0).at(0).toInt(), 11);
    EXPECT_EQ(pointer.at(1).at(0).toInt(), 0);
}

TEST_F(DataGridBinderTest, CopiesSelectedColumnsForEveryRow)
{
    ASSERT_TRUE(connection->Execute(QStringLiteral("UPDATE DataGrids SET ColVisible=TRUE")));
    Open();
    QSignalSpy selChange(binder.get(), &cDataGrid::SelChange);
    view->selectColumn(2);
    // Adds the fourth column to the selection, where another selectColumn would replace the third.
    view->selectionModel()->select(view->model()->index(0, 3),
                                   QItemSelectionModel::Select | QItemSelectionModel::Columns);
    ASSERT_FALSE(selChange.isEmpty());
    EXPECT_TRUE(selChange.last().at(0).toBool());
    binder->CopyClipboard();
    // All three rows follow the heading line, with a leading tab for the NULL in Popis and a
    // trailing one for the NULL in VS.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("Popis\tVS\r\nVoda\t111\r\n\t222\r\nPlyn\t\r\n"));

    // Nothing selected: nothing copied, the clipboard stays empty.
    view->clearSelection();
    EXPECT_FALSE(selChange.last().at(0).toBool());
    binder->CopyClipboard();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString());
}

TEST_F(DataGridBinderTest, FailuresAreReportedAndThePointerRestored)
{
    // Shadows the fixture's member, as the case needs a binder with nothing set: no view, no
    // recordset.
    cDataGrid binder;
    QSignalSpy pointer(&binder, &cDataGrid::MousePointer);
    binder.SelectAllGrid();   // no recordset
    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
    EXPECT_EQ(kvrtest::prompt().shown()[0].title, QStringLiteral("Chyba"));
    // The failure comes before any 11 is sent, so the single signal is the restoring 0.
    ASSERT_EQ(pointer.count(), 1);
    EXPECT_EQ(pointer.at(0).at(0).toInt(), 0);
}
