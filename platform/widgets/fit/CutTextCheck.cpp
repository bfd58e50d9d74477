/*
 * Finds texts a window shows cut, by comparing the pixels each needs with the pixels it has. Texts
 * walks the window and its descendants and hands each visible widget to the check for its type;
 * grids go on to ViewTexts, which reads the headers and then the cells in sight. The checks append
 * to one shared list, for the most part through add, which drops what fits. Outside and
 * UnpaintedHeaders answer separate questions: whether the window leaves its room, and whether the
 * screen shows its headers as they would paint now.
 */
#include "platform/widgets/fit/CutTextCheck.h"

#include "platform/widgets/fit/ColumnFit.h"
#include "platform/widgets/fit/FieldRoom.h"
#include "platform/widgets/fit/TextRoom.h"
#include "platform/widgets/fit/WindowFit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QTreeView>

namespace fit {

namespace {

// A widget without a name goes by its nearest named ancestor and its class, so an unnamed QLabel
// inside "frame" is reported as "frame/QLabel". With no named ancestor the class name stands
// alone.
QString widgetName(const QWidget& widget)
{
    if (!widget.objectName().isEmpty())
        return widget.objectName();
    const QWidget* up = widget.parentWidget();
    while (up && up->objectName().isEmpty())
        up = up->parentWidget();
    const QString kind = QString::fromLatin1(widget.metaObject()->className());
    return up ? up->objectName() + u'/' + kind : kind;
}

void add(QList<CutText>& cuts, const QWidget& widget, const char* kind, const QString& text, int need, int have)
{
    // An exact fit is no cut: need 80 in 80 pixels passes, 81 is reported.
    if (need > have)
        cuts.append({widgetName(widget), QString::fromLatin1(kind), text, need, have});
}

int pixelMetric(const QWidget& widget, QStyle::PixelMetric metric)
{
    return widget.style()->pixelMetric(metric, nullptr, &widget);
}

// A label whose text scrolls within a scroll area shows its lines by the scroll bar.
bool scrolls(const QLabel& label)
{
    // The nearest scroll area alone decides; one further out is not asked.
    for (const QWidget* up = label.parentWidget(); up; up = up->parentWidget())
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(up))
            return area->verticalScrollBar()->isVisible();
    return false;
}

// A wrapped label shows its lines while it is as high as they are and its whole height is in
// sight (a label higher than the box that holds it draws its middle line at the box's edge).
void checkWrapped(QList<CutText>& cuts, const QLabel& label)
{
    if (label.text().isEmpty() || scrolls(label))
        return;
    // Taking the larger of the two catches both cases. Lines needing 60 in a label 40 high give 60
    // against 40; a label 60 high with only 45 in sight gives 60 against 45.
    const int need = std::max(label.height(), label.heightForWidth(label.width()));
    add(cuts, label, "label", label.text(), need, label.visibleRegion().boundingRect().height());
}

void checkLabel(QList<CutText>& cuts, const QLabel& label)
{
    const QString text = label.text();
    if (label.wordWrap()) {
        checkWrapped(cuts, label);
        return;
    }
    // Rich text is left out because its tags would be measured as if they were shown.
    if (text.isEmpty() || label.textFormat() == Qt::RichText
        || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
        return;
    const QFontMetrics metrics = label.fontMetrics();
    // A negative indent means Qt picks one itself: half the width of an "x" for a framed label,
    // none otherwise. The indent is taken off once, the margin on both sides, so 100 pixels of
    // contents with margin 2 and no frame leave 96.
    int indent = label.indent();
    if (indent < 0)
        indent = label.frameWidth() > 0 ? metrics.horizontalAdvance(u'x') / 2 : 0;
    add(cuts, label, "label", text, TextRoom::TextWidth(label.font(), text),
        label.contentsRect().width() - 2 * label.margin() - indent);
}

void checkButton(QList<CutText>& cuts, const QAbstractButton& button)
{
    const QString text = button.text();
    if (text.isEmpty())
        return;
    const int iconWidth = button.icon().isNull() ? 0 : button.iconSize().width() + 4;
    int need = TextRoom::TextWidth(button.font(), text) + iconWidth;
    // For check boxes and radio buttons the whole width counts as room, because the indicator and
    // its spacing are added to the need. A push button's room is only what the style leaves inside
    // its bevel. Other buttons are not measured.
    int have = button.width();
    if (qobject_cast<const QCheckBox*>(&button) || qobject_cast<const QRadioButton*>(&button)) {
        need += pixelMetric(button, QStyle::PM_IndicatorWidth) + pixelMetric(button, QStyle::PM_CheckBoxLabelSpacing);
    } else if (qobject_cast<const QPushButton*>(&button)) {
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = text;
        have = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
    } else {
        return;
    }
    add(cuts, button, "button", text, need, have);
}

void checkLineEdit(QList<CutText>& cuts, const QLineEdit& box)
{
    // The text as displayed is measured, which can differ from the value under an input mask.
    // Boxes that hide what is typed are skipped.
    const QString text = box.displayText();
    if (text.isEmpty() || box.echoMode() != QLineEdit::Normal)
        return;
    add(cuts, box, "box", text, FieldRoom::Need(box, text), box.width());
}

void checkCombo(QList<CutText>& cuts, const QComboBox& combo)
{
    const QString text = combo.currentText();
    // An editable combo shows its text in a line edit of its own, which Texts reaches as a child
    // widget.
    if (combo.isEditable() || text.isEmpty())
        return;
    // The option is filled by hand because the combo's own method for it is protected. The style
    // then tells how much width the arrow and frame leave for the text.
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = false;
    option.frame = combo.hasFrame();
    option.currentText = text;
    option.subControls = QStyle::SC_All;
    const QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
    const int iconWidth = combo.itemIcon(combo.currentIndex()).isNull() ? 0 : combo.iconSize().width() + 4;
    add(cuts, combo, "box", text, combo.fontMetrics().horizontalAdvance(text) + iconWidth, field.width());
}

void checkGroup(QList<CutText>& cuts, const QGroupBox& group)
{
    if (group.title().isEmpty() || group.isFlat())
        return;
    // A checkable title shares its line with the indicator: a title 80 wide with an indicator of
    // 13 needs 80 + 13 + 4 + 12 = 109 pixels.
    const int indicator = group.isCheckable() ? pixelMetric(group, QStyle::PM_IndicatorWidth) + 4 : 0;
    add(cuts, group, "label", group.title(), TextRoom::TextWidth(group.font(), group.title()) + indicator + 12,
        group.width());
}

void checkTabs(QList<CutText>& cuts, const QTabBar& tabs)
{
    // The style's horizontal space is part of a tab's width, so it is added to the need before
    // comparing with the whole tab.
    const int space = pixelMetric(tabs, QStyle::PM_TabBarTabHSpace);
    for (int i = 0; i < tabs.count(); ++i) {
        if (!tabs.isTabVisible(i))
            continue;
        const int iconWidth = tabs.tabIcon(i).isNull() ? 0 : tabs.iconSize().width() + 4;
        add(cuts, tabs, "tab", tabs.tabText(i), TextRoom::TextWidth(tabs.font(), tabs.tabText(i)) + iconWidth + space,
            tabs.tabRect(i).width());
    }
}

void checkHeader(QList<CutText>& cuts, const QHeaderView& header)
{
    // Row numbers are left to ViewTexts, which compares one width for the whole vertical header.
    if (!header.isVisible() || header.orientation() != Qt::Horizontal || !header.model())
        return;
    for (int section = 0; section < header.count(); ++section) {
        if (header.isSectionHidden(section) || header.sectionSize(section) == 0)
            continue;
        add(cuts, header, "header", header.model()->headerData(section, Qt::Horizontal).toString(),
            TextRoom::HeaderNeed(header, section), header.sectionSize(section));
    }
}

bool wrapsCellTexts(const QAbstractItemView& view)
{
    // Wrapping counts only where the view carries the property and also has word wrap on; other
    // kinds of view never count as wrapping.
    if (!view.property(CutTextCheck::WrapsTexts).toBool())
        return false;
    if (const auto* table = qobject_cast<const QTableView*>(&view))
        return table->wordWrap();
    if (const auto* tree = qobject_cast<const QTreeView*>(&view))
        return tree->wordWrap();
    return false;
}

void checkCell(QList<CutText>& cuts, const QAbstractItemView& view, const QModelIndex& index)
{
    const QRect rect = view.visualRect(index);
    // The rectangle is in viewport coordinates, so this drops cells without width and those
    // scrolled out to the left or right. A cell partly in sight is still judged by its full width.
    if (rect.width() <= 0 || rect.right() < 0 || rect.left() >= view.viewport()->width())
        return;
    const QString text = TextRoom::CellText(view, index);
    const QVariant givesWay = view.property(ColumnFit::GivesWay);
    // The column that gives way may be cut only while the tip holds exactly the cell's text; a
    // missing or different tip sends the cell on to the measuring.
    if (givesWay.isValid() && givesWay.toInt() == index.column() && index.data(Qt::ToolTipRole).toString() == text)
        return;
    const int need = TextRoom::CellNeed(view, index);
    // A grid that wraps its texts on purpose shows one whole on several lines when the row is high enough.
    if (need > rect.width() && wrapsCellTexts(view)) {
        const QVariant font = index.data(Qt::FontRole);
        // The model's font for the cell goes before the view's, since a bold cell may take more
        // lines. A height of zero or less doesn't excuse the cell, which is then reported by its
        // width.
        const int height = TextRoom::WrappedHeight(view, font.isValid() ? font.value<QFont>() : view.font(), text, rect.width());
        if (height > 0 && height <= rect.height())
            return;
    }
    add(cuts, view, "cell", text, need, rect.width());
}

QModelIndex nextRow(const QAbstractItemView& view, const QModelIndex& row)
{
    // In a tree the next row may be an unfolded child or lie in another branch, so the view is
    // asked. Elsewhere the sibling past the last row is invalid, which ends the caller's loop.
    if (const auto* tree = qobject_cast<const QTreeView*>(&view))
        return tree->indexBelow(row);
    return row.sibling(row.row() + 1, 0);
}

// A widget of a child window inside the window's document area belongs to that child window.
bool inChildWindow(const QWidget& widget, const QWidget& window)
{
    // The climb starts at the parent and stops at the window, so a child window itself is still
    // checked, and so are the contents of a child window passed in as the window.
    for (const QWidget* up = widget.parentWidget(); up && up != &window; up = up->parentWidget())
        if (qobject_cast<const QMdiSubWindow*>(up))
            return true;
    return false;
}

// A child window shows its content as large as it is: not cut at its edge, nor with an empty
// strip beside a content that keeps its own size.
void checkChildWindow(QList<CutText>& cuts, const QMdiSubWindow& sub)
{
    const QWidget* content = sub.widget();
    if (!content || sub.isMaximized() || sub.isMinimized() || sub.isShaded())
        return;
    const QSize room = sub.contentsRect().size();
    // Any difference counts, so this goes past add, which would drop a content smaller than its
    // room: 400 wide in 420 is reported too. Height is compared only when the widths agree, giving
    // one entry at most.
    if (content->width() != room.width())
        cuts.append({widgetName(*content), QStringLiteral("window"), sub.windowTitle(), content->width(), room.width()});
    else if (content->height() != room.height())
        cuts.append({widgetName(*content), QStringLiteral("window"), sub.windowTitle(), content->height(), room.height()});
}

// A cell's editor grows with what is typed and goes when the cell is left.
bool isCellEditor(const QWidget& widget)
{
    // An item view's editors are children of its viewport, so the view is the grandparent.
    const QWidget* parent = widget.parentWidget();
    return parent && qobject_cast<const QAbstractItemView*>(parent->parentWidget());
}

} // namespace

QList<CutText> CutTextCheck::ViewTexts(const QAbstractItemView& view)
{
    QList<CutText> cuts;
    if (!view.model())
        return cuts;
    const QHeaderView* header = TextRoom::Columns(view);
    if (header)
        checkHeader(cuts, *header);
    if (const auto* table = qobject_cast<const QTableView*>(&view); table && table->verticalHeader()->isVisible()) {
        const QHeaderView& rows = *table->verticalHeader();
        // One entry stands for all row numbers, with the last row's number as its text.
        add(cuts, rows, "header", rows.model()->headerData(rows.model()->rowCount() - 1, Qt::Vertical).toString(),
            TextRoom::RowNumbersNeed(rows), rows.width());
    }
    // Only lists in list mode have their cells measured.
    if (const auto* list = qobject_cast<const QListView*>(&view); list && list->viewMode() != QListView::ListMode)
        return cuts;
    const int bottom = view.viewport()->height();
    // Starts at the topmost row in sight. The move to column 0 matters when the view is scrolled
    // sideways and the point falls on a later column. An empty view gives an invalid index and the
    // loop doesn't run.
    QModelIndex row = view.indexAt(QPoint(1, 1)).siblingAtColumn(0);
    for (int shown = 0; row.isValid() && shown < 500; ++shown, row = nextRow(view, row)) {
        if (view.visualRect(row.siblingAtColumn(0)).top() >= bottom)
            break;
        // Asked for the row's own parent, since a model may give each branch its own number of
        // columns.
        const int columns = view.model()->columnCount(row.parent());
        for (int column = 0; column < columns; ++column) {
            if (header && (header->isSectionHidden(column) || header->sectionSize(column) == 0))
                continue;
            // A list view shows a single column of its model; the others have no place on screen.
            if (const auto* list = qobject_cast<const QListView*>(&view); list && column != list->modelColumn())
                continue;
            checkCell(cuts, view, row.siblingAtColumn(column));
        }
    }
    return cuts;
}

QList<CutText> CutTextCheck::Texts(const QWidget& window)
{
    QList<CutText> cuts;
    QList<const QWidget*> widgets{&window};
    for (const QWidget* child : window.findChildren<QWidget*>())
        widgets.append(child);
    for (const QWidget* widget : widgets) {
        // Pages of a tab widget that aren't in front are invisible and so left out; they are
        // checked only when shown.
        if (!widget->isVisible() || widget->width() <= 0 || inChildWindow(*widget, window))
            continue;
        // The first matching type decides. A line edit that is a cell editor fails its condition
        // and matches none of the later types. Headers are item views too, but are kept out at the
        // end because ViewTexts reads them with their grid.
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            checkLabel(cuts, *label);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            checkButton(cuts, *button);
        else if (const auto* box = qobject_cast<const QLineEdit*>(widget); box && !isCellEditor(*box))
            checkLineEdit(cuts, *box);
        else if (const auto* combo = qobject_cast<const QComboBox*>(widget))
            checkCombo(cuts, *combo);
        else if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            checkGroup(cuts, *group);
        else if (const auto* tabs = qobject_cast<const QTabBar*>(widget))
            checkTabs(cuts, *tabs);
        else if (const auto* sub = qobject_cast<const QMdiSubWindow*>(widget))
            checkChildWindow(cuts, *sub);
        else if (const auto* view = qobject_cast<const QAbstractItemView*>(widget); view && !qobject_cast<const QHeaderView*>(widget))
            cuts += ViewTexts(*view);
    }
    return cuts;
}

bool CutTextCheck::Outside(const QWidget& window)
{
    const QRect room = WindowFit::Room(window);
    // With no room known, nothing can be called outside.
    if (room.isEmpty())
        return false;
    // A child window draws its own frame, so its geometry includes it; a top-level window's frame
    // is added by the desktop and only frameGeometry covers it.
    const QRect frame = qobject_cast<const QMdiSubWindow*>(&window) ? window.geometry() : window.frameGeometry();
    return !room.contains(frame);
}

QStringList CutTextCheck::UnpaintedHeaders(const QWidget& window)
{
    // A paint asked and not yet made is no header left unpainted.
    for (int turn = 0; turn < 50; ++turn) {
        // Repeated because handling one event may post others, such as a layout that asks for a
        // new paint.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    QStringList found;
    for (QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
        QHeaderView* header = TextRoom::Columns(*view);
        if (!header || !header->isVisible() || !header->screen())
            continue;
        // The grab counts from the screen's corner, not the desktop's: on a screen starting at x
        // 1920, a header at 2000 is grabbed from 80.
        const QPoint at = header->mapToGlobal(QPoint(0, 0)) - header->screen()->geometry().topLeft();
        const QImage shown = header->screen()->grabWindow(0, at.x(), at.y(), header->width(), header->height()).toImage();
        // Paints the header afresh off screen, as the measure for what the screen shows. A window
        // lying over the header would make the two differ, so it must be uncovered.
        const QImage painted = header->grab().toImage();
        // Images of different formats compare as unequal even with the same pixels, so both are
        // brought to one format first.
        if (shown.convertToFormat(QImage::Format_RGB32) != painted.convertToFormat(QImage::Format_RGB32))
            found << widgetName(*view);
    }
    return found;
}

} // namespace fit
