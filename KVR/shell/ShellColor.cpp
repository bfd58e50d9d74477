#include "KVR/shell/ShellColor.h"

namespace kvrcolor {

namespace {

// The palette role that plays the part of a Windows system colour.
QPalette::ColorRole roleOf(quint32 index)
{
    switch (index) {
    case 5: return QPalette::Base;            // window background
    case 8: return QPalette::Text;            // window text
    case 12: return QPalette::Dark;           // application workspace
    case 13: return QPalette::Highlight;
    case 14: return QPalette::HighlightedText;
    case 15: return QPalette::Button;         // button face
    case 16: return QPalette::Mid;            // button shadow
    case 18: return QPalette::ButtonText;
    case 20: return QPalette::Light;          // button highlight
    default: return QPalette::WindowText;
    }
}

} // namespace

QColor toQColor(quint32 color, const QPalette& palette)
{
    if (color & SystemFlag)
        return palette.color(QPalette::Active, roleOf(color & 0xFFu));
    return QColor(int(color & 0xFF), int(color >> 8 & 0xFF), int(color >> 16 & 0xFF));
}

} // namespace kvrcolor
