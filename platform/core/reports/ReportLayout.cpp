#include "platform/core/reports/ReportLayout.h"

#include "platform/core/reports/ReportFormat.h"

#include <QDate>

namespace reports {

namespace {

PageItem::Align toAlign(ReportDefinition::Align align)
{
    switch (align) {
    case ReportDefinition::Align::Right: return PageItem::Align::Right;
    case ReportDefinition::Align::Center: return PageItem::Align::Center;
    default: return PageItem::Align::Left;
    }
}

} // namespace

ReportLayout::ReportLayout(const ReportDefinition& definition, const Lookup& parameters, SubreportRows subreports)
    : m_Def(definition), m_Parameters(parameters), m_Subreports(std::move(subreports))
{
    m_Columns = m_Def.columnsOf(QString());
    m_X = positions(m_Columns);
}

double ReportLayout::bottom() const
{
    return m_Doc.pageSize().height() - Margin - 8;
}

QList<double> ReportLayout::positions(const QList<ReportDefinition::Column>& columns) const
{
    const double usable = (m_Def.Landscape ? 297.0 : 210.0) - 2 * Margin;
    double total = 0;
    for (const auto& c : columns)
        total += c.width;
    const double scale = total > usable ? usable / total : 1.0;
    QList<double> xs;
    double x = Margin;
    for (const auto& c : columns) {
        xs << x;
        x += c.width * scale;
    }
    xs << x;   // the right edge of the last column
    return xs;
}

void ReportLayout::text(double x, double width, const QString& value, double fontSize, bool bold, PageItem::Align align)
{
    PageItem item;
    item.rect = QRectF(x, m_Y, width, lineHeight(fontSize));
    item.text = value;
    item.fontSize = fontSize;
    item.bold = bold;
    item.align = align;
    m_Doc.Pages.last().items.append(item);
}

void ReportLayout::line(double x1, double x2, double y)
{
    PageItem item;
    item.kind = PageItem::Kind::Line;
    item.rect = QRectF(QPointF(x1, y), QPointF(x2, y));
    m_Doc.Pages.last().items.append(item);
}

void ReportLayout::newPage()
{
    m_Doc.Pages.append(ReportPage());
    m_Y = Margin;
    m_PageHasBody = false;
    pageHeader();
}

void ReportLayout::pageHeader()
{
    const double width = m_Doc.pageSize().width() - 2 * Margin;
    const QString heading = ReportFormat::expand(m_Def.Heading, m_Parameters);
    if (!heading.trimmed().isEmpty()) {
        text(Margin, width, heading, 8, false);
        m_Y += lineHeight(8);
    }
    text(Margin, width, ReportFormat::expand(m_Def.Title, m_Parameters), 14, true, PageItem::Align::Center);
    m_Y += lineHeight(14);
    const QString subtitle = ReportFormat::expand(m_Def.Subtitle, m_Parameters);
    if (!subtitle.isEmpty()) {
        text(Margin, width, subtitle, 10, false, PageItem::Align::Center);
        m_Y += lineHeight(10);
    }
    m_Y += 2;
    if (!m_Def.Form && !m_Columns.isEmpty())
        columnCaptions(m_Columns, m_X);
}

void ReportLayout::columnCaptions(const QList<ReportDefinition::Column>& columns, const QList<double>& xs)
{
    for (int c = 0; c < columns.size(); ++c)
        text(xs[c] + 0.5, xs[c + 1] - xs[c] - 1, columns[c].caption, m_Def.FontSize, true, toAlign(columns[c].align));
    m_Y += lineHeight(m_Def.FontSize);
    line(xs.first(), xs.last(), m_Y);
    m_Y += 0.8;
}

void ReportLayout::ensureRoom(double height)
{
    if (m_Y + height > bottom())
        newPage();
}

void ReportLayout::tableRow(const QList<ReportDefinition::Column>& columns, const QList<double>& xs, const Lookup& value,
                            bool bold)
{
    ensureRoom(lineHeight(m_Def.FontSize));
    for (int c = 0; c < columns.size(); ++c) {
        const QString shown = ReportFormat::text(value(columns[c].field), columns[c].format);
        if (!shown.isEmpty())
            text(xs[c] + 0.5, xs[c + 1] - xs[c] - 1, shown, m_Def.FontSize, bold, toAlign(columns[c].align));
    }
    m_Y += lineHeight(m_Def.FontSize);
    m_PageHasBody = true;
}

void ReportLayout::sumRow(const QString& caption, const ReportSums& sums, const QList<ReportDefinition::Column>& columns,
                          const QList<double>& xs)
{
    ensureRoom(lineHeight(m_Def.FontSize) + 1);
    line(xs.first(), xs.last(), m_Y + 0.3);
    m_Y += 0.6;
    text(xs.first() + 0.5, xs.last() - xs.first(), caption, m_Def.FontSize, true);
    for (int c = 0; c < columns.size(); ++c)
        if (columns[c].sum)
            text(xs[c] + 0.5, xs[c + 1] - xs[c] - 1, ReportFormat::text(sums.value(columns[c].field), columns[c].format),
                 m_Def.FontSize, true, toAlign(columns[c].align));
    m_Y += lineHeight(m_Def.FontSize) + 1.5;
    m_PageHasBody = true;
}

void ReportLayout::groupFooters(int downTo)
{
    for (int g = int(m_GroupRows.size()) - 1; g >= downTo; --g) {
        const auto& group = m_Def.Groups[g];
        if (!group.footer.isEmpty())
            sumRow(ReportFormat::expand(group.footer, m_GroupRows[g]), m_GroupSums[g], m_Columns, m_X);
        m_GroupRows.removeLast();
    }
}

void ReportLayout::groupHeadings(int from, const Lookup& row)
{
    for (int g = from; g < m_Def.Groups.size(); ++g) {
        const auto& group = m_Def.Groups[g];
        if (group.newPage && m_PageHasBody)
            newPage();
        m_GroupRows.append(row);
        m_GroupSums[g].clear();
        if (group.caption.isEmpty())
            continue;
        ensureRoom(2 * lineHeight(m_Def.FontSize + 1));
        m_Y += 1;
        text(Margin, m_Doc.pageSize().width() - 2 * Margin, ReportFormat::expand(group.caption, row), m_Def.FontSize + 1,
             true);
        m_Y += lineHeight(m_Def.FontSize + 1);
        m_PageHasBody = true;
    }
}

void ReportLayout::detail(const Lookup& row)
{
    tableRow(m_Columns, m_X, row, false);
    for (const auto& c : m_Columns)
        if (c.sum) {
            const QVariant v = row(c.field);
            m_Total.add(c.field, v);
            for (auto& sums : m_GroupSums)
                sums.add(c.field, v);
        }
}

void ReportLayout::formDetail(const Lookup& row)
{
    const double labelWidth = 45;
    const double width = m_Doc.pageSize().width() - 2 * Margin;
    for (const auto& field : m_Def.Fields) {
        ensureRoom(lineHeight(m_Def.FontSize + 1));
        text(Margin, labelWidth, field.caption, m_Def.FontSize + 1, true);
        text(Margin + labelWidth, width - labelWidth, ReportFormat::expand(field.value, row), m_Def.FontSize + 1, false);
        m_Y += lineHeight(m_Def.FontSize + 1);
    }
    m_PageHasBody = true;
}

void ReportLayout::subreports(const Lookup& row)
{
    for (const auto& sub : m_Def.Subreports) {
        const auto columns = m_Def.columnsOf(sub.name);
        const ReportRows rows = m_Subreports(sub, row);
        if (rows.Rows.isEmpty())
            continue;
        const auto xs = positions(columns);
        m_Y += 2;
        if (!sub.caption.isEmpty()) {
            ensureRoom(3 * lineHeight(m_Def.FontSize));
            text(Margin, xs.last() - Margin, sub.caption, m_Def.FontSize + 1, true);
            m_Y += lineHeight(m_Def.FontSize + 1);
        }
        columnCaptions(columns, xs);
        ReportSums sums;
        bool summed = false;
        for (int r = 0; r < rows.Rows.size(); ++r) {
            const Lookup value = rowLookup(rows, r);
            tableRow(columns, xs, value, false);
            for (const auto& c : columns)
                if (c.sum) {
                    sums.add(c.field, value(c.field));
                    summed = true;
                }
        }
        if (summed)
            sumRow(QStringLiteral("Celkem"), sums, columns, xs);
    }
}

ReportLayout::Lookup ReportLayout::rowLookup(const ReportRows& rows, int r) const
{
    return [&rows, r, this](const QString& name) {
        const int c = rows.columnIndex(name);
        return c >= 0 ? rows.Rows[r].value(c) : m_Parameters(name);
    };
}

ReportDocument ReportLayout::layout(const ReportRows& rows)
{
    m_Doc = ReportDocument();
    m_Doc.Name = m_Def.Name;
    m_Doc.Title = ReportFormat::expand(m_Def.Title, m_Parameters);
    m_Doc.Landscape = m_Def.Landscape;
    m_GroupSums = QList<ReportSums>(m_Def.Groups.size());
    newPage();
    QVariantList previous;
    for (int r = 0; r < rows.Rows.size(); ++r) {
        const Lookup row = rowLookup(rows, r);
        int changed = int(m_Def.Groups.size());
        for (int g = 0; g < m_Def.Groups.size(); ++g) {
            const QVariant v = row(m_Def.Groups[g].field);
            if (r == 0 || v != previous.value(g)) {
                changed = g;
                break;
            }
        }
        if (changed < m_Def.Groups.size()) {
            groupFooters(changed);
            groupHeadings(changed, row);
        }
        previous.clear();
        for (const auto& g : m_Def.Groups)
            previous << row(g.field);
        if (m_Def.Form) {
            if (r > 0)
                m_Y += 4;
            formDetail(row);
        } else {
            detail(row);
        }
        subreports(row);
    }
    groupFooters(0);
    if (rows.Rows.isEmpty() && !m_Def.EmptyText.isEmpty()) {
        m_Y += 2;
        text(Margin, m_Doc.pageSize().width() - 2 * Margin, m_Def.EmptyText, m_Def.FontSize, false);
    } else if (!rows.Rows.isEmpty() && !m_Def.TotalCaption.isEmpty()) {
        sumRow(m_Def.TotalCaption, m_Total, m_Columns, m_X);
    }
    finishPages();
    return m_Doc;
}

void ReportLayout::finishPages()
{
    const QSizeF size = m_Doc.pageSize();
    const double y = size.height() - Margin - 4;
    const QString printed = QDate::currentDate().toString(QStringLiteral("d.M.yyyy"));
    for (int p = 0; p < m_Doc.Pages.size(); ++p) {
        m_Y = y;
        m_Doc.Pages.swapItemsAt(p, m_Doc.Pages.size() - 1);   // text() and line() write to the last page
        line(Margin, size.width() - Margin, y - 0.5);
        text(Margin, 80, printed, 8, false);
        text(size.width() - Margin - 80, 80, QStringLiteral("Strana %1 z %2").arg(p + 1).arg(m_Doc.Pages.size()), 8,
             false, PageItem::Align::Right);
        m_Doc.Pages.swapItemsAt(p, m_Doc.Pages.size() - 1);
    }
}

} // namespace reports
