#pragma once
// Widens the shown columns of a grid to their caption and the widest value of the loaded rows.
// Stored column widths come from twips made for narrower fonts; a column is never narrowed, so
// a width the clerk set wider stays.
#include <functional>

class QAbstractItemView;
class QHeaderView;
class QTreeView;

namespace fit {

class ColumnFit {
public:
    // Rows measured of a long list: this many at its start, at its end and the shown ones (of a
    // list that shows all its columns, every row).
    static constexpr int EdgeRows = 1000;
    // A view's property naming a column that gives way to the others (the window sizes it and
    // its long texts are cut, each whole in its cell's tip): it is never widened here, and a cut
    // there whose tip holds the whole text is no fault.
    static constexpr const char* GivesWay = "kvrGivesWay";
    // A view's property asking that all its columns stay in sight (a dialog's short list whose
    // amounts a clerk reads side by side): the view is kept as wide as its fitted columns, and
    // its window grows with it as far as the screen lets it; its columns fit every row.
    static constexpr const char* ShowsAll = "kvrShowsAllColumns";
    // A view's property naming the last column kept in sight beside the one that gives way (the
    // columns after it lie beyond, where the list scrolls); set by Share.
    static constexpr const char* InSightTo = "kvrInSightTo";
    // The least room Share leaves the column that gives way.
    static constexpr int LeastGivingWay = 80;

    // Widens the view's interactive columns that need it; a view sized by Share is shared again.
    static void Fit(QAbstractItemView& view);
    // Sizes the view's columns to what their captions and rows need, and the column `givesWay`
    // to the room the columns up to `last` leave in the view (at least LeastGivingWay), so that those
    // stay in sight whole. Every later fit of the view (rows come, values change, the view is
    // resized) shares its width so again.
    static void Share(QAbstractItemView& view, int givesWay, int last);
    // A view sized by Share and resized since: the column that gives way takes the room the
    // others, kept as they are, leave now, up to the need Share measured (the rows not read again).
    static void ShareRoom(QAbstractItemView& view);
    // Widens the one column when it needs it.
    static void Widen(QAbstractItemView& view, int column);
    // The width the view takes to show its shown columns whole: theirs, its frame and, while its
    // rows need one, room for the vertical scroll bar.
    static int AllColumnsWidth(const QAbstractItemView& view);
    // The width a view sized by Share takes to show its columns through the one kept in sight at
    // their need, the one that gives way `room` pixels wide (at its need when negative): with its
    // frame and, while its rows need one, the vertical scroll bar. 0 for a view not shared.
    static int SharedWidth(const QAbstractItemView& view, int room = -1);
    // SharedWidth of a view Share has sized: the columns as wide as it made them, the one that
    // gives way at the need it measured (a long list's rows are not read again).
    static int SharedWidthAsSized(const QAbstractItemView& view);
    // The last column shown, the one a header stretches; -1 when none is.
    static int LastColumn(const QHeaderView& header);
    // The width the column needs for its caption and the measured rows' values.
    static int Need(const QAbstractItemView& view, int column);
    // The width a one-column pane (a tree of buildings) needs to show its names whole: the
    // column's need, the frame and room for the scroll bar; never less than `designed`, never
    // more than `most`.
    static int PaneWidth(const QAbstractItemView& view, int designed, int most);
    // A tree pane kept as wide as its names: `widen` gets the width for the names shown now and,
    // whenever an unfolded branch shows a name the pane would cut, a wider one. Never less than
    // `designed` or the pane's width, never more than what `most` gives at that moment.
    static void FollowPane(QTreeView& tree, int designed, std::function<int()> most, std::function<void(int)> widen);
};

} // namespace fit
