#include "KVR/windowparts/cSideLogo.h"

#include "KVR/helpers/modUtils.h"
#include "platform/widgets/color/OleColor.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <cmath>

namespace {

// The caption starts this many pixels above the bottom edge.
constexpr int kCaptionBottom = 16;

QColor translated(quint32 color)
{
    return olecolor::toQColor(color, QApplication::palette());
}

} // namespace

cSideLogo::cSideLogo()
{
    m_Start = translated(m_StartColor);
    setEndColor(olecolor::ButtonFace);
}

void cSideLogo::setStartColor(quint32 value)
{
    SetColor(m_StartColor, m_Start, value);
}

void cSideLogo::setEndColor(quint32 value)
{
    SetColor(m_EndColor, m_End, value);
}

// A new colour is kept with its current value and drawn at once; the same colour does nothing.
void cSideLogo::SetColor(quint32& stored, QColor& components, quint32 value)
{
    if (value == stored)
        return;
    stored = value;
    components = translated(value);
    if (m_Surface)
        Draw();
}

void cSideLogo::Draw()
{
    if (!m_Surface)
        return;
    const int width = m_Surface->width();
    const int height = m_Surface->height();
    if (width < 1 || height < 1)
        return;   // nothing to paint on (a zero height would divide by zero)
    try {
        QPixmap picture(width, height);
        picture.fill(m_Surface->palette().color(QPalette::Window));
        QPainter painter(&picture);
        PaintBands(painter, width, height);
        PaintCaption(painter, height);
        painter.end();
        m_Surface->setPixmap(picture);
    } catch (...) {
        modUtils::LogError(QStringLiteral("cSideLogo.Draw"));
    }
}

// Bands of a 255th of the height, bottom up; each band's colour is worked out after the band
// before it is filled, so the two lowest share the start colour.
void cSideLogo::PaintBands(QPainter& painter, int width, int height) const
{
    const int band = std::max(height / 255, 1);
    const double start[3] = {double(m_Start.red()), double(m_Start.green()), double(m_Start.blue())};
    const double delta[3] = {m_End.red() - start[0], m_End.green() - start[1], m_End.blue() - start[2]};
    QColor current = m_Start;
    int bottom = height;
    for (int i = height; i >= 0; i -= band) {
        const int top = bottom - band;
        painter.fillRect(QRect(0, top, width, band), current);
        bottom = top;
        const auto step = [&](int c) { return int(std::nearbyint(start[c] + (height - i) * delta[c] / height)); };
        current = QColor(step(0), step(1), step(2));
    }
}

void cSideLogo::PaintCaption(QPainter& painter, int height) const
{
    if (m_Caption.isEmpty())
        return;
    QFont font = m_Surface->font();
    if (font.pointSizeF() > 0) {
        const int points = int(std::lround(font.pointSizeF()));
        font.setPixelSize(std::max(1, (points * m_Surface->logicalDpiY() + 36) / 72));
    }
    font.setWeight(font.bold() ? QFont::Bold : QFont::Normal);
    painter.setFont(font);
    painter.setPen(m_Surface->palette().color(QPalette::WindowText));
    painter.translate(0, height - kCaptionBottom);
    painter.rotate(-90);   // the text runs upwards
    painter.drawText(QPoint(0, painter.fontMetrics().ascent()), m_Caption);
}

QLabel* cSideLogo::Banner(QDialog* Owner, int Width, int PointSize, bool Italic)
{
    auto* pic = new QLabel(Owner);
    pic->setObjectName(QStringLiteral("picLogo"));
    pic->setFixedWidth(Width);
    pic->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    QFont banner = pic->font();
    banner.setPointSize(PointSize);
    banner.setBold(true);
    banner.setItalic(Italic);
    pic->setFont(banner);
    pic->installEventFilter(Owner);
    return pic;
}

void cSideLogo::Rozvrzeni(QDialog* Owner, QLabel* Banner, QLayout* Obsah, QLayout* Tlacitka)
{
    auto* right = new QVBoxLayout;
    right->setContentsMargins(8, 8, 10, 10);
    right->addLayout(Obsah, 1);
    right->addLayout(Tlacitka);
    auto* layout = new QHBoxLayout(Owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Banner);
    layout->addLayout(right, 1);
}
