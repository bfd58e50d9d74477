#pragma once
// 32-bit OLE colours: 0x00BBGGRR for a fixed colour, 0x80000000 plus a system-colour index for a
// colour of the desktop scheme, translated to the palette's current value before use.
#include <QColor>
#include <QPalette>
#include <QtGlobal>

namespace olecolor {

inline constexpr quint32 SystemFlag = 0x80000000u;
inline constexpr quint32 WindowBackground = SystemFlag | 5;
inline constexpr quint32 WindowText = SystemFlag | 8;
inline constexpr quint32 ApplicationWorkspace = SystemFlag | 12;
inline constexpr quint32 ButtonFace = SystemFlag | 15;

constexpr quint32 fromRgb(int red, int green, int blue)
{
    return quint32(red & 0xFF) | quint32(green & 0xFF) << 8 | quint32(blue & 0xFF) << 16;
}

bool isSystemColor(quint32 color);
// The colour as it shows under the palette; an unknown system index gives the window text colour.
QColor toQColor(quint32 color, const QPalette& palette);
// A fixed colour (alpha dropped) as its OLE value.
quint32 fromQColor(const QColor& color);

} // namespace olecolor
