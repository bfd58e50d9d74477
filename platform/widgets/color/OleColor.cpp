#include "platform/widgets/color/OleColor.h"

namespace olecolor {
namespace {

// Windows system-colour indices and the palette role that plays their part here.
QPalette::ColorRole roleOf(quint32 index)
{
    switch (index) {
    case 0: return QPalette::Dark;          // scroll bar
    case 1: return QPalette::Window;        // desktop
    case 2: return QPalette::Highlight;     // active caption
    case 4: return QPalette::Window;        // menu
    case 5: return QPalette::Base;          // window background
    case 6: return QPalette::Shadow;        // window frame
    case 7: return QPalette::WindowText;    // menu text
    case 8: return QPalette::Text;          // window text
    case 9: return QPalette::HighlightedText; // caption text
    case 12: return QPalette::Dark;         // application workspace (the MDI area uses it too)
    case 13: return QPalette::Highlight;
    case 14: return QPalette::HighlightedText;
    case 15: return QPalette::Button;       // button face
    case 16: return QPalette::Mid;          // button shadow
    case 17: return QPalette::PlaceholderText; // grey text
    case 18: return QPalette::ButtonText;
    case 20: return QPalette::Light;        // button highlight
    case 21: return QPalette::Shadow;       // 3D dark shadow
    case 22: return QPalette::Midlight;     // 3D light
    case 23: return QPalette::ToolTipText;
    case 24: return QPalette::ToolTipBase;
    default: return QPalette::Text;
    }
}

} // namespace

bool isSystemColor(quint32 color)
{
    return (color & SystemFlag) != 0;
}

QColor toQColor(quint32 color, const QPalette& palette)
{
    if (isSystemColor(color))
        return palette.color(QPalette::Active, roleOf(color & 0xFFu));
    return QColor(int(color & 0xFF), int(color >> 8 & 0xFF), int(color >> 16 & 0xFF));
}

quint32 fromQColor(const QColor& color)
{
    return fromRgb(color.red(), color.green(), color.blue());
}

} // namespace olecolor
