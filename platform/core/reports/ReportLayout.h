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
    // What a page continued from the one before repeats under its header: the captions of the
    // table that goes on (a subreport's own), the headings of the groups still open.
    void continuationHeader();
    QString subtitleText() const;
    void headingLine(const QString& caption);
    double headingsHeight(int from) const;
    // A row's cells broken into lines that fit their columns, and the row's height.
    QList<QStringList> cellLines(const QList<ReportDefinition::Column>& columns, const QList<double>& xs,
                                 const QStringList& texts, bool bold) const;
    // The room a sum line may take: down to the page foot's rule, not to the detail's bottom,
    // so a footer or a total is not sent alone to a page of its own.
    void ensureRoomForSum(double height);
    // Where a cell's text starts within its column, and how wide it may be.
    static double cellInset(const QList<ReportDefinition::Column>& columns, int c);
    static double cellWidth(const QList<ReportDefinition::Column>& columns, const QList<double>& xs, int c);
    // What a row adds to the column's sums: its amount as stored (a sum in whole crowns is
    // rounded once, where it is printed); nothing on a subtotal line.
    static QVariant summedValue(const ReportDefinition::Column& column, const Lookup& row);
    // The texts under the table: the legend of service codes, the design's legend and note.
    void legend();
    void note(const Lookup& lastRow);
    void closingText(const QString& value);
    // `keep`: the height of the sum lines that follow the row, which go to its page with it;
    // `rows` the height of the rows among them, which must fit above the page's foot.
    void tableRow(const QList<ReportDefinition::Column>& columns, const QList<double>& xs, const Lookup& value,
                  bool bold, double keep = 0, double rows = 0);
    double sumHeight() const { return lineHeight(Def_.FontSize) + 2.1; }
    // The height of the footers, the groups' `after` lines and the total that close after row r.
    double closingHeight(const ReportRows& rows, int r) const;
    // The rows under row r that keep with it (the design's `keepwith`, in its groups): their
    // height and the last of them (r itself when none).
    QPair<double, int> keptRows(const ReportRows& rows, int r) const;
    // A row's height in the main table.
    double rowHeight(const Lookup& row) const;
    // The columns as the rows print them: none narrower than its widest printed figure, its
    // sum included (a figure is never broken); what the page then lacks comes from the
    // columns of text, which wrap. The main table (`squeezed` given) says whether its page was
    // too narrow, and fills the page where the design asks.
    QList<ReportDefinition::Column> fitted(QList<ReportDefinition::Column> columns, const ReportRows& rows,
                                           bool* squeezed = nullptr) const;
    void sumRow(const QString& caption, const ReportSums& sums, const QList<ReportDefinition::Column>& columns,
                const QList<double>& xs);
    QList<double> positions(const QList<ReportDefinition::Column>& columns) const;
    void groupHeadings(int from, const Lookup& row);
    void groupFooters(int downTo);
    void detail(const Lookup& row, double keep, double rows = 0);
    void formDetail(const Lookup& row);
    // `keep`: the height of what closes after the master row, which goes with its last row.
    void subreports(const Lookup& row, double keep);
    Lookup rowLookup(const ReportRows& rows, int r) const;
    bool opensLetter() const;
    void openLetter(int group, const Lookup& row);
    void letterLines(const QStringList& lines, const Lookup& row);
    // The lines letterLines prints, each with whether it is bold.
    QList<QPair<QString, bool>> shownLines(const QStringList& lines, const Lookup& row) const;
    // Their height where they stay together on a page (0 for lines longer than a page).
    double keptHeight(const QList<QPair<QString, bool>>& shown) const;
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
    // The subreport whose rows are being placed: its captions head a page it continues on.
    const QList<ReportDefinition::Column>* SubColumns_ = nullptr;
    QList<double> SubX_;
};

} // namespace reports
