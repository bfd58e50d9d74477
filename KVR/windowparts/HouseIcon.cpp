/*
 * Paints a small house from plain shapes with QPainter and gathers renderings of several sizes
 * into one icon.
 */
#include "KVR/windowparts/HouseIcon.h"

#include <QPainter>
#include <QPainterPath>

namespace HouseIcon {

QPixmap Pixmap(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The shapes below use a 32 by 32 grid: at size 16 the factor is 0.5, so the wall, 20 units
    // wide, covers 10 pixels.
    p.scale(size / 32.0, size / 32.0);
    p.setPen(QPen(QColor(70, 40, 20), 1));
    p.setBrush(QColor(245, 225, 180));
    p.drawRect(QRectF(6, 14, 20, 15));
    QPainterPath roof;
    roof.moveTo(2, 15);
    roof.lineTo(16, 3);
    roof.lineTo(30, 15);
    roof.closeSubpath();
    p.setBrush(QColor(190, 50, 40));
    p.drawPath(roof);
    p.setBrush(QColor(120, 170, 220));
    p.drawRect(QRectF(9, 17, 5, 5));
    p.drawRect(QRectF(19, 17, 5, 5));
    p.setBrush(QColor(120, 80, 40));
    p.drawRect(QRectF(14, 23, 4, 6));
    return pixmap;
}

QIcon Icon()
{
    QIcon icon;
    // Each size is drawn anew rather than scaled from one bitmap.
    for (int size : {16, 24, 32, 48, 64})
        icon.addPixmap(Pixmap(size));
    return icon;
}

} // namespace HouseIcon
