/*
 * Turns a stored window position in twips into pixels that fit the screen, or works out a first
 * position when nothing is stored. An empty screen rectangle leaves the stored one unfitted.
 */
#include "KVR/helpers/RestoredGeometry.h"

#include "KVR/helpers/CenteredPlacement.h"
#include "platform/widgets/twips/Twips.h"

QRect RestoredGeometry(int Top, int Left, int Width, int Height, const QRect& Screen)
{
    QRect rect(twips::toPixels(Left), twips::toPixels(Top), twips::toPixels(Width), twips::toPixels(Height));
    if (Screen.isEmpty())
        return rect;
    // Size comes before position, since the furthest left and top depend on it: on a screen from 0
    // to 1919, a window 400 wide stored at 1800 moves to 1520.
    rect.setWidth(qBound(200, rect.width(), Screen.width()));
    rect.setHeight(qBound(150, rect.height(), Screen.height()));
    rect.moveLeft(qBound(Screen.left(), rect.left(), Screen.right() + 1 - rect.width()));
    rect.moveTop(qBound(Screen.top(), rect.top(), Screen.bottom() + 1 - rect.height()));
    return rect;
}

QRect FirstStartGeometry(const QRect& Screen, const QSize& FrameRoom)
{
    const QSize size = Screen.size().shrunkBy({0, 0, FrameRoom.width(), FrameRoom.height()});
    return QRect(CenteredPlacement(size, Screen, Screen), size);
}
