#pragma once
// How wide a text is set in the report font (Liberation Sans, metric-compatible with Arial), in
// millimetres, and a text broken into the lines that fit a width: the layout grows a row or
// wraps a cell by it, so the painter never has to shrink or cut a text.
#include <QString>
#include <QStringList>

namespace reports {

class ReportTextWidth {
public:
    static double of(const QString& text, double fontSize, bool bold);
    // The lines of `text` within `width` mm: broken at its line breaks and between words; a
    // word longer than the width is broken where it must; "č." or "v" never ends a line. At
    // least one line.
    static QStringList lines(const QString& text, double width, double fontSize, bool bold);
};

} // namespace reports
