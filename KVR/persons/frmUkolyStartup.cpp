/*
 * Lists a user's tasks in a read-only grid inside a child window and decides whether that window
 * opens at all. The OpenWhenDue without an ID takes the current user and hands over to the other
 * one, which loads the tasks, gives up when none has a deadline, removes an earlier window and
 * then builds the new one. The constructor copies texts and dates into grid cells, so the task
 * collection need not outlive it.
 */
#include "KVR/persons/frmUkolyStartup.h"

#include "KVR/session/cAgenda.h"
#include "KVR/session/cUser.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/windowparts/cStartPlacement.h"
#include "KVRZaklad/persons/cUkoly.h"
#include "platform/core/vb/DateFormat.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/widgets/twips/Twips.h"

#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The task picture: a sheet with a tick.
QIcon UkolyStartupIcon()
{
    QPixmap picture(16, 16);
    // A new pixmap has undefined content, so it must be cleared before anything is painted on it.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QColor(60, 60, 60));
    painter.setBrush(QColor(255, 252, 220));
    painter.drawRect(2, 1, 11, 13);
    painter.setPen(QPen(QColor(0, 128, 0), 2));
    painter.drawLine(4, 8, 7, 11);
    painter.drawLine(7, 11, 12, 4);
    return QIcon(picture);
}

QString UkolyStartupDate(const QVariant& value)
{
    // A missing date becomes an empty cell, not some default day. The time of day is dropped.
    return vb::isNullOrEmpty(value) ? QString() : vb::DateFormat::shortDate(vb::CDate(value).date());
}

QTableWidgetItem* UkolyStartupCell(const QString& text, Qt::Alignment alignment)
{
    auto* cell = new QTableWidgetItem(text);
    cell->setTextAlignment(alignment);
    // Leaving out the editable flag keeps the cell read-only. The caller owns the cell until
    // setItem passes it to the grid.
    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return cell;
}

} // namespace

frmUkolyStartup::frmUkolyStartup(const cUkoly& Ukoly, QWidget* parent)
    : QWidget(parent), m_Grid(new QTableWidget(this))
{
    setObjectName(cmd::frmUkolyStartup);
    setWindowTitle(QStringLiteral("Blížící se termíny"));
    m_Grid->setObjectName(QStringLiteral("fgUkoly"));
    m_Grid->setColumnCount(5);
    m_Grid->setHorizontalHeaderLabels({QString(), QStringLiteral("S"), QStringLiteral("Popis"),
                                       QStringLiteral("Termín"), QStringLiteral("Zahájení")});
    m_Grid->verticalHeader()->hide();
    m_Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The icon and tick columns are as wide as the header is high. The others are given in twips:
    // at 15 to the pixel, 960 makes 64 pixels.
    const int square = m_Grid->horizontalHeader()->sizeHint().height();
    const int widths[] = {square, square, twips::toPixels(2000), twips::toPixels(960), twips::toPixels(960)};
    for (int column = 0; column < 5; ++column)
        m_Grid->setColumnWidth(column, widths[column]);
    m_Grid->horizontalHeader()->setStretchLastSection(false);
    // The description takes whatever width the other columns leave, so the last column must not
    // stretch as well.
    m_Grid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    const QIcon icon = UkolyStartupIcon();
    const Qt::Alignment centre = Qt::AlignCenter;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    for (const auto& held : Ukoly) {
        const auto ukol = cUkoly::Typed(held);
        // Deleted tasks can still be in the collection. Since they are skipped, the row number
        // comes from the grid and not from the position in the loop.
        if (ukol->Deleted())
            continue;
        const int row = m_Grid->rowCount();
        m_Grid->insertRow(row);
        auto* picture = UkolyStartupCell(QString(), centre);
        picture->setIcon(icon);
        m_Grid->setItem(row, 0, picture);
        m_Grid->setItem(row, 1, UkolyStartupCell(ukol->Splneno() ? QStringLiteral("✓") : QString(), centre));
        m_Grid->setItem(row, 2, UkolyStartupCell(ukol->Popis(), left));
        m_Grid->item(row, 2)->setToolTip(ukol->Poznamka());
        m_Grid->setItem(row, 3, UkolyStartupCell(UkolyStartupDate(ukol->Termin()), centre));
        m_Grid->setItem(row, 4, UkolyStartupCell(UkolyStartupDate(ukol->Zadano()), centre));
    }
    // The designed widths, widened where a date needs more.
    m_Grid->setWordWrap(false);
    for (int column = 3; column < 5; ++column) {
        // Fitting to the contents can also narrow a column, hence the maximum: with a designed 64
        // pixels, a content of 50 leaves 64 and one of 78 gives 78.
        m_Grid->resizeColumnToContents(column);
        m_Grid->setColumnWidth(column, qMax(widths[column], m_Grid->columnWidth(column)));
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_Grid);
}

frmUkolyStartup* frmUkolyStartup::OpenWhenDue(IMainWindow& Main)
{
    cUser* user = Main.CurrentUser();
    // A user with ID 0 is treated like no user.
    return user && user->ID() != 0 ? OpenWhenDue(Main, user->ID()) : nullptr;
}

frmUkolyStartup* frmUkolyStartup::OpenWhenDue(IMainWindow& Main, int UserID)
{
    cAgenda* agenda = Main.Agenda();
    if (!agenda)
        return nullptr;
    cUkoly ukoly;
    ukoly.setConnection(agenda->DataDBConnection());
    // A failed load ends like an empty one: no window and a null result.
    if (!ukoly.LoadData(UserID, true))
        return nullptr;
    // Only active tasks come with a deadline here: those due within five days, or overdue.
    const bool due = std::any_of(ukoly.begin(), ukoly.end(), [](const auto& held) {
        const auto ukol = cUkoly::Typed(held);
        return !ukol->Deleted() && !vb::isNullOrEmpty(ukol->Termin());
    });
    // Tasks without a deadline are listed but do not open the window: two of them alone give null,
    // while one more with a deadline opens it with all three. Leaving here also keeps an earlier
    // window untouched.
    if (!due)
        return nullptr;
    // The agenda opened through the register and the main window shown both ask: one window.
    for (QMdiSubWindow* open : Main.MdiArea()->subWindowList())
        if (open->widget() && open->widget()->objectName() == cmd::frmUkolyStartup)
            delete open;
    auto* window = new frmUkolyStartup(ukoly);
    // An ordinary child window: a close button, Ctrl+F4, and no place in front of the others.
    QMdiSubWindow* sub = Main.MdiArea()->addSubWindow(
        window, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Closing destroys the subwindow together with its content, so the returned pointer is valid
    // only until then and the caller must not delete it.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    // In the top right corner of the workspace.
    cStartPlacement::Keep(*sub, *Main.MdiArea(), [](const QRect& area) {
        // At 15 twips to the pixel this is 460 by 237. In an area 1000 wide the window starts at
        // 540; in one 400 wide it starts at 0, so its left edge stays in view.
        const QSize size(twips::toPixels(6900), twips::toPixels(3555));
        return QRect(QPoint(qMax(0, area.width() - size.width()), 0), size);
    });
    return window;
}
