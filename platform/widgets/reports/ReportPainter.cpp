/*
 * Draws a laid-out document, whose item rectangles are in millimetres, on whatever paged device it
 * is given. PDF, printer and preview differ only in how they prepare the device. They all end in
 * paint, which sets the page layout, begins the painter and hands page after page to paintPage.
 * The layout and resolution must be set before that, because the scale is read from the device
 * once, ahead of the first page.
 */
#include "platform/widgets/reports/ReportPainter.h"

#include <QPainter>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QScreen>
#include <QPrinter>

namespace reports {

namespace {

const QString kFontFamily = QStringLiteral("Liberation Sans");

QPageLayout layoutOf(const ReportDocument& document)
{
    // Zero margins let the items' positions count from the paper's edge.
    return QPageLayout(QPageSize(QPageSize::A4),
                       document.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

} // namespace

void ReportPainter::paintPage(const ReportDocument& document, int page, QPainter& painter, double dotsPerMm)
{
    // An index out of range draws nothing, so Pages[page] below is always valid.
    if (page < 0 || page >= document.pageCount())
        return;
    const auto toDevice = [dotsPerMm](const QRectF& mm) {
        return QRectF(mm.left() * dotsPerMm, mm.top() * dotsPerMm, mm.width() * dotsPerMm, mm.height() * dotsPerMm);
    };
    // Points are converted by the device's own resolution; scale them to the page's.
    const double deviceDpi = painter.device() ? painter.device()->logicalDpiY() : 96.0;
    // At 300 dpi, 11.81 dots per mm give a scale of 1. An image of 4 dots per mm at 96 dpi gives
    // 1.058, so 9 points become 9.525 and still cover 3.175 mm of the page.
    const double pointScale = dotsPerMm * 25.4 / deviceDpi;
    painter.save();
    QPen pen(Qt::black);
    // A line is 0.2 mm wide but never under one dot: at 4 dots per mm, 0.8 is raised to 1.
    pen.setWidthF(qMax(1.0, 0.2 * dotsPerMm));
    painter.setPen(pen);
    for (const PageItem& item : document.Pages[page].items) {
        const QRectF r = toDevice(item.rect);
        switch (item.kind) {
        case PageItem::Kind::Line:
            painter.drawLine(r.topLeft(), r.bottomRight());
            break;
        case PageItem::Kind::Box:
            painter.drawRect(r);
            break;
        case PageItem::Kind::Text: {
            QFont font(kFontFamily);
            font.setPointSizeF(item.fontSize * pointScale);
            font.setBold(item.bold);
            painter.setFont(font);
            const Qt::Alignment align = Qt::AlignVCenter
                | (item.align == PageItem::Align::Right  ? Qt::AlignRight
                   : item.align == PageItem::Align::Center ? Qt::AlignHCenter
                                                           : Qt::AlignLeft);
            // The layout has fitted the text to its box (wrapped, or the row grown): drawn whole.
            painter.drawText(r, int(align | Qt::TextDontClip), item.text);
            break;
        }
        }
    }
    painter.restore();
}

bool ReportPainter::paint(const ReportDocument& document, QPagedPaintDevice& device)
{
    device.setPageLayout(layoutOf(document));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const double dotsPerMm = device.logicalDpiX() / 25.4;
    for (int p = 0; p < document.pageCount(); ++p) {
        // begin has already opened the first page, so a new one is asked for only between pages.
        if (p > 0)
            device.newPage();
        paintPage(document, p, painter, dotsPerMm);
    }
    return painter.end();
}

bool ReportPainter::writePdf(const ReportDocument& document, const QString& fileName)
{
    QPdfWriter writer(fileName);
    // paint derives its dots per millimetre from this, so it has to come first.
    writer.setResolution(300);
    writer.setTitle(document.FileName.isEmpty() ? document.Title : document.FileName);
    writer.setCreator(QStringLiteral("Kaveron"));
    return paint(document, writer);
}

void ReportPainter::setUp(const ReportDocument& document, QPrinter& printer)
{
    printer.setPageLayout(layoutOf(document));
    // Full page puts the origin at the paper's corner, not at that of the printable area.
    printer.setFullPage(true);
    // The print dialog offers the document's name as the file to print to.
    printer.setDocName(document.FileName.isEmpty() ? document.Title : document.FileName);
}

bool ReportPainter::print(const ReportDocument& document, QPrinter& printer)
{
    setUp(document, printer);
    return paint(document, printer);
}

void ReportPainter::preview(const ReportDocument& document, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    setUp(document, printer);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(document.FileName.isEmpty() ? document.Title : document.FileName);
    // The signal comes whenever the preview needs its pages, and the document is painted anew each
    // time. Capturing it by reference holds because exec returns only after the window closes.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&document](QPrinter* target) { paint(document, *target); });
    // A page at a readable size, within a small screen.
    const QRect screen = dialog.screen() ? dialog.screen()->availableGeometry() : QRect(0, 0, 1000, 800);
    // On 1024 x 768 available pixels the window becomes 922 x 691.
    dialog.resize(QSize(1000, 800).boundedTo(screen.size() * 9 / 10));
    dialog.exec();
}

} // namespace reports
