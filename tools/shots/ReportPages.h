#pragma once
// The pages of a printed report drawn as pictures (STEM-1.png, ...) at 80 dpi, as a PDF viewer
// would show them, to look at where none is at hand.
#include "platform/core/reports/ReportDocument.h"
#include "platform/widgets/reports/ReportPainter.h"

#include <QImage>
#include <QPainter>
#include <QString>

namespace shots {

inline void SavePages(const reports::ReportDocument& document, const QString& stem)
{
    const double dotsPerMm = 80 / 25.4;
    for (int page = 0; page < document.pageCount(); ++page) {
        QImage image((document.pageSize() * dotsPerMm).toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        reports::ReportPainter::paintPage(document, page, painter, dotsPerMm);
        painter.end();
        image.save(stem + QStringLiteral("-%1.png").arg(page + 1));
    }
}

} // namespace shots
