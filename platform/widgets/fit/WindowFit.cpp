#include "platform/widgets/fit/WindowFit.h"

#include "platform/widgets/fit/ColumnFit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTimer>

namespace fit {

namespace {

const char* const kWatchedModel = "kvrFitModel";
const char* const kFitPending = "kvrFitPending";

const char* const kWatchedBox = "kvrFitBox";

// The pixels a box's text lacks: its frame, the box's own margins and the cursor beside it.
int missingWidth(const QLineEdit& box)
{
    const int frame = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &box) : 0;
    const QMargins margins = box.textMargins();
    const int have = box.width() - 2 * frame - margins.left() - margins.right() - 4;
    return box.fontMetrics().horizontalAdvance(box.text()) + 1 - have;
}

// A read-only box in a layout shows a value the clerk cannot scroll to: it is made wide enough
// for it, and the layout gives it the room.
void widenShownValue(QLineEdit& box)
{
    if (!box.isReadOnly() || !box.parentWidget() || !box.parentWidget()->layout() || box.echoMode() != QLineEdit::Normal)
        return;
    const int missing = missingWidth(box);
    if (missing > 0)
        box.setMinimumWidth(box.width() + missing);
}

bool isPlacedWindow(const QWidget& widget)
{
    if (qobject_cast<const QMdiSubWindow*>(&widget))
        return true;
    const Qt::WindowType type = widget.windowType();
    return widget.isWindow() && (type == Qt::Window || type == Qt::Dialog);
}

} // namespace

void WindowFit::Install()
{
    static QPointer<WindowFit> installed;
    if (installed || !qApp)
        return;
    installed = new WindowFit(qApp);
    qApp->installEventFilter(installed);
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
    const QSize border = frame.size() - window.size();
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
    });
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
    const QPointer<QAbstractItemView> pointer(&view);
    const auto refit = [pointer, model] {
        if (pointer && pointer->model() == model && pointer->isVisible())
            fitLater(*pointer);
    };
    connect(model, &QAbstractItemModel::modelReset, &view, refit);
    connect(model, &QAbstractItemModel::rowsInserted, &view, refit);
    connect(model, &QAbstractItemModel::layoutChanged, &view, refit);
    connect(model, &QAbstractItemModel::dataChanged, &view, refit);
    connect(model, &QAbstractItemModel::headerDataChanged, &view, refit);
}

bool WindowFit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && !qobject_cast<QHeaderView*>(widget)) {
        watch(*view);
    } else if (auto* box = qobject_cast<QLineEdit*>(widget)) {
        widenShownValue(*box);
        if (!box->property(kWatchedBox).toBool()) {
            box->setProperty(kWatchedBox, true);
            connect(box, &QLineEdit::textChanged, box, [box] { widenShownValue(*box); });
        }
    } else if (isPlacedWindow(*widget)) {
        if (qobject_cast<QMdiSubWindow*>(widget))
            widget->setMinimumSize(widget->minimumSize().expandedTo(UsableMinimum.boundedTo(widget->size())));
        QTimer::singleShot(0, widget, [pointer = QPointer<QWidget>(widget)] {
            if (pointer && pointer->isVisible())
                Place(*pointer);
        });
    }
    return false;
}

} // namespace fit
