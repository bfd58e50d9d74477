#include "platform/widgets/fit/TextRoom.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextLayout>
#include <QTreeView>

#include <cmath>

namespace fit {

namespace {

qreal widestLine(const QFont& font, const QString& text)
{
    QString shown = text;
    shown.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QString& line : shown.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// A cell's text as its delegate lays it out: a line is elided once its laid-out width, which
// takes in a last glyph reaching past its advance ("rozdělení"), passes the cell's room.
int laidOutWidth(const QFont& font, const QString& text)
{
    qreal widest = 0;
    for (const QString& line : text.split(u'\n')) {
        QTextLayout layout(line, font);
        layout.beginLayout();
        QTextLine laid = layout.createLine();
        laid.setLineWidth(1e6);
        layout.endLayout();
        widest = std::max({widest, laid.naturalTextWidth(), QFontMetricsF(font).horizontalAdvance(line)});
    }
    return static_cast<int>(std::ceil(widest - 0.01));
}

// A cell's text in its own font, or in the view's through the widths measured before.
int cellTextWidth(const QAbstractItemView& view, const QVariant& font, const QString& text, TextRoom::TextWidths* widths)
{
    if (font.isValid() || !widths)
        return laidOutWidth(font.isValid() ? font.value<QFont>() : view.font(), text);
    auto known = widths->constFind(text);
    if (known == widths->cend())
        known = widths->insert(text, laidOutWidth(view.font(), text));
    return *known;
}

} // namespace

int TextRoom::TextWidth(const QFont& font, const QString& text)
{
    return qRound(widestLine(font, text));
}

int TextRoom::ElidedWidth(const QFont& font, const QString& text)
{
    return static_cast<int>(std::ceil(widestLine(font, text) - 0.01));
}

QString TextRoom::CellText(const QAbstractItemView& view, const QModelIndex& index)
{
    const QVariant value = index.data(Qt::DisplayRole);
    if (const auto* delegate = qobject_cast<const QStyledItemDelegate*>(view.itemDelegateForIndex(index)))
        return delegate->displayText(value, view.locale());
    return value.toString();
}

int TextRoom::CellNeed(const QAbstractItemView& view, const QModelIndex& index, TextWidths* widths)
{
    const QString text = CellText(view, index);
    const QVariant font = index.data(Qt::FontRole);
    const QStyle* style = view.style();
    // The style keeps this margin at either side of the text, of the icon and of the check box.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    int need = text.isEmpty() ? 0 : cellTextWidth(view, font, text, widths) + 2 * margin;
    if (index.data(Qt::DecorationRole).isValid()) {
        const int icon = view.iconSize().isValid() ? view.iconSize().width()
                                                   : style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &view);
        need += icon + 2 * margin;
    }
    if (index.data(Qt::CheckStateRole).isValid())
        need += style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &view) + 2 * margin;
    return need;
}

int TextRoom::WrappedHeight(const QAbstractItemView& view, const QFont& font, const QString& text, int width)
{
    // The style keeps this margin at either side of a cell's text.
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    const int room = width - 2 * margin;
    if (room <= 0)
        return 0;
    const QRect bounds = QFontMetrics(font).boundingRect(QRect(0, 0, room, 1 << 20), Qt::TextWordWrap, text);
    return bounds.width() > room ? 0 : bounds.height();
}

QHeaderView* TextRoom::Columns(const QAbstractItemView& view)
{
    if (const auto* tree = qobject_cast<const QTreeView*>(&view))
        return tree->header();
    if (const auto* table = qobject_cast<const QTableView*>(&view))
        return table->horizontalHeader();
    return nullptr;
}

int TextRoom::RowNumbersNeed(const QHeaderView& header)
{
    const int rows = header.model() ? header.model()->rowCount() : 0;
    if (rows == 0)
        return 0;
    const QString last = header.model()->headerData(rows - 1, Qt::Vertical).toString();
    const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    return last.isEmpty() ? 0 : ElidedWidth(header.font(), last) + 2 * margin + 2;
}

int TextRoom::HeaderNeed(const QHeaderView& header, int section)
{
    if (!header.model())
        return 0;
    const QString text = header.model()->headerData(section, header.orientation()).toString();
    if (text.isEmpty())
        return 0;
    const QStyle* style = header.style();
    const int margin = style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    // The section is drawn in the model's font for it, and bold whenever it is highlighted (a
    // column that meets the selection: every column once a whole row is selected), so a header
    // that highlights is measured bold.
    QFont font = header.font();
    if (const QVariant own = header.model()->headerData(section, header.orientation(), Qt::FontRole); own.canConvert<QFont>())
        font = own.value<QFont>();
    if (header.highlightSections())
        font.setBold(true);
    int need = ElidedWidth(font, text) + 2 * margin;
    // The sorted column has its arrow beside the caption, with the room the header itself asks
    // for them together.
    if (header.isSortIndicatorShown() && header.sortIndicatorSection() == section)
        need = std::max(need + style->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, &header) + margin,
                        header.sectionSizeHint(section));
    return need;
}

} // namespace fit
