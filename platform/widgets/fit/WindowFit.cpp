#include "platform/widgets/fit/WindowFit.h"

#include "platform/widgets/fit/ColumnFit.h"
#include "platform/widgets/fit/FieldRoom.h"
#include "platform/widgets/fit/TextRoom.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QTreeView>

namespace fit {

namespace {

const char* const kWatchedModel = "kvrFitModel";
const char* const kFitPending = "kvrFitPending";
const char* const kLastPending = "kvrFitLastPending";
const char* const kWatchedHeader = "kvrFitHeader";

const char* const kWatchedBox = "kvrFitBox";
const char* const kPlaceFramed = "kvrFitPlaceFramed";

// The window a widget belongs to: a window of its own, or the content of a child window.
QWidget* holder(QWidget& widget)
{
    QWidget* up = &widget;
    while (up && !up->isWindow() && !qobject_cast<QMdiSubWindow*>(up->parentWidget()))
        up = up->parentWidget();
    return up;
}

// A list's header grown with its window is not always painted again at its new end: the text of
// the window behind stays there and the last captions are missing until a row is clicked. Once
// the window has grown, the headers paint themselves whole.
void repaintHeadersLater(QWidget& window)
{
    QTimer::singleShot(0, &window, [pointer = QPointer<QWidget>(&window)] {
        if (pointer)
            for (QHeaderView* header : pointer->findChildren<QHeaderView*>())
                header->viewport()->update();
    });
}

// A window made at a fixed size from twips grows to what its layout needs, when a value or a
// font asks for more room than the design gave.
void growToLayout(QWidget& widget)
{
    QWidget* window = holder(widget);
    if (!window || !window->layout())
        return;
    window->layout()->activate();
    const QSize now = window->size();
    const QSize want = now.expandedTo(window->layout()->totalMinimumSize());
    if (want == now)
        return;
    // Its child window follows it (frameContent).
    if (window->minimumSize() == window->maximumSize())
        window->setFixedSize(want);
    else
        window->resize(want);
    repaintHeadersLater(*window);
}

// A child window as wide as its title with the title bar's icon and buttons, where the workspace
// has the room: a long title ("Počet obyvatel - byt č. 12 (…) (Květinová 1032/3, Horní Lhota)")
// is not cut. A content of a fixed width keeps its child window as it is.
void widenToTitle(QMdiSubWindow& sub)
{
    QWidget* content = sub.widget();
    if (sub.isMaximized() || sub.isMinimized() || !sub.mdiArea() || (content && content->minimumWidth() == content->maximumWidth()))
        return;
    const int button = sub.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &sub);
    const int need = sub.fontMetrics().horizontalAdvance(sub.windowTitle()) + 5 * button;
    const int room = sub.mdiArea()->viewport()->width();
    if (need > sub.width())
        sub.resize(std::min(need, room), sub.height());
}

// A child window follows its content sized by itself (a card of a fixed size, one that grew to
// its layout): neither cut at the child window's edge nor leaving an empty strip beside it. Also
// when the child window is sized from the content's wish (its size hint), not its fixed size.
void frameContent(QWidget& resized)
{
    auto* sub = qobject_cast<QMdiSubWindow*>(&resized);
    QWidget* content = sub ? sub->widget() : &resized;
    if (!content || (sub && content->minimumSize() != content->maximumSize()))
        return;
    sub = qobject_cast<QMdiSubWindow*>(content->parentWidget());
    if (!sub || sub->widget() != content || sub->isMaximized() || sub->isMinimized() || sub->isShaded())
        return;
    const QSize want = content->size() + sub->size() - sub->contentsRect().size();
    if (want == sub->size())
        return;
    sub->resize(want);
    WindowFit::Place(*sub);
}

// The widget a layout places for the box: the box, or the control it fills.
QWidget& placed(QLineEdit& box)
{
    QWidget* parent = box.parentWidget();
    const bool fills = parent && !parent->layout() && !parent->isWindow() && box.geometry() == parent->rect();
    return fills ? *parent : box;
}

// A box in a layout shows its value whole and has room for its field's longest value. A box the
// clerk types into is not widened under the typing; it scrolls as it always did.
void widenBox(QLineEdit& box)
{
    QWidget& sized = placed(box);
    if (!sized.parentWidget() || !sized.parentWidget()->layout() || box.echoMode() != QLineEdit::Normal)
        return;
    const int need = box.isReadOnly() || !box.hasFocus() ? FieldRoom::Need(box) : FieldRoom::Need(box, FieldRoom::Longest(box));
    // A box laid out but not yet shown may not have its width: its minimum is what holds.
    // A value longer than most of the screen (a path) is not worth a window wider than it.
    const QRect screen = box.screen() ? box.screen()->availableGeometry() : QRect();
    const int cap = screen.isEmpty() ? need : screen.width() * 2 / 3;
    const int target = std::min(need, cap) + (sized.width() - box.width());
    const bool fixed = sized.minimumWidth() == sized.maximumWidth();
    if (fixed ? sized.width() >= target : sized.minimumWidth() >= target)
        return;
    if (fixed)
        sized.setFixedWidth(target);
    else
        sized.setMinimumWidth(target);
    if (sized.isVisible())
        growToLayout(sized);
}

// Whether a column of the view widens and narrows with it; a view without a header counts as one.
bool stretchesColumns(const QAbstractItemView& view)
{
    const QHeaderView* header = TextRoom::Columns(view);
    if (!header || header->stretchLastSection())
        return true;
    for (int section = 0; section < header->count(); ++section)
        if (!header->isSectionHidden(section) && header->sectionResizeMode(section) == QHeaderView::Stretch)
            return true;
    return false;
}

void setViewMinimum(QAbstractItemView& view, int width)
{
    view.setMinimumWidth(width);
    // The layouts between the view and its window learn of its new minimum now, each measuring
    // afresh the widget inside it (posted requests go up one layout at a time, and a tab strip
    // keeps what its page needed before).
    const QWidget* window = holder(view);
    for (QWidget* up = &view; up != window && up->parentWidget(); up = up->parentWidget()) {
        up->updateGeometry();
        if (QLayout* layout = up->parentWidget()->layout()) {
            layout->invalidate();
            layout->activate();
        }
    }
}

// A window grown for a list that shows all its columns before the desktop framed it: the list
// gives up what the frame takes (it scrolls that much), so the frame stays on the screen.
void yieldToFrame(QWidget& window, int excess)
{
    for (QAbstractItemView* view : window.findChildren<QAbstractItemView*>())
        if (view->property(ColumnFit::ShowsAll).toBool() && view->minimumWidth() > excess)
            setViewMinimum(*view, view->minimumWidth() - excess);
}

// A view that shows all its columns is made as wide as they are, its window growing with it as
// far as its room (the screen's free area, a child window's document area) lets it.
void keepColumnsInSight(QAbstractItemView& view)
{
    QWidget* window = holder(view);
    auto* sub = window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
    QWidget* placed = sub ? sub : window;
    if (!placed || !view.isVisible())
        return;
    // Columns stretched to fill the view are all in sight while they fit in it: the room they
    // are stretched over is no need of theirs.
    const QHeaderView* header = TextRoom::Columns(view);
    if (header && stretchesColumns(view) && header->length() <= view.viewport()->width())
        return;
    const int outer = sub ? placed->width() : placed->frameGeometry().width();
    const int spare = std::max(0, WindowFit::Room(*placed).width() - outer);
    const int target = std::min(ColumnFit::AllColumnsWidth(view), view.width() + spare);
    if (view.width() >= target || view.minimumWidth() >= target)
        return;
    setViewMinimum(view, target);
    growToLayout(view);
    // Grown to the right, it may have left the screen or the document area.
    WindowFit::Place(*placed);
}

bool isPlacedWindow(const QWidget& widget)
{
    if (qobject_cast<const QMdiSubWindow*>(&widget))
        return true;
    const Qt::WindowType type = widget.windowType();
    return widget.isWindow() && (type == Qt::Window || type == Qt::Dialog);
}

} // namespace

namespace {

QPointer<WindowFit>& InstalledWindowFit()
{
    static QPointer<WindowFit> installed;
    return installed;
}

} // namespace

void WindowFit::Install()
{
    QPointer<WindowFit>& installed = InstalledWindowFit();
    if (installed || !qApp)
        return;
    installed = new WindowFit(qApp);
    qApp->installEventFilter(installed);
}

void WindowFit::Remove()
{
    delete InstalledWindowFit().data();
}

QRect WindowFit::Room(const QWidget& window)
{
    if (const auto* sub = qobject_cast<const QMdiSubWindow*>(&window); sub && sub->mdiArea())
        return sub->mdiArea()->viewport()->rect();
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void WindowFit::Place(QWidget& window)
{
    const QRect room = Room(window);
    if (room.isEmpty() || window.isMaximized() || window.isMinimized() || window.isFullScreen())
        return;
    const bool child = qobject_cast<const QMdiSubWindow*>(&window);
    // A child window's frame is its geometry; a window of its own has the desktop's frame around.
    QRect frame = child ? window.geometry() : window.frameGeometry();
    // The desktop may frame a window only after it is shown: placed again once it has its frame,
    // it keeps that frame on the screen too.
    window.setProperty(kPlaceFramed, !child && window.isVisible() && frame == window.geometry());
    const QSize border = frame.size() - window.size();
    if (const int excess = window.minimumWidth() + border.width() - room.width(); !child && excess > 0)
        yieldToFrame(window, excess);
    if (frame.width() > room.width() || frame.height() > room.height()) {
        window.resize(std::min(frame.width(), room.width()) - border.width(),
                      std::min(frame.height(), room.height()) - border.height());
        frame.setSize(window.size() + border);
    }
    const int left = std::clamp(frame.left(), room.left(), std::max(room.left(), room.right() + 1 - frame.width()));
    const int top = std::clamp(frame.top(), room.top(), std::max(room.top(), room.bottom() + 1 - frame.height()));
    if (left != frame.left() || top != frame.top())
        window.move(left, top);
}

void WindowFit::fitLater(QAbstractItemView& view)
{
    if (view.property(kFitPending).toBool())
        return;
    view.setProperty(kFitPending, true);
    QTimer::singleShot(0, &view, [pointer = QPointer<QAbstractItemView>(&view)] {
        if (!pointer)
            return;
        pointer->setProperty(kFitPending, false);
        ColumnFit::Fit(*pointer);
        if (pointer->property(ColumnFit::ShowsAll).toBool())
            keepColumnsInSight(*pointer);
    });
}

void WindowFit::refitNarrowed(QWidget& viewport, const QResizeEvent& resize)
{
    auto* view = qobject_cast<QAbstractItemView*>(viewport.parentWidget());
    if (!view || view->viewport() != &viewport || !view->property(kWatchedModel).isValid() || !view->isVisible())
        return;
    // A stretched column narrows with its view, as when a scroll bar comes. A view no higher than
    // before shows none of its rows but the measured ones: made lower (a scroll bar at its foot)
    // or narrower with no column stretched (its row numbers widened), nothing to measure again.
    const QSize before = resize.oldSize();
    const bool noHigher = before.isValid() && resize.size().height() <= before.height();
    const bool narrower = resize.size().width() < before.width();
    // A view that shares its width among its columns shares it again at any other width.
    const bool shared = view->property(ColumnFit::InSightTo).isValid() && resize.size().width() != before.width();
    if (noHigher && !(narrower && stretchesColumns(*view)) && !shared)
        return;
    fitLater(*view);
}

void WindowFit::watch(QAbstractItemView& view)
{
    QAbstractItemModel* model = view.model();
    if (!model)
        return;
    fitLater(view);
    if (view.property(kWatchedModel).value<QObject*>() == model)
        return;
    view.setProperty(kWatchedModel, QVariant::fromValue<QObject*>(model));
    // A model may still signal while the view is being destroyed (a proxy losing its source in the
    // window's teardown): by then the widget is no view any more, which the cast tells.
    const QPointer<QWidget> pointer(&view);
    const auto refit = [pointer, model] {
        auto* live = qobject_cast<QAbstractItemView*>(pointer.data());
        if (live && live->model() == model && live->isVisible())
            fitLater(*live);
    };
    connect(model, &QAbstractItemModel::modelReset, &view, refit);
    connect(model, &QAbstractItemModel::rowsInserted, &view, refit);
    connect(model, &QAbstractItemModel::layoutChanged, &view, refit);
    connect(model, &QAbstractItemModel::dataChanged, &view, refit);
    connect(model, &QAbstractItemModel::headerDataChanged, &view, refit);
    // A branch unfolded shows rows no model signal announces.
    if (auto* tree = qobject_cast<QTreeView*>(&view))
        connect(tree, &QTreeView::expanded, &view, refit);
    if (QHeaderView* header = TextRoom::Columns(view); header && !header->property(kWatchedHeader).toBool()) {
        header->setProperty(kWatchedHeader, true);
        // The column sorted by now draws its arrow beside its caption: it needs that room too.
        connect(header, &QHeaderView::sortIndicatorChanged, &view, refit);
        connect(header, &QHeaderView::sectionResized, &view, [pointer, header](int column, int before, int after) {
            if (after > before && header->stretchLastSection() && column != ColumnFit::LastColumn(*header))
                widenLastLater(pointer);
        });
    }
}

void WindowFit::widenLastLater(const QPointer<QWidget>& view)
{
    // A column the clerk widens squeezes the stretched last one; once the drag rests, it gets its
    // values' room back.
    if (!view || view->property(kLastPending).toBool())
        return;
    view->setProperty(kLastPending, true);
    QTimer::singleShot(0, view, [view] {
        auto* live = qobject_cast<QAbstractItemView*>(view.data());
        if (!live)
            return;
        live->setProperty(kLastPending, false);
        if (const QHeaderView* header = TextRoom::Columns(*live))
            ColumnFit::Widen(*live, ColumnFit::LastColumn(*header));
    });
}

bool WindowFit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched->isWidgetType()) {
        refitNarrowed(*static_cast<QWidget*>(watched), *static_cast<QResizeEvent*>(event));
        frameContent(*static_cast<QWidget*>(watched));
    }
    // The desktop's frame comes with its first move, resize or activation of the window.
    const bool framing = event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::WindowActivate;
    if (framing && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()
        && watched->property(kPlaceFramed).toBool()) {
        auto* window = static_cast<QWidget*>(watched);
        if (window->frameGeometry() != window->geometry())
            Place(*window);
    }
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && !qobject_cast<QHeaderView*>(widget)) {
        watch(*view);
    } else if (auto* box = qobject_cast<QLineEdit*>(widget)) {
        widenBox(*box);
        if (!box->property(kWatchedBox).toBool()) {
            box->setProperty(kWatchedBox, true);
            connect(box, &QLineEdit::textChanged, box, [box] { widenBox(*box); });
        }
    } else if (isPlacedWindow(*widget)) {
        if (qobject_cast<QMdiSubWindow*>(widget))
            widget->setMinimumSize(widget->minimumSize().expandedTo(UsableMinimum.boundedTo(widget->size())));
        QTimer::singleShot(0, widget, [pointer = QPointer<QWidget>(widget)] {
            if (!pointer || !pointer->isVisible())
                return;
            auto* sub = qobject_cast<QMdiSubWindow*>(pointer.data());
            if (QWidget* content = sub ? sub->widget() : pointer.data())
                growToLayout(*content);
            if (sub)
                widenToTitle(*sub);
            Place(*pointer);
        });
    }
    return false;
}

} // namespace fit
