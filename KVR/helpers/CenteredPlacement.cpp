/*
 * Centres a dialog's frame over its shown owner or the screen's free area. PlaceCentred gathers
 * the rectangles from the widgets; CenteredPlacement only calculates.
 */
#include "KVR/helpers/CenteredPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QPoint CenteredPlacement(const QSize& Frame, const QRect& Over, const QRect& Screen)
{
    QPoint corner(Over.x() + (Over.width() - Frame.width()) / 2, Over.y() + (Over.height() - Frame.height()) / 2);
    if (Screen.isEmpty())
        return corner;
    // right() is the last pixel inside, hence the + 1: a frame 400 wide on a screen from 0 to 1919
    // starts at 1520 at most. qMax keeps the limits in order when the frame is wider than the
    // screen; it then starts at the left edge.
    corner.setX(qBound(Screen.left(), corner.x(), qMax(Screen.left(), Screen.right() + 1 - Frame.width())));
    corner.setY(qBound(Screen.top(), corner.y(), qMax(Screen.top(), Screen.bottom() + 1 - Frame.height())));
    return corner;
}

void PlaceCentred(QWidget& Dialog)
{
    const QWidget* owner = Dialog.parentWidget() ? Dialog.parentWidget()->window() : nullptr;
    const bool overOwner = owner && owner->isVisible();
    const QScreen* screen = overOwner ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect free = screen ? screen->availableGeometry() : QRect();
    // A window's position is that of its frame: the frame is what is centred.
    const QSize frame = Dialog.frameGeometry().size().expandedTo(Dialog.size());
    Dialog.move(CenteredPlacement(frame, overOwner ? owner->frameGeometry() : free, free));
}
