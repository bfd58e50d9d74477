/*
 * Paints a dark and a white line, each one pixel wide, side by side along a widget of fixed
 * thickness and free length. Where the lines end is kept in twips: the constructor seeds it with
 * the designed length, resizeEvent renews it from the pixel size, and paintEvent turns it back
 * into pixels. The orientation decides which axis counts as the length.
 */
#include "KVRControls/controls/ucEtchedLine.h"

#include "platform/widgets/color/OleColor.h"
#include "platform/widgets/twips/Twips.h"

#include <QPainter>

namespace {

constexpr int Thickness = 240;   // twips, fixed
constexpr int DarkAt = 85;       // twips across the control
constexpr int LightAt = 100;
constexpr int LightFrom = 15;    // twips along: the white line starts a pixel later

} // namespace

ucEtchedLine::ucEtchedLine(Qt::Orientation orientation, quint32 darkColor, QWidget* parent)
    : QWidget(parent), m_Orientation(orientation), m_DarkColor(darkColor)
{
    const int designed = orientation == Qt::Horizontal ? 3585 : 2940;
    m_LineEnd = designed;
    if (orientation == Qt::Horizontal) {
        setFixedHeight(twips::toPixels(Thickness));
        resize(twips::toPixels(designed), height());
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    } else {
        setFixedWidth(twips::toPixels(Thickness));
        resize(width(), twips::toPixels(designed));
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
}

QSize ucEtchedLine::sizeHint() const
{
    const int thick = twips::toPixels(Thickness);
    return m_Orientation == Qt::Horizontal ? QSize(twips::toPixels(3585), thick) : QSize(thick, twips::toPixels(2940));
}

int ucEtchedLine::LengthPixels() const
{
    return m_Orientation == Qt::Horizontal ? width() : height();
}

void ucEtchedLine::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A control too short to hold a line keeps the lines it had.
    const int length = twips::fromPixels(LengthPixels());
    // At 15 twips or fewer the white line would end before it starts, so m_LineEnd keeps its last
    // usable value.
    if (length > LightFrom)
        m_LineEnd = length;
}

void ucEtchedLine::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Pixels count from 0: at 15 twips to the pixel, 3585 twips make 239 pixels and the last one
    // is 238.
    const int end = twips::toPixels(m_LineEnd) - 1;
    const int dark = twips::toPixels(DarkAt);
    const int light = twips::toPixels(LightAt);
    const int lightFrom = twips::toPixels(LightFrom);
    // Swaps the coordinates for a vertical control, so the calls below speak only of across and
    // along.
    const auto line = [&](int across, int from) {
        if (m_Orientation == Qt::Horizontal)
            p.drawLine(from, across, end, across);
        else
            p.drawLine(across, from, across, end);
    };
    p.setPen(QPen(olecolor::toQColor(m_DarkColor, palette()), 1));
    line(dark, 0);
    p.setPen(QPen(Qt::white, 1));
    line(light, lightFrom);
}
