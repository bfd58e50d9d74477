/*
 * Turns a button's picture name into an icon, either painted here or taken from the style's
 * standard icons. ToolButtonIcon knows the names common to the toolbars; ListButtonIcon asks it
 * first and looks at its own names only when that gives a null icon. The painted pictures go
 * through drawn, which prepares a 24 by 24 canvas, so their coordinates lie in that square with y
 * growing downwards. An unknown name ends as a null icon, not as an error.
 */
#include "KVR/windowparts/ToolButtonIcons.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>

namespace {

// A 24 px picture drawn by `paint` on a transparent ground.
template <class Paint>
QIcon drawn(Paint paint)
{
    QPixmap pixmap(24, 24);
    // A new pixmap starts with undefined pixels, so it has to be cleared before painting or the
    // unpainted parts would show them.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    return QIcon(pixmap);
}

QIcon printer()
{
    // Painted from back to front: the upper sheet ends at y 11 and the body, starting at y 10,
    // covers its lower edge. The lower sheet comes after the body and lies over it from y 15.
    return drawn([](QPainter& p) {
        p.setPen(QPen(QColor(60, 60, 60), 1.2));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 3, 10, 8));
        p.setBrush(QColor(150, 150, 160));
        p.drawRoundedRect(QRectF(3, 10, 18, 8), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 15, 10, 6));
        p.setBrush(QColor(80, 200, 80));
        p.drawEllipse(QPointF(18, 12.5), 1, 1);
    });
}

QIcon magnifier()
{
    return drawn([](QPainter& p) {
        p.setPen(QPen(QColor(50, 50, 60), 2.2));
        p.setBrush(QColor(200, 225, 250));
        p.drawEllipse(QPointF(10, 10), 6, 6);
        p.setPen(QPen(QColor(120, 80, 40), 3.5, Qt::SolidLine, Qt::RoundCap));
        // The rim crosses the diagonal at about 14.2 (10 + 6 * 0.707), so a handle starting at
        // 14.5 touches the lens without running into it. The round cap adds 1.75 at the far end,
        // which still fits the canvas.
        p.drawLine(QPointF(14.5, 14.5), QPointF(20.5, 20.5));
    });
}

QIcon persons()
{
    return drawn([](QPainter& p) {
        p.setPen(QPen(QColor(40, 60, 110), 1));
        p.setBrush(QColor(120, 150, 210));
        p.drawEllipse(QPointF(15.5, 7), 3.5, 3.5);
        // Chord angles count in sixteenths of a degree, so 180 * 16 from 0 is the upper half of
        // the ellipse. Its flat side lies at y 18, the middle of the rectangle, and the part of
        // the rectangle below the canvas is not painted.
        p.drawChord(QRectF(9, 11, 13, 14), 0, 180 * 16);
        // The second figure is painted later and lower, so it stands in front of the first.
        p.setBrush(QColor(240, 190, 120));
        p.drawEllipse(QPointF(8.5, 9), 3.5, 3.5);
        p.setBrush(QColor(60, 110, 190));
        p.drawChord(QRectF(2, 13, 13, 14), 0, 180 * 16);
    });
}

QIcon archive()
{
    return drawn([](QPainter& p) {
        p.setPen(QPen(QColor(110, 80, 40), 1.2));
        p.setBrush(QColor(215, 170, 100));
        // The lid spans x 3 to 21 and the box below it x 4 to 20, so the lid overhangs by one
        // pixel on both sides.
        p.drawRect(QRectF(3, 5, 18, 5));
        p.setBrush(QColor(235, 195, 130));
        p.drawRect(QRectF(4, 10, 16, 11));
        p.setBrush(QColor(110, 80, 40));
        p.drawRect(QRectF(9.5, 12.5, 5, 2));
    });
}

QIcon money()
{
    return drawn([](QPainter& p) {
        p.setPen(QPen(QColor(40, 110, 40), 1.2));
        p.setBrush(QColor(170, 220, 150));
        p.drawRect(QRectF(2, 6, 20, 12));
        p.setPen(QColor(20, 80, 20));
        QFont font = p.font();
        // The size is set in pixels, not points, so the text keeps its proportion to the canvas
        // whatever the screen's resolution.
        font.setPixelSize(9);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRectF(2, 6, 20, 12), Qt::AlignCenter, QStringLiteral("Kč"));
    });
}

QIcon scroll()
{
    return drawn([](QPainter& p) {
        p.setPen(QPen(QColor(120, 90, 40), 1.2));
        p.setBrush(QColor(250, 235, 190));
        p.drawRect(QRectF(5, 4, 14, 16));
        p.setBrush(QColor(225, 200, 140));
        // The rolls are centred on the sheet's top and bottom edges (y 4 and y 20) and painted
        // after it, so they cover those edges.
        p.drawEllipse(QRectF(3, 2, 18, 4));
        p.drawEllipse(QRectF(3, 18, 18, 4));
        p.setPen(QPen(QColor(150, 130, 90), 1));
        for (int y : {9, 12, 15})
            p.drawLine(8, y, 16, y);
    });
}

QIcon serviceList()
{
    return drawn([](QPainter& p) {
        p.setPen(QPen(QColor(90, 90, 100), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3.5, 2.5, 17, 19));
        const QColor bullets[] = {QColor(200, 60, 50), QColor(50, 140, 60), QColor(50, 90, 190)};
        for (int i = 0; i < 3; ++i) {
            // The three rows lie at y 7, 12 and 17. The pen is set twice in each pass, because the
            // bullet must have no outline and the line beside it needs a pen.
            const qreal y = 7 + i * 5;
            p.setPen(Qt::NoPen);
            p.setBrush(bullets[i]);
            p.drawEllipse(QPointF(7.5, y), 1.8, 1.8);
            p.setPen(QPen(QColor(90, 90, 100), 1.2));
            p.drawLine(QPointF(11, y), QPointF(18, y));
        }
    });
}

// Only the letters change places: ascending puts A above Z, descending Z above A, and the arrow
// points down in both.
QIcon sortArrow(bool ascending)
{
    return drawn([ascending](QPainter& p) {
        QFont font = p.font();
        font.setPixelSize(9);
        font.setBold(true);
        p.setFont(font);
        p.setPen(QColor(30, 30, 120));
        p.drawText(QRectF(1, 1, 12, 10), Qt::AlignCenter, ascending ? QStringLiteral("A") : QStringLiteral("Z"));
        p.drawText(QRectF(1, 13, 12, 10), Qt::AlignCenter, ascending ? QStringLiteral("Z") : QStringLiteral("A"));
        p.setPen(QPen(QColor(30, 120, 30), 2));
        // The shaft ends at y 20, inside the head that runs from y 16 to its tip at y 22, so no
        // gap shows between them.
        p.drawLine(QPointF(18, 3), QPointF(18, 20));
        QPainterPath head;
        head.moveTo(14, 16);
        head.lineTo(22, 16);
        head.lineTo(18, 22);
        head.closeSubpath();
        p.fillPath(head, QColor(30, 120, 30));
    });
}

} // namespace

// Names are compared exactly, in capitals as written here. The standard icons are asked of style,
// which therefore must not be null for those names; the painted ones do not use it.
QIcon ToolButtonIcon(const QString& Picture, QStyle* style)
{
    if (Picture == QLatin1String("NEW")) return style->standardIcon(QStyle::SP_FileIcon);
    if (Picture == QLatin1String("OPEN")) return style->standardIcon(QStyle::SP_DialogOpenButton);
    if (Picture == QLatin1String("SAVE")) return style->standardIcon(QStyle::SP_DialogSaveButton);
    if (Picture == QLatin1String("PREVIEW")) return style->standardIcon(QStyle::SP_FileDialogContentsView);
    if (Picture == QLatin1String("PRINT")) return printer();
    if (Picture == QLatin1String("FIND")) return magnifier();
    if (Picture == QLatin1String("SORTASC")) return sortArrow(true);
    if (Picture == QLatin1String("SORTDESC")) return sortArrow(false);
    if (Picture == QLatin1String("DLG_NAJEMNICI")) return persons();
    if (Picture == QLatin1String("ARCHIV")) return archive();
    if (Picture == QLatin1String("HOTOVOST")) return money();
    if (Picture == QLatin1String("SVITEK")) return scroll();
    if (Picture == QLatin1String("CERTIFIKAT")) return style->standardIcon(QStyle::SP_DirIcon);
    if (Picture == QLatin1String("DRUHYSLUZEB")) return serviceList();
    // The null icon is also the signal on which ListButtonIcon goes on to its own names.
    return QIcon();
}

QIcon ListButtonIcon(const QString& Key, QStyle* style)
{
    // Asking here first means that a name added to ToolButtonIcon later takes precedence over an
    // entry of the same name below.
    const QIcon shared = ToolButtonIcon(Key, style);
    if (!shared.isNull())
        return shared;
    if (Key == QLatin1String("SUMA"))
        return drawn([](QPainter& p) {
            QFont font = p.font();
            font.setBold(true);
            font.setPixelSize(18);
            p.setFont(font);
            p.setPen(QColor(30, 70, 140));
            p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, QString(QChar(0x03A3)));
        });
    // Built once, on the first call that gets this far. It holds the style's enumerators rather
    // than icons, so each call takes the icon from the style it was given.
    static const QHash<QString, QStyle::StandardPixmap> own{
        {QStringLiteral("EDIT"), QStyle::SP_FileDialogDetailedView},
        {QStringLiteral("SORTDEL"), QStyle::SP_DialogResetButton},
        {QStringLiteral("FILTER"), QStyle::SP_FileDialogListView},
        {QStringLiteral("FILTERACTIVE"), QStyle::SP_DialogApplyButton},
        {QStringLiteral("FILTEREDIT"), QStyle::SP_FileDialogInfoView},
        {QStringLiteral("FILTERSELECT"), QStyle::SP_FileDialogToParent},
        {QStringLiteral("REFRESH"), QStyle::SP_BrowserReload},
        {QStringLiteral("UPOMINKA"), QStyle::SP_MessageBoxWarning},
        {QStringLiteral("SIPO"), QStyle::SP_ArrowUp},
        {QStringLiteral("EXCEL"), QStyle::SP_DriveFDIcon},
        {QStringLiteral("CISOFT"), QStyle::SP_DriveNetIcon},
        {QStringLiteral("ZELOR"), QStyle::SP_DriveCDIcon},
        {QStringLiteral("POHODA"), QStyle::SP_DriveHDIcon},
        {QStringLiteral("DOUBLE"), QStyle::SP_DriveDVDIcon},
        {QStringLiteral("DELETE"), QStyle::SP_TrashIcon},
        {QStringLiteral("TOOLS"), QStyle::SP_ComputerIcon},
        {QStringLiteral("POTVRZENO"), QStyle::SP_DialogYesButton},
        {QStringLiteral("HOUSE"), QStyle::SP_DirHomeIcon},
        {QStringLiteral("HELP"), QStyle::SP_DialogHelpButton},
        {QStringLiteral("COPY"), QStyle::SP_TitleBarNormalButton},
        {QStringLiteral("FIELDLIST"), QStyle::SP_FileDialogContentsView},
    };
    // The key is tested first because value() gives a default enumerator for a missing key, and
    // that one, with the value 0, stands for a real picture.
    return own.contains(Key) ? style->standardIcon(own.value(Key)) : QIcon();
}
