#include "platform/widgets/fit/ColumnFit.h"

#include "platform/widgets/fit/TextRoom.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTreeView>

namespace fit {

namespace {

bool insideBranch(QModelIndex row, const QModelIndex& branch)
{
    for (row = row.parent(); row.isValid(); row = row.parent())
        if (row == branch)
            return true;
    return false;
}

// A tree's rows as shown (unfolded branches included), at most `limit` of them; from the first
// row, or the rows a branch shows unfolded.
int treeNeed(const QTreeView& tree, int column, int limit, const QModelIndex& branch = {})
{
    const bool first = tree.header()->visualIndex(column) == 0;
    int need = 0;
    QModelIndex row = branch.isValid() ? tree.indexBelow(branch) : tree.model()->index(0, 0);
    for (int n = 0; row.isValid() && n < limit && (!branch.isValid() || insideBranch(row, branch));
         ++n, row = tree.indexBelow(row)) {
        int width = TextRoom::CellNeed(tree, row.siblingAtColumn(column));
        if (first) {
            int depth = 0;
            for (QModelIndex up = row.parent(); up.isValid(); up = up.parent())
                ++depth;
            width += tree.indentation() * (depth + (tree.rootIsDecorated() ? 1 : 0));
        }
        need = std::max(need, width);
    }
    return need;
}

// Branches among the first rows: a tree, not a list in a tree's clothes.
bool hasBranches(const QTreeView& tree)
{
    const QAbstractItemModel& model = *tree.model();
    for (int row = 0; row < std::min(model.rowCount(), 200); ++row)
        if (model.hasChildren(model.index(row, 0)))
            return true;
    return false;
}

// A flat list's first and last rows and the shown ones.
int listNeed(const QAbstractItemView& view, int column)
{
    const QAbstractItemModel& model = *view.model();
    const int rows = model.rowCount();
    const int shown = std::max(0, view.indexAt(QPoint(1, 1)).row());
    int need = 0;
    TextRoom::TextWidths widths;
    const auto measure = [&](int from, int to) {
        for (int row = std::max(0, from); row < std::min(rows, to); ++row)
            need = std::max(need, TextRoom::CellNeed(view, model.index(row, column), &widths));
    };
    // A list that shows all its columns is read side by side down all its rows: all are measured.
    if (view.property(ColumnFit::ShowsAll).toBool()) {
        measure(0, rows);
        return need;
    }
    measure(0, ColumnFit::EdgeRows);
    if (rows > ColumnFit::EdgeRows) {
        measure(std::max(ColumnFit::EdgeRows, rows - ColumnFit::EdgeRows), rows);
        measure(shown, shown + 100);
    }
    return need;
}

} // namespace

int ColumnFit::Need(const QAbstractItemView& view, int column)
{
    if (!view.model())
        return 0;
    const QHeaderView* header = TextRoom::Columns(view);
    int need = header ? TextRoom::HeaderNeed(*header, column) : 0;
    const auto* tree = qobject_cast<const QTreeView*>(&view);
    // A tree with branches is measured as shown, its unfolded rows included: its first row may
    // well be a leaf.
    if (tree && hasBranches(*tree))
        return std::max(need, treeNeed(*tree, column, 2 * EdgeRows));
    int cells = listNeed(view, column);
    if (tree && tree->rootIsDecorated() && header->visualIndex(column) == 0)
        cells += tree->indentation();
    // A table's grid line is part of the column, not of the cell that shows the text.
    if (const auto* table = qobject_cast<const QTableView*>(&view); table && table->showGrid() && cells > 0)
        cells += 1;
    return std::max(need, cells);
}

namespace {

// A pane as wide as its cells need, with its frame and a vertical scroll bar.
int paneFor(const QAbstractItemView& view, int cells)
{
    return cells + 2 * view.frameWidth() + view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &view);
}

// The view's width for columns `cells` wide. Room for the vertical scroll bar only while the rows
// need it: unused, it would stand as an empty strip at the header's end. A bar that comes with
// more rows narrows the view, which fits it again.
int viewFor(const QAbstractItemView& view, int cells)
{
    const QScrollBar* bar = view.verticalScrollBar();
    if (bar->isVisible() || bar->maximum() > bar->minimum())
        return paneFor(view, cells);
    return cells + 2 * view.frameWidth();
}

} // namespace

int ColumnFit::AllColumnsWidth(const QAbstractItemView& view)
{
    const QHeaderView* header = TextRoom::Columns(view);
    return header ? viewFor(view, header->length()) : 0;
}

namespace {

// What the column that gives way needed when Share last measured it.
constexpr const char* kGivesWayNeed = "kvrGivesWayNeed";

int givingNeed(const QAbstractItemView& view, int givesWay)
{
    const QVariant need = view.property(kGivesWayNeed);
    return need.isValid() ? need.toInt() : ColumnFit::Need(view, givesWay);
}

// The shared view's width with each shown column through the one in sight `width(column,
// givesWay)` wide; 0 for a view not shared.
int sharedWidth(const QAbstractItemView& view, const std::function<int(const QHeaderView&, int, int)>& width)
{
    const QHeaderView* header = TextRoom::Columns(view);
    const QVariant last = view.property(ColumnFit::InSightTo);
    if (!header || !view.model() || !last.isValid())
        return 0;
    const int givesWay = view.property(ColumnFit::GivesWay).toInt();
    int cells = 0;
    for (int column = 0; column <= std::min(last.toInt(), header->count() - 1); ++column)
        if (!header->isSectionHidden(column))
            cells += width(*header, column, givesWay);
    return viewFor(view, cells);
}

} // namespace

int ColumnFit::SharedWidth(const QAbstractItemView& view, int room)
{
    return sharedWidth(view, [&view, room](const QHeaderView&, int column, int givesWay) {
        return column == givesWay && room >= 0 ? room : Need(view, column);
    });
}

int ColumnFit::SharedWidthAsSized(const QAbstractItemView& view)
{
    return sharedWidth(view, [&view](const QHeaderView& header, int column, int givesWay) {
        return column == givesWay ? givingNeed(view, column) : header.sectionSize(column);
    });
}

int ColumnFit::PaneWidth(const QAbstractItemView& view, int designed, int most)
{
    return std::max(designed, std::min(paneFor(view, Need(view, 0)), most));
}

void ColumnFit::FollowPane(QTreeView& tree, int designed, std::function<int()> most, std::function<void(int)> widen)
{
    widen(PaneWidth(tree, designed, most()));
    // The branch's rows are there by now: a tree that loads them on unfolding does so first.
    QObject::connect(&tree, &QTreeView::expanded, &tree, [&tree, designed, most, widen](const QModelIndex& branch) {
        if (!tree.model() || branch.model() != tree.model())
            return;
        const int now = std::max(designed, tree.width());
        const int wanted = std::min(paneFor(tree, treeNeed(tree, 0, 2 * EdgeRows, branch.siblingAtColumn(0))), most());
        if (wanted > now)
            widen(wanted);
    });
}

namespace {

// The columns through the one kept in sight at their need, the one that gives way in the room
// they leave.
QHeaderView* sharedHeader(const QAbstractItemView& view, int givesWay)
{
    QHeaderView* header = TextRoom::Columns(view);
    return header && view.model() && givesWay >= 0 && givesWay < header->count() ? header : nullptr;
}

// The column that gives way in the room the shown columns through `last` leave as they are.
void giveRoom(QAbstractItemView& view, QHeaderView& header, int givesWay, int last)
{
    int others = 0;
    for (int column = 0; column <= std::min(last, header.count() - 1); ++column)
        if (column != givesWay && !header.isSectionHidden(column))
            others += header.sectionSize(column);
    header.resizeSection(givesWay, std::min(givingNeed(view, givesWay), std::max(ColumnFit::LeastGivingWay, view.viewport()->width() - others)));
}

void share(QAbstractItemView& view, int givesWay, int last)
{
    QHeaderView* header = sharedHeader(view, givesWay);
    if (!header)
        return;
    for (int column = 0; column < header->count(); ++column)
        if (column != givesWay && !header->isSectionHidden(column))
            header->resizeSection(column, ColumnFit::Need(view, column));
    view.setProperty(kGivesWayNeed, ColumnFit::Need(view, givesWay));
    giveRoom(view, *header, givesWay, last);
}

} // namespace

void ColumnFit::Share(QAbstractItemView& view, int givesWay, int last)
{
    view.setProperty(GivesWay, givesWay);
    view.setProperty(InSightTo, last);
    share(view, givesWay, last);
}

void ColumnFit::ShareRoom(QAbstractItemView& view)
{
    const QVariant last = view.property(InSightTo);
    QHeaderView* header = last.isValid() ? sharedHeader(view, view.property(GivesWay).toInt()) : nullptr;
    if (header)
        giveRoom(view, *header, view.property(GivesWay).toInt(), last.toInt());
}

void ColumnFit::Fit(QAbstractItemView& view)
{
    if (const QVariant last = view.property(InSightTo); last.isValid()) {
        share(view, view.property(GivesWay).toInt(), last.toInt());
        return;
    }
    // A table's row numbers: a long list outgrows the record selector's designed width.
    if (auto* table = qobject_cast<QTableView*>(&view); table && table->verticalHeader()->isVisible()) {
        QHeaderView* rows = table->verticalHeader();
        if (const int need = TextRoom::RowNumbersNeed(*rows); need > rows->width()) {
            const bool fixed = rows->minimumWidth() == rows->maximumWidth();
            fixed ? rows->setFixedWidth(need) : rows->setMinimumWidth(need);
        }
    }
    QHeaderView* header = TextRoom::Columns(view);
    if (!header || !view.model())
        return;
    for (int column = 0; column < header->count(); ++column)
        Widen(view, column);
}

int ColumnFit::LastColumn(const QHeaderView& header)
{
    for (int visual = header.count() - 1; visual >= 0; --visual)
        if (!header.isSectionHidden(header.logicalIndex(visual)))
            return header.logicalIndex(visual);
    return -1;
}

void ColumnFit::Widen(QAbstractItemView& view, int column)
{
    QHeaderView* header = TextRoom::Columns(view);
    if (!header || !view.model() || column < 0 || column >= header->count())
        return;
    const QVariant givesWay = view.property(GivesWay);
    // A hidden or zero-width column is a key the grid keeps out of sight.
    if (header->isSectionHidden(column) || header->sectionSize(column) == 0
        || header->sectionResizeMode(column) != QHeaderView::Interactive || (givesWay.isValid() && givesWay.toInt() == column))
        return;
    const int need = Need(view, column);
    if (need <= header->sectionSize(column))
        return;
    if (column == LastColumn(*header) && header->stretchLastSection())
        header->setStretchLastSection(false);
    header->resizeSection(column, need);
}

} // namespace fit
