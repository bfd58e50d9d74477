#pragma once
// Where a window stored in twips places itself again: the stored rectangle in pixels, kept to
// at least 200 x 150 and moved and cut to fit the screen's free area.
#include <QRect>

QRect RestoredGeometry(int Top, int Left, int Width, int Height, const QRect& Screen);

// Where a window with nothing stored opens: the screen's free area less the room its frame
// takes, centred in that area.
QRect FirstStartGeometry(const QRect& Screen, const QSize& FrameRoom);
