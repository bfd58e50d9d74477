#pragma once
// How many pixels a text takes where it is shown: a grid cell, a header section. Shared by the
// check of cut texts and by the widening of grid columns, so both measure alike.
#include <QFont>
#include <QHash>
#include <QString>

class QAbstractItemView;
class QHeaderView;
class QModelIndex;

namespace fit {

class TextRoom {
public:
    // The widest line of the text as drawn (mnemonic ampersands gone).
    static int TextWidth(const QFont& font, const QString& text);
    // The same, rounded up: a cell, a header or a box shortens its text when it is wider by any
    // fraction of a pixel.
    static int ElidedWidth(const QFont& font, const QString& text);
    // The text a cell shows: its value as the view's delegate writes it.
    static QString CellText(const QAbstractItemView& view, const QModelIndex& index);
    // Widths of texts drawn in a view's own font, kept while one column is measured: the values
    // of a long list repeat down it.
    using TextWidths = QHash<QString, int>;
    // The width the cell's content takes: text, icon, check box and focus frame; indentation
    // of a tree's nested rows not included. `widths` keeps the texts of cells in the view's font.
    static int CellNeed(const QAbstractItemView& view, const QModelIndex& index, TextWidths* widths = nullptr);
    // The height the text takes drawn wrapped at its words in a cell of the view `width` pixels
    // wide, or 0 when a word of it is wider than the cell.
    static int WrappedHeight(const QAbstractItemView& view, const QFont& font, const QString& text, int width);
    // The header over the view's columns; null for a view without one.
    static QHeaderView* Columns(const QAbstractItemView& view);
    // The width the vertical header needs for its widest caption: the last row's number.
    static int RowNumbersNeed(const QHeaderView& header);
    // The width the section's caption takes with its margins and, when shown, the sort mark.
    static int HeaderNeed(const QHeaderView& header, int section);
};

} // namespace fit
