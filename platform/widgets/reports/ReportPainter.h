#pragma once
// Draws laid-out report pages with QPainter: to a PDF file (QPdfWriter), to a printer and
// into the print preview.
#include "platform/core/reports/ReportDocument.h"

class QPainter;
class QPrinter;
class QPagedPaintDevice;
class QWidget;

namespace reports {

class ReportPainter {
public:
    // One page on a painter whose device has `dotsPerMm` dots per millimetre.
    static void paintPage(const ReportDocument& document, int page, QPainter& painter, double dotsPerMm);
    // Every page on a paged device (a printer or a PDF writer); false when it cannot paint.
    static bool paint(const ReportDocument& document, QPagedPaintDevice& device);
    static bool writePdf(const ReportDocument& document, const QString& fileName);
    static bool print(const ReportDocument& document, QPrinter& printer);
    // The preview window with its own print button; modal.
    static void preview(const ReportDocument& document, QWidget* parent = nullptr);
    // Page setup of a printer for the document (A4, orientation).
    static void setUp(const ReportDocument& document, QPrinter& printer);
};

} // namespace reports
