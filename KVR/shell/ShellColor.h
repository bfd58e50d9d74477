#pragma once
// OLE colours of the shell's controls: 0x00BBGGRR, or 0x80000000 plus a system-colour index
// that resolves to the palette's current colour.
#include <QColor>
#include <QPalette>
#include <QtGlobal>

namespace kvrcolor {

inline constexpr quint32 SystemFlag = 0x80000000u;
inline constexpr quint32 WindowBackground = SystemFlag | 5;
inline constexpr quint32 WindowText = SystemFlag | 8;
inline constexpr quint32 ButtonFace = SystemFlag | 15;

QColor toQColor(quint32 color, const QPalette& palette);

} // namespace kvrcolor
