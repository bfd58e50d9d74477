#pragma once
// A control's place given in twips, as the program's dialogs are laid out.
#include "platform/widgets/twips/Twips.h"

#include <QRect>

inline QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(twips::toPixels(left), twips::toPixels(top), twips::toPixels(width), twips::toPixels(height));
}
