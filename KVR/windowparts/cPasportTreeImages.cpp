/*
 * Paints the tree's node pictures with QPainter on transparent pixmaps and hands them out by key.
 * Filling an image list walks the key list and asks for each picture in turn; two keys share each
 * folder drawing, while each framed letter has its own key. Nothing is kept between calls, so
 * every request paints anew. QPixmap needs a running QGuiApplication, so pictures can be made only
 * once one exists.
 */
#include "KVR/windowparts/cPasportTreeImages.h"

#include "platform/widgets/imagelist/cImageList.h"

#include <QFont>
#include <QPainter>
#include <QPolygon>

namespace {

constexpr int kSize = 16;
// Colours of the 16-colour palette the pictures keep to.
const QColor kOutline(0x80, 0x80, 0x00);
const QColor kFolder(0xFF, 0xFF, 0x00);
const QColor kFolderInside(0x80, 0x80, 0x00);
const QColor kFrame(0x00, 0x00, 0x80);
const QColor kPaper(0xFF, 0xFF, 0xFF);

QPixmap Blank()
{
    // A new QPixmap has undefined contents; without the fill the pixels around a drawing would be
    // random instead of see-through.
    QPixmap picture(kSize, kSize);
    picture.fill(Qt::transparent);
    return picture;
}

} // namespace

const QStringList& cPasportTreeImages::Keys()
{
    // Each name here needs a branch in Picture, or Fill would add a null pixmap under it.
    static const QStringList keys{QStringLiteral("HouseClose"), QStringLiteral("HouseOpen"),
                                  QStringLiteral("Byt"),        QStringLiteral("NeByt"),
                                  QStringLiteral("OtherClose"), QStringLiteral("OtherOpen")};
    return keys;
}

QPixmap cPasportTreeImages::Picture(const QString& Key)
{
    if (Key == QLatin1String("HouseClose") || Key == QLatin1String("OtherClose"))
        return Folder(false);
    if (Key == QLatin1String("HouseOpen") || Key == QLatin1String("OtherOpen"))
        return Folder(true);
    if (Key == QLatin1String("Byt"))
        return FramedLetter(QLatin1Char('B'));
    if (Key == QLatin1String("NeByt"))
        return FramedLetter(QLatin1Char('N'));
    return {};
}

void cPasportTreeImages::Fill(cImageList& Images)
{
    // The test is on the count, not on the keys: a repeated call adds no duplicates, and a list
    // holding any other picture gets none of these.
    if (Images.Count() > 0)
        return;
    for (const QString& key : Keys())
        Images.Add(key, Picture(key));
}

QPixmap cPasportTreeImages::Folder(bool open)
{
    QPixmap picture = Blank();
    QPainter painter(&picture);
    painter.setPen(kOutline);
    // The tab and the back of the folder.
    painter.setBrush(kFolder);
    painter.drawPolygon(
        QPolygon({QPoint(1, 3), QPoint(6, 3), QPoint(7, 4), QPoint(14, 4), QPoint(14, 13), QPoint(1, 13)}));
    if (open) {
        // The front flap tilted away, showing the inside.
        painter.setBrush(kFolderInside);
        painter.drawRect(2, 6, 11, 6);
        painter.setBrush(kFolder);
        // Painted last, so the flap covers the inside except for a strip at the top and the right.
        painter.drawPolygon(QPolygon({QPoint(4, 7), QPoint(15, 7), QPoint(12, 13), QPoint(1, 13)}));
    } else {
        painter.drawLine(1, 6, 14, 6);
    }
    return picture;
}

QPixmap cPasportTreeImages::FramedLetter(QChar letter)
{
    QPixmap picture = Blank();
    QPainter painter(&picture);
    painter.setPen(kFrame);
    painter.setBrush(kPaper);
    // With a one pixel pen drawRect reaches one pixel beyond its size, so 13 gives a frame from 1
    // to 14, the 14 pixels the letter is centred in below.
    painter.drawRect(1, 1, 13, 13);
    QFont font = painter.font();
    // A size in pixels keeps the letter inside the frame whatever the screen's DPI.
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(1, 1, 14, 14), Qt::AlignCenter, QString(letter));
    return picture;
}
