/*
 * Finds laid-out texts by their exact content: the line lookup first asks for the page, and that
 * search goes through the texts of each page in turn.
 */
#include "platform/core/reports/ReportDocument.h"

namespace reports {

QStringList ReportDocument::texts(int page) const
{
    QStringList result;
    // A page out of range gives an empty list.
    if (page < 0 || page >= Pages.size())
        return result;
    for (const PageItem& item : Pages[page].items)
        if (item.kind == PageItem::Kind::Text)
            result << item.text;
    return result;
}

int ReportDocument::pageOf(const QString& text) const
{
    for (int p = 0; p < Pages.size(); ++p)
        if (texts(p).contains(text))
            return p;
    return -1;
}

QStringList ReportDocument::lineOf(const QString& text) const
{
    const int page = pageOf(text);
    if (page < 0)
        return {};
    double top = -1;
    for (const PageItem& item : Pages[page].items)
        if (item.kind == PageItem::Kind::Text && item.text == text) {
            top = item.rect.top();
            break;
        }
    QStringList result;
    // Tops may differ slightly, by less than 0.01 mm: 50.004 and 50 count as one line.
    for (const PageItem& item : Pages[page].items)
        if (item.kind == PageItem::Kind::Text && qAbs(item.rect.top() - top) < 0.01)
            result << item.text;
    return result;
}

} // namespace reports
