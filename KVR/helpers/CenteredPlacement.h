#pragma once
// Where a dialog of its own opens, as on any desktop: centred over the window it belongs to when
// that one is shown, else (the login before the main window shows) centred on the screen's free
// area; never beyond that area.
#include <QPoint>
#include <QRect>

class QWidget;

// The top left corner of a frame of `Frame` size centred over `Over`, kept inside `Screen`.
QPoint CenteredPlacement(const QSize& Frame, const QRect& Over, const QRect& Screen);

// Moves the dialog there; called as it is shown.
void PlaceCentred(QWidget& Dialog);
