#pragma once
// Lays the rows of a report out on pages: the page header (administrator line, title,
// subtitle, column captions) on every page, group headings and footers with sums, a new page
// per group where the design asks, subreports under their master row, the report total and
// "Strana x z y" at the foot of each page, counted per letter where a group is one.
#include "platform/core/reports/ReportDefinition.h"
#include "platform/core/reports/ReportDocument.h"
#include "platform/core/reports/ReportRows.h"
#include "platform/core/reports/ReportSums.h"

#include <functional>

namespace reports {

class ReportLayout {
public:
    using Lookup = std::function<QVariant(const QString& name)>;
    // The rows of a subreport for one master row.
    using SubreportRows = std::function<ReportRows(const ReportDefinition::Subreport&, const Lookup& masterRow)>;

    ReportLayout(const ReportDefinition& definition, const Lookup& parameters, SubreportRows subreports);
    ReportDocument layout(const ReportRows& rows);

    static constexpr double Margin = 12;

private:
    double lineHeight(double fontSize) const { return fontSize * 0.3528 * 1.45; }
    double bottom() const;
    void newPage();
    void pageHeader();
    void finishPages();
    void ensureRoom(double height);
    void text(double x, double width, const QString& value, double fontSize, bool bold,
              PageItem::Align align = PageItem::Align::Left);
    void line(double x1, double x2, double y);
    void columnCaptions(const QList<ReportDefinition::Column>& columns, const QList<double>& xs);
    void tableRow(const QList<ReportDefinition::Column>& columns, const QList<double>& xs, const Lookup& value,
                  bool bold);
    void sumRow(const QString& caption, const ReportSums& sums, const QList<ReportDefinition::Column>& columns,
                const QList<double>& xs);
    QList<double> positions(const QList<ReportDefinition::Column>& columns) const;
    void groupHeadings(int from, const Lookup& row);
    void groupFooters(int downTo);
    void detail(const Lookup& row);
    void formDetail(const Lookup& row);
    void subreports(const Lookup& row);
    Lookup rowLookup(const ReportRows& rows, int r) const;
    bool opensLetter() const;
    void openLetter(int group, const Lookup& row);
    void letterLines(const QStringList& lines, const Lookup& row);
    QString pageNumber(int page) const;

    const ReportDefinition& Def_;
    Lookup Parameters_;
    SubreportRows Subreports_;
    QList<ReportDefinition::Column> Columns_;
    QList<double> X_;
    ReportDocument Doc_;
    double Y_ = 0;
    bool PageHasBody_ = false;
    QList<ReportSums> GroupSums_;
    QList<Lookup> GroupRows_;    // the first row of each open group
    ReportSums Total_;
    QList<int> LetterPages_;       // the first page of each letter
    bool LetterOpening_ = false;   // a letter's first page: its captions come under the address
};

} // namespace reports
