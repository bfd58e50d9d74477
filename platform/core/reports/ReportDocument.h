#pragma once
// The laid-out report: pages of positioned texts, lines and boxes in millimetres. The painter
// draws it as it stands; tests read it.
#include "platform/core/reports/ReportParameters.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace reports {

struct PageItem {
    enum class Kind { Text, Line, Box };
    enum class Align { Left, Right, Center };
    Kind kind = Kind::Text;
    QRectF rect;            // millimetres from the page's top left corner; a line runs corner to corner
    QString text;
    double fontSize = 9;    // points
    bool bold = false;
    Align align = Align::Left;
};

struct ReportPage {
    QList<PageItem> items;
};

class ReportDocument {
public:
    QString Name;
    QString Title;
    QString FileName;   // what the printed document is called: the print file, the preview's title
    bool Landscape = false;
    // The table's figures and captions were wider than the page: its texts had to give way.
    bool Squeezed = false;
    QList<ReportPage> Pages;
    // The items the report was asked with.
    ReportParameters Parameters;

    QSizeF pageSize() const { return Landscape ? QSizeF(297, 210) : QSizeF(210, 297); }
    int pageCount() const { return int(Pages.size()); }
    // The texts of a page in the order they were placed.
    QStringList texts(int page) const;
    // The 0-based page of the first text equal to `text`, -1 when none.
    int pageOf(const QString& text) const;
    // The texts of the line (same top) that holds `text` on its first page.
    QStringList lineOf(const QString& text) const;
};

} // namespace reports
