// The overview grid on its own: rows held back during a build go in together and in their order,
// the totals widen a column as resizing it to its contents would, and a resize shares out the
// widths measured for the rows.
#include "KVR/outputs/cPrehledGrid.h"
#include "KVR/testsupport/TestTexts.h"
#include "KVR/testsupport/TextCountingDelegate.h"
#include "platform/widgets/fit/ColumnFit.h"
#include "platform/widgets/twips/Twips.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

const QString kPrehledGridFormat = QStringLiteral("|<Označení|<Nájemce|>Částka");

QStringList PrehledGridRadek(const cPrehledGrid& Grid, int Row)
{
    QStringList out{QString::number(Grid.RowData(Row))};
    for (int c = 1; c < Grid.columnCount(); ++c)
        out << (Grid.item(Row, c) ? Grid.item(Row, c)->text() : QStringLiteral("-"));
    return out;
}

QList<QStringList> PrehledGridRadky(const cPrehledGrid& Grid)
{
    QList<QStringList> out;
    for (int r = 0; r < Grid.rowCount(); ++r)
        out << PrehledGridRadek(Grid, r);
    return out;
}

TEST(PrehledGrid, RowsHeldBackGoInTogetherWithTheIndicesTheyWereGiven)
{
    cPrehledGrid grid(kPrehledGridFormat, {360, 1200, 1200, 1200});
    grid.Odloz();
    EXPECT_EQ(grid.PridejRadek(1, {"Byt 1", "Novák", "100,00"}, true), 0);
    EXPECT_EQ(grid.PridejRadek(2, {"Byt 2", "Dvořák", "200,00"}, false), 1);
    // Nothing shows before the rows go in: the grid keeps its empty row.
    EXPECT_EQ(grid.rowCount(), 1);
    grid.PridejSoucty({"C E L K E M", "", "300,00"});
    EXPECT_EQ(grid.PridejRadek(3, {"Byt 3", "Malá", "1,00"}, false), 3);
    grid.Dopln();
    const QList<QStringList> expected{{"1", "Byt 1", "Novák", "100,00"},
                                      {"2", "Byt 2", "Dvořák", "200,00"},
                                      {"-1", "C E L K E M", "", "300,00"},
                                      {"3", "Byt 3", "Malá", "1,00"}};
    EXPECT_EQ(PrehledGridRadky(grid), expected);

    // Emptied while rows wait: they are dropped, and rows are added at once again after Dopln.
    grid.Vyprazdni();
    grid.Odloz();
    grid.PridejRadek(1, {"Byt 9", "Nový", "9,00"}, true);
    grid.Vyprazdni();
    grid.Dopln();
    EXPECT_EQ(PrehledGridRadky(grid), (QList<QStringList>{{"0", "-", "-", "-"}}));
    EXPECT_EQ(grid.PridejRadek(4, {"Byt 4", "Horák", "4,00"}, true), 0);
    EXPECT_EQ(PrehledGridRadky(grid), (QList<QStringList>{{"4", "Byt 4", "Horák", "4,00"}}));
}

TEST(PrehledGrid, TheTotalsWidenAColumnAsResizingToItsContentsWould)
{
    struct Case {
        const char* name;
        QStringList row, totals;
    };
    const QList<Case> cases{
        {"short texts", {"Byt 1", "Novák", "1,00"}, {"C E L K E M", "", "1,00"}},
        {"a long tenant", {"Byt 1", "Společenství vlastníků jednotek Květinová 1234", "1,00"}, {"C E L K E M", "", "1,00"}},
        {"a long total", {"Byt 1", "Novák", "1,00"}, {"C E L K E M", "", "123 456 789 012,00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cPrehledGrid grid(kPrehledGridFormat, {360, 600, 600, 600});
        cPrehledGrid reference(kPrehledGridFormat, {360, 600, 600, 600});
        for (cPrehledGrid* g : {&grid, &reference}) {
            g->PridejRadek(1, c.row, true);
            g->PridejRadek(2, c.row, false);
            g->PridejSoucty(c.totals);
        }
        // The designed width, or the contents' when wider.
        for (int col = 1; col < reference.columnCount(); ++col) {
            reference.resizeColumnToContents(col);
            EXPECT_EQ(grid.columnWidth(col), qMax(twips::toPixels(600), reference.columnWidth(col))) << col;
        }
    }
}

TEST(PrehledGrid, AResizeSharesOutTheWidthsMeasuredForTheRows)
{
    TextCountingDelegate counter;
    QWidget host;
    host.resize(900, 400);
    auto* grid = new cPrehledGrid(kPrehledGridFormat, {360, 1200, 1200, 1200}, &host);
    grid->setItemDelegateForColumn(3, &counter);
    grid->setZalomeni(1);
    for (int r = 0; r < 40; ++r)
        grid->PridejRadek(r + 1, {QStringLiteral("Dlouhá ulice %1 / byt č. %1").arg(r), QStringLiteral("Novák"),
                                  QStringLiteral("1 000,00")},
                          r == 0);
    grid->PridejSoucty({QStringLiteral("C E L K E M"), QString(), QStringLiteral("40 000,00")});
    grid->resize(700, 300);
    host.show();
    const auto widths = [grid] {
        QList<int> out;
        for (int c = 0; c < grid->columnCount(); ++c)
            out << grid->columnWidth(c);
        return out;
    };
    const QList<int> before = widths();

    // Narrower, wider and back: nothing measured again, the same columns at the same width.
    counter.Reset();
    for (int width : {300, 500, 900, 700})
        grid->resize(width, 300);
    EXPECT_EQ(counter.Texts(), 0);
    EXPECT_EQ(widths(), before);

    // A changed text is measured at the next resize.
    grid->item(5, 3)->setText(QStringLiteral("123 456 789 000,00"));
    grid->resize(710, 300);
    EXPECT_GT(counter.Texts(), 0);
    EXPECT_GT(grid->columnWidth(3), before.at(3));
}

TEST(PrehledGrid, ALongOverviewMeasuresTheRowsBroughtIntoViewAtTheNextResize)
{
    QWidget host;
    host.resize(900, 400);
    auto* grid = new cPrehledGrid(kPrehledGridFormat, {360, 1200, 1200, 1200}, &host);
    grid->setZalomeni(1);
    // Beyond the first and the last rows that are measured of a long list, one long tenant.
    const int rows = 3 * fit::ColumnFit::EdgeRows;
    const int longRow = rows / 2;
    grid->Odloz();
    for (int r = 0; r < rows; ++r)
        grid->PridejRadek(r + 1, {QStringLiteral("Byt %1").arg(r),
                                  r == longRow ? QStringLiteral("Společenství vlastníků jednotek Květinová 1234")
                                               : QStringLiteral("Novák"),
                                  QStringLiteral("1,00")},
                          r == 0);
    grid->PridejSoucty({QStringLiteral("C E L K E M"), QString(), QStringLiteral("1,00")});
    grid->resize(700, 300);
    host.show();
    const int narrow = grid->columnWidth(2);

    grid->resize(690, 300);
    EXPECT_EQ(grid->columnWidth(2), narrow);
    grid->scrollTo(grid->model()->index(longRow, 2), QAbstractItemView::PositionAtTop);
    grid->resize(700, 300);
    EXPECT_GT(grid->columnWidth(2), narrow);
}

} // namespace
