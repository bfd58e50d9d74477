/*
 * Lays report rows out on pages, drawing at the cursor Y_ on the last page of Doc_. layout() fits
 * the columns to the rows, opens the first page, then for each row closes the groups that ended,
 * opens the new ones and prints the row with its subreports; totals, closing texts and page feet
 * follow. Drawing steps reserve room first, and newPage() repeats the headings of whatever
 * GroupRows_ and SubColumns_ say is open. Heights measured ahead by closingHeight(), keptRows()
 * and rowHeight() must therefore stay in step with the methods that draw the same things.
 */
#include "platform/core/reports/ReportLayout.h"

#include "platform/core/reports/ReportFormat.h"
#include "platform/core/reports/ReportTextWidth.h"
#include "platform/core/currency/Currency.h"

#include <QDate>
#include <QStringList>
#include <algorithm>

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

// A figure is never broken: a text without letters.
bool isFigure(const QString& value)
{
    // The empty check is needed because none_of is true for an empty text. "1 234,50" counts as a
    // figure, and so do "17.12.2026" and a lone dash.
    return !value.isEmpty() && std::none_of(value.begin(), value.end(), [](QChar ch) { return ch.isLetter(); });
}

} // namespace

ReportLayout::ReportLayout(const ReportDefinition& definition, const Lookup& parameters, SubreportRows subreports)
    : Def_(definition), Parameters_(parameters), Subreports_(std::move(subreports))
{
    // The empty name asks for the main table's columns. These are the design's widths; layout()
    // replaces them with fitted ones once it has the rows.
    Columns_ = Def_.columnsOf(QString());
    X_ = positions(Columns_);
}

double ReportLayout::bottom() const
{
    // The lower limit for table rows. It lies 3 above the limit ensureRoomForSum() allows, and the
    // rule of the page foot is drawn 0.5 below that one.
    return Doc_.pageSize().height() - Margin - 8;
}

QList<double> ReportLayout::positions(const QList<ReportDefinition::Column>& columns) const
{
    const double usable = (Def_.Landscape ? 297.0 : 210.0) - 2 * Margin;
    double total = 0;
    for (const auto& c : columns)
        total += c.width;
    // Columns are scaled down to fit and never up: a total of 200 on a usable 160 gives 0.8, so a
    // column of 50 takes 40. The result has one edge more than there are columns, which
    // cellWidth() relies on when it reads xs[c + 1].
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
    // Draws at Y_ and leaves the cursor where it is; the caller moves it and must have opened a
    // page before.
    PageItem item;
    item.rect = QRectF(x, Y_, width, lineHeight(fontSize));
    item.text = value;
    item.fontSize = fontSize;
    item.bold = bold;
    item.align = align;
    Doc_.Pages.last().items.append(item);
}

void ReportLayout::line(double x1, double x2, double y)
{
    PageItem item;
    item.kind = PageItem::Kind::Line;
    item.rect = QRectF(QPointF(x1, y), QPointF(x2, y));
    Doc_.Pages.last().items.append(item);
}

void ReportLayout::newPage()
{
    Doc_.Pages.append(ReportPage());
    Y_ = Margin;
    // Cleared before the header is drawn, since a header is not body. The checks of PageHasBody_
    // elsewhere then do not leave behind a page that carries a header alone.
    PageHasBody_ = false;
    pageHeader();
}

void ReportLayout::pageHeader()
{
    const double width = Doc_.pageSize().width() - 2 * Margin;
    const QString heading = ReportFormat::expand(Def_.Heading, Parameters_);
    if (!heading.trimmed().isEmpty()) {
        text(Margin, width, heading, 8, false);
        Y_ += lineHeight(8);
    }
    text(Margin, width, ReportFormat::expand(Def_.Title, Parameters_), 14, true, PageItem::Align::Center);
    Y_ += lineHeight(14);
    const QString subtitle = subtitleText();
    if (!subtitle.isEmpty())
        for (const QString& l : ReportTextWidth::lines(subtitle, width, 10, false)) {
            text(Margin, width, l, 10, false, PageItem::Align::Center);
            Y_ += lineHeight(10);
        }
    // The page's own header ends here; the rest depends on what is open at the break.
    Y_ += 2;
    continuationHeader();
}

QString ReportLayout::subtitleText() const
{
    const QVariant filter = Parameters_(QStringLiteral("Filter"));
    const bool filtered = filter.isValid() && !filter.toString().trimmed().isEmpty();
    // The filter in the clerk's words where the window gave them, else as it was typed.
    const auto words = [this, &filter](const QString& name) -> QVariant {
        const QVariant value = Parameters_(name);
        if (name.compare(QLatin1String("FilterPopis"), Qt::CaseInsensitive) != 0
            || (value.isValid() && !value.toString().trimmed().isEmpty()))
            return value;
        return filter;
    };
    // The filtered subtitle needs both a non-blank filter and a design that has such a text;
    // otherwise the plain subtitle is used.
    return ReportFormat::expand(filtered && !Def_.FilteredSubtitle.isEmpty() ? Def_.FilteredSubtitle : Def_.Subtitle,
                                words);
}

void ReportLayout::continuationHeader()
{
    // A letter's first page carries its captions under the address, and continues nothing.
    if (LetterOpening_)
        return;
    // Within a subreport the main captions give way to the subreport's own, which are printed
    // below, after the group headings.
    if (!Def_.Form && !SubColumns_ && !Columns_.isEmpty())
        columnCaptions(Columns_, X_);
    // GroupRows_ holds a row for each open group, outermost first, so its index is also the
    // group's level. It is empty when the first page opens, and no heading is marked as continued
    // there.
    for (int g = 0; g < GroupRows_.size(); ++g)
        if (!Def_.Groups[g].caption.isEmpty())
            headingLine(ReportFormat::expand(Def_.Groups[g].caption, GroupRows_[g]) + QStringLiteral(" (pokračování)"));
    if (SubColumns_)
        columnCaptions(*SubColumns_, SubX_);
}

void ReportLayout::headingLine(const QString& caption)
{
    // Does not check for room: the caller has to reserve it, as groupHeadings() does through
    // headingsHeight().
    const double size = Def_.FontSize + 1;
    const QStringList lines = ReportTextWidth::lines(caption, Doc_.pageSize().width() - 2 * Margin, size, true);
    Y_ += 1;
    for (const QString& l : lines) {
        text(Margin, Doc_.pageSize().width() - 2 * Margin, l, size, true);
        Y_ += lineHeight(size);
    }
}

double ReportLayout::headingsHeight(int from) const
{
    // Counts 1 of gap and one line per caption, from group `from` inwards, as headingLine() takes
    // for a caption that fits on one line.
    double height = 0;
    for (int g = from; g < Def_.Groups.size(); ++g)
        if (!Def_.Groups[g].caption.isEmpty())
            height += 1 + lineHeight(Def_.FontSize + 1);
    return height;
}

QList<QStringList> ReportLayout::cellLines(const QList<ReportDefinition::Column>& columns, const QList<double>& xs,
                                           const QStringList& texts, bool bold) const
{
    QList<QStringList> cells;
    for (int c = 0; c < columns.size(); ++c) {
        // A figure is never broken: its design gives it the width.
        const QString& value = texts.value(c);
        if (isFigure(value)) {
            cells << QStringList{value};
            continue;
        }
        const double width = cellWidth(columns, xs, c);
        // A text keeps a word's gap from the text of the next column, so that the two never read
        // as one line; unless that would break one of its words, which the whole width holds.
        const bool beforeText = columns[c].align == ReportDefinition::Align::Left && c + 1 < columns.size()
            && columns[c + 1].align == ReportDefinition::Align::Left;
        QStringList lines = ReportTextWidth::lines(value, beforeText ? width - 1.0 : width, Def_.FontSize, bold);
        if (beforeText && lines.size() > 1) {
            const QStringList whole = ReportTextWidth::lines(value, width, Def_.FontSize, bold);
            // When both wrappings break between words, joining them with spaces gives the same
            // text. A word cut in two gains a space ("Nov" and "ák"), the texts differ, and the
            // full width is used.
            if (lines.join(u' ') != whole.join(u' '))
                lines = whole;
        }
        cells << lines;
    }
    return cells;
}

double ReportLayout::cellInset(const QList<ReportDefinition::Column>& columns, int c)
{
    // A text right after a figure keeps clear of it.
    const bool afterFigure = c > 0 && columns[c].align == ReportDefinition::Align::Left
        && columns[c - 1].align == ReportDefinition::Align::Right;
    return afterFigure ? 2.5 : 0.5;
}

double ReportLayout::cellWidth(const QList<ReportDefinition::Column>& columns, const QList<double>& xs, int c)
{
    // The space left between the inset and 0.5 at the right edge: a column of 20 gives 19, or 17
    // for a text after a figure. Wrapping and drawing both take the width from here, so a line
    // measured to fit is drawn in the same space.
    return xs[c + 1] - xs[c] - cellInset(columns, c) - 0.5;
}

void ReportLayout::ensureRoomForSum(double height)
{
    // Sums and closing texts may use the strip that rows leave free above the page foot, so they
    // less often open a page just for themselves.
    if (Y_ + height > Doc_.pageSize().height() - Margin - 5)
        newPage();
}

QVariant ReportLayout::summedValue(const ReportDefinition::Column& column, const Lookup& row)
{
    // `unsummed` names a field of the row; where it is true the row is still printed, but the sums
    // get an empty value in place of the amount.
    if (!column.unsummed.isEmpty() && row(column.unsummed).toBool())
        return QVariant();
    return row(column.field);
}

void ReportLayout::legend()
{
    closingText(Def_.Legend);
}

void ReportLayout::note(const Lookup& lastRow)
{
    // The explanation prints as it stands; the places of the note are filled from the last row.
    closingText(Def_.Explanation);
    if (!Def_.Note.isEmpty())
        closingText(ReportFormat::expand(Def_.Note, lastRow));
}

void ReportLayout::closingText(const QString& value)
{
    if (value.isEmpty())
        return;
    const double width = Doc_.pageSize().width() - 2 * Margin;
    const QStringList lines = ReportTextWidth::lines(value, width, Def_.FontSize, false);
    Y_ += 2;
    // Room is reserved for the whole text at once, so it moves to the next page together instead
    // of being split by the loop below.
    ensureRoomForSum(lines.size() * lineHeight(Def_.FontSize));
    for (const QString& l : lines) {
        text(Margin, width, l, Def_.FontSize, false);
        Y_ += lineHeight(Def_.FontSize);
    }
}

void ReportLayout::columnCaptions(const QList<ReportDefinition::Column>& columns, const QList<double>& xs)
{
    QStringList captions;
    for (const auto& c : columns)
        captions << c.caption;
    const QList<QStringList> cells = cellLines(columns, xs, captions, true);
    qsizetype height = 1;
    for (int c = 0; c < columns.size(); ++c) {
        height = std::max(height, cells[c].size());
        for (int l = 0; l < cells[c].size(); ++l) {
            // text() draws at Y_, so the cursor is moved to the wrapped line and put back. Each
            // column thus starts at the same top, and the tallest caption sets the height.
            const double y = Y_;
            Y_ += l * lineHeight(Def_.FontSize);
            text(xs[c] + cellInset(columns, c), cellWidth(columns, xs, c), cells[c][l], Def_.FontSize, true, toAlign(columns[c].align));
            Y_ = y;
        }
    }
    Y_ += height * lineHeight(Def_.FontSize);
    line(xs.first(), xs.last(), Y_);
    Y_ += 0.8;
}

void ReportLayout::ensureRoom(double height)
{
    if (Y_ + height > bottom())
        newPage();
}

void ReportLayout::tableRow(const QList<ReportDefinition::Column>& columns, const QList<double>& xs, const Lookup& value,
                            bool bold, double keep, double rows)
{
    // `keep` is the height of all that must follow the row on its page, footers included, and
    // `rows` the part of it that is table rows. Both may be 0, which asks for nothing more than
    // room for the row itself.
    QStringList shown;
    for (const auto& c : columns)
        shown << ReportFormat::text(value(c.field), c.format);
    // A text wider than its column wraps: the row grows.
    const QList<QStringList> cells = cellLines(columns, xs, shown, bold);
    qsizetype height = 1;
    for (const QStringList& cell : cells)
        height = std::max(height, cell.size());
    ensureRoom(height * lineHeight(Def_.FontSize));
    // The last row goes over with its footers rather than leave them alone under the captions.
    if (keep > 0 && Y_ + height * lineHeight(Def_.FontSize) + keep > Doc_.pageSize().height() - Margin - 5 && PageHasBody_)
        newPage();
    else if (rows > 0 && Y_ + height * lineHeight(Def_.FontSize) + rows > bottom() && PageHasBody_)
        newPage();
    for (int c = 0; c < columns.size(); ++c) {
        const double y = Y_;
        for (const QString& l : cells[c]) {
            // An empty line is not drawn but still takes its height, so the lines below it stay in
            // place.
            if (!l.isEmpty())
                text(xs[c] + cellInset(columns, c), cellWidth(columns, xs, c), l, Def_.FontSize, bold, toAlign(columns[c].align));
            Y_ += lineHeight(Def_.FontSize);
        }
        Y_ = y;
    }
    Y_ += height * lineHeight(Def_.FontSize);
    PageHasBody_ = true;
}

void ReportLayout::sumRow(const QString& caption, const ReportSums& sums, const QList<ReportDefinition::Column>& columns,
                          const QList<double>& xs)
{
    // Reserved before the rule is drawn, so that rule, caption and sums land on one page. The 1.5
    // added below the sums is a gap and does not have to fit.
    ensureRoomForSum(sumHeight() - 1.5);
    line(xs.first(), xs.last(), Y_ + 0.3);
    Y_ += 0.6;
    text(xs.first() + 0.5, xs.last() - xs.first(), caption, Def_.FontSize, true);
    for (int c = 0; c < columns.size(); ++c)
        if (columns[c].sum)
            text(xs[c] + cellInset(columns, c), cellWidth(columns, xs, c), ReportFormat::text(sums.value(columns[c].field), columns[c].format),
                 Def_.FontSize, true, toAlign(columns[c].align));
    Y_ += lineHeight(Def_.FontSize) + 1.5;
    PageHasBody_ = true;
}

void ReportLayout::groupFooters(int downTo)
{
    // Closes from the innermost group outwards: with three open and downTo 1, group 2 and then
    // group 1 are closed and group 0 stays. Places are filled from the row that opened the group.
    // That row is removed after the closing lines, so a page break among them still repeats the
    // group's heading.
    for (int g = int(GroupRows_.size()) - 1; g >= downTo; --g) {
        const auto& group = Def_.Groups[g];
        if (!group.footer.isEmpty())
            sumRow(ReportFormat::expand(group.footer, GroupRows_[g]), GroupSums_[g], Columns_, X_);
        letterLines(group.after, GroupRows_[g]);
        letterLines(group.closing, GroupRows_[g]);
        GroupRows_.removeLast();
    }
}

void ReportLayout::groupHeadings(int from, const Lookup& row)
{
    for (int g = from; g < Def_.Groups.size(); ++g) {
        const auto& group = Def_.Groups[g];
        if (group.letter) {
            openLetter(g, row);
            continue;
        }
        // Without the check the first group would leave an empty first page.
        if (group.newPage && PageHasBody_)
            newPage();
        // A heading goes to the page of its first row, with the headings under it.
        if (!group.caption.isEmpty())
            ensureRoom(headingsHeight(g) + 2 * lineHeight(Def_.FontSize));
        // Appended after any page break above; earlier, the new page would print this heading as a
        // continued one and headingLine() would print it again. The group's sums start from
        // nothing here, after groupFooters() has printed the previous ones.
        GroupRows_.append(row);
        GroupSums_[g].clear();
        if (group.caption.isEmpty())
            continue;
        headingLine(ReportFormat::expand(group.caption, row));
        PageHasBody_ = true;
    }
}

void ReportLayout::detail(const Lookup& row, double keep, double rows)
{
    tableRow(Columns_, X_, row, false, keep, rows);
    for (const auto& c : Columns_)
        if (c.sum) {
            const QVariant v = summedValue(c, row);
            Total_.add(c.field, v);
            // A row goes into the sums of every group level at once, so a footer of an outer group
            // needs no adding up of the inner ones.
            for (auto& sums : GroupSums_)
                sums.add(c.field, v);
        }
}

void ReportLayout::formDetail(const Lookup& row)
{
    const double labelWidth = 45;
    const double width = Doc_.pageSize().width() - 2 * Margin;
    const double size = Def_.FontSize + 1;
    for (const auto& field : Def_.Fields) {
        // An optional field is left out, caption included, when its value has places and all of
        // them are blank. The expanded text is needed just for that test here.
        if (QString shown; field.optional && !ReportFormat::expandLine(field.value, row, &shown))
            continue;
        // A value of several lines (a letter) takes a line each, long ones broken between words.
        const QStringList lines = ReportTextWidth::lines(ReportFormat::expand(field.value, row), width - labelWidth, size, false);
        for (int i = 0; i < lines.size(); ++i) {
            // Room is asked line by line, so a long letter may run over several pages; the caption
            // stands beside its first line alone.
            ensureRoom(lineHeight(size));
            if (i == 0)
                text(Margin, labelWidth, field.caption, size, true);
            text(Margin + labelWidth, width - labelWidth, lines[i], size, false);
            Y_ += lineHeight(size);
        }
    }
    PageHasBody_ = true;
}

void ReportLayout::subreports(const Lookup& row, double keep)
{
    QList<ReportRows> all;
    int last = -1;   // the last subreport with rows: what closes the master row goes with its last row
    // All subreports are read before any is printed, because `keep` belongs to the last one that
    // has rows and that is not known sooner. When none has rows, `last` stays -1 and nothing is
    // printed.
    for (const auto& sub : Def_.Subreports) {
        all << Subreports_(sub, row);
        if (!all.last().Rows.isEmpty())
            last = int(all.size()) - 1;
    }
    for (int s = 0; s <= last; ++s) {
        const auto& sub = Def_.Subreports[s];
        const ReportRows& rows = all[s];
        if (rows.Rows.isEmpty())
            continue;
        const auto columns = fitted(Def_.columnsOf(sub.name), rows);
        const auto xs = positions(columns);
        const bool sumLine = std::any_of(columns.begin(), columns.end(), [](const auto& c) { return c.sum; });
        // What must stay with the subreport's last row: its own sum line and, for the last
        // subreport, the lines that close the master row.
        const double lastKeep = (sumLine ? sumHeight() : 0) + (s == last ? keep : 0);
        Y_ += 2;
        // The caption, the column captions and a first row stay together (a single row with
        // what closes after it).
        ensureRoom((sub.caption.isEmpty() ? 0 : lineHeight(Def_.FontSize + 1)) + 3 * lineHeight(Def_.FontSize)
                   + (rows.Rows.size() == 1 ? lastKeep : 0));
        if (!sub.caption.isEmpty()) {
            text(Margin, xs.last() - Margin, sub.caption, Def_.FontSize + 1, true);
            Y_ += lineHeight(Def_.FontSize + 1);
        }
        columnCaptions(columns, xs);
        // Set once the captions are drawn, so that a page break from here on repeats these
        // captions instead of the main table's. It points to a local list and must be reset before
        // the loop pass ends, yet after sumRow(), which may break the page too.
        SubColumns_ = &columns;
        SubX_ = xs;
        ReportSums sums;
        bool summed = false;
        for (int r = 0; r < rows.Rows.size(); ++r) {
            const Lookup value = rowLookup(rows, r);
            tableRow(columns, xs, value, false, r + 1 == rows.Rows.size() ? lastKeep : 0);
            for (const auto& c : columns)
                if (c.sum) {
                    sums.add(c.field, summedValue(c, value));
                    summed = true;
                }
        }
        if (summed)
            sumRow(QStringLiteral("Celkem"), sums, columns, xs);
        SubColumns_ = nullptr;
    }
}

ReportLayout::Lookup ReportLayout::rowLookup(const ReportRows& rows, int r) const
{
    // The lookup holds a reference to `rows`, which must outlive it, also while it waits in
    // GroupRows_. A name that is no column is looked up in the parameters, so captions can mix
    // both; a column that is Null stays Null.
    return [&rows, r, this](const QString& name) {
        const int c = rows.columnIndex(name);
        return c >= 0 ? rows.Rows[r].value(c) : Parameters_(name);
    };
}

ReportDocument ReportLayout::layout(const ReportRows& rows)
{
    Doc_ = ReportDocument();
    Doc_.Name = Def_.Name;
    Doc_.Title = ReportFormat::expand(Def_.Title, Parameters_);
    // A letter's run names its file ("Upomínky 12-2026"); a list goes by its title.
    const QString named = Def_.Document.isEmpty() || rows.Rows.isEmpty() ? QString()
                                                                         : ReportFormat::expand(Def_.Document, rowLookup(rows, 0)).simplified();
    // The name from the design comes first, then the title, then the report's name. A slash, as in
    // a period "12/2026", would separate folders in a path, so it becomes a dash.
    Doc_.FileName = !named.isEmpty() ? named : !Doc_.Title.trimmed().isEmpty() ? Doc_.Title.simplified() : Def_.Name;
    Doc_.FileName.replace(u'/', u'-');
    Doc_.Landscape = Def_.Landscape;
    GroupSums_ = QList<ReportSums>(Def_.Groups.size());
    LetterPages_.clear();
    // Letters without a row: the notice alone, no captions of a table that has none.
    LetterOpening_ = opensLetter();
    // Must come before newPage(), which already draws the column captions at these positions.
    Columns_ = fitted(Def_.columnsOf(QString()), rows, &Doc_.Squeezed);
    X_ = positions(Columns_);
    newPage();
    QVariantList previous;
    for (int r = 0; r < rows.Rows.size(); ++r) {
        const Lookup row = rowLookup(rows, r);
        // `changed` becomes the outermost group whose value differs, and the number of groups
        // means none. With groups town and street, going from (Brno, Dlouhá) to (Praha, Dlouhá)
        // gives 0, so the street is closed and opened again although its value is the same.
        int changed = int(Def_.Groups.size());
        for (int g = 0; g < Def_.Groups.size(); ++g) {
            const QVariant v = row(Def_.Groups[g].field);
            if (r == 0 || v != previous.value(g)) {
                changed = g;
                break;
            }
        }
        if (changed < Def_.Groups.size()) {
            // Footers go first: they print the sums and rows of the ending groups, which
            // groupHeadings() then clears and replaces.
            groupFooters(changed);
            groupHeadings(changed, row);
        }
        previous.clear();
        for (const auto& g : Def_.Groups)
            previous << row(g.field);
        if (Def_.Form) {
            // Records stand apart, and so do a letter's fields from its opening lines, the first letter's too.
            if (r > 0 || opensLetter())
                Y_ += 4;
            formDetail(row);
        } else {
            // `last` is the final row tied to this one, so the closing lines are measured after
            // that row. With subreports they are left to subreports(), since those print between
            // the row and its footers.
            const auto [kept, last] = keptRows(rows, r);
            detail(row, Def_.Subreports.isEmpty() ? kept + closingHeight(rows, last) : 0, kept);
        }
        subreports(row, Def_.Subreports.isEmpty() ? 0 : closingHeight(rows, r));
    }
    // Closes the groups still open after the last row, before the grand total; without rows there
    // are none.
    groupFooters(0);
    if (rows.Rows.isEmpty() && !Def_.EmptyText.isEmpty()) {
        Y_ += 2;
        for (const QString& l : ReportTextWidth::lines(ReportFormat::expand(Def_.EmptyText, Parameters_),
                                                      Doc_.pageSize().width() - 2 * Margin, Def_.FontSize, false)) {
            text(Margin, Doc_.pageSize().width() - 2 * Margin, l, Def_.FontSize, false);
            Y_ += lineHeight(Def_.FontSize);
        }
    } else if (!rows.Rows.isEmpty() && !Def_.TotalCaption.isEmpty()) {
        sumRow(Def_.TotalCaption, Total_, Columns_, X_);
    }
    legend();
    if (!rows.Rows.isEmpty())
        note(rowLookup(rows, int(rows.Rows.size()) - 1));
    // Comes last because "x z y" needs the final number of pages.
    finishPages();
    return Doc_;
}

double ReportLayout::closingHeight(const ReportRows& rows, int r) const
{
    // The last row has no next row to compare with, so it closes all groups and the total. With
    // two groups that both have footers and a total caption, it counts three sum lines; a row
    // after which just the inner group changes counts one.
    const bool last = r + 1 == rows.Rows.size();
    int from = int(Def_.Groups.size());
    for (int g = 0; !last && g < Def_.Groups.size(); ++g)
        if (rows.Rows[r].value(rows.columnIndex(Def_.Groups[g].field)) != rows.Rows[r + 1].value(rows.columnIndex(Def_.Groups[g].field))) {
            from = g;
            break;
        }
    if (last)
        from = 0;
    int lines = last && !Def_.TotalCaption.isEmpty() ? 1 : 0;
    double height = 0;
    const Lookup row = rowLookup(rows, r);
    for (int g = from; g < Def_.Groups.size(); ++g) {
        lines += Def_.Groups[g].footer.isEmpty() ? 0 : 1;
        // A group's closing lines (the amount a letter asks, a balance) stay with its rows too.
        height += keptHeight(shownLines(Def_.Groups[g].after, row));
    }
    height += lines * sumHeight();
    // The legend and the note under the table close it too.
    const double width = Doc_.pageSize().width() - 2 * Margin;
    for (const QString& text : {Def_.Legend, last ? ReportFormat::expand(Def_.Note, rowLookup(rows, r)) : QString()})
        if (!text.isEmpty())
            height += 2 + ReportTextWidth::lines(text, width, Def_.FontSize, false).size() * lineHeight(Def_.FontSize);
    return height;
}

QPair<double, int> ReportLayout::keptRows(const ReportRows& rows, int r) const
{
    // Rows whose KeepWith field is true stay with the row before them. If rows 5 and 6 have it and
    // row 7 does not, row 4 gets the height of 5 and 6 and the index 6. Its own height is left
    // out, as tableRow() adds that. Without such a column the result is 0 and `r`.
    const int keep = Def_.KeepWith.isEmpty() ? -1 : rows.columnIndex(Def_.KeepWith);
    const auto sameGroups = [&](int a, int b) {
        for (const auto& g : Def_.Groups)
            if (rows.Rows[a].value(rows.columnIndex(g.field)) != rows.Rows[b].value(rows.columnIndex(g.field)))
                return false;
        return true;
    };
    double height = 0;
    int last = r;
    // Stops at a group change as well, since a footer or heading would come between the rows.
    while (keep >= 0 && last + 1 < rows.Rows.size() && rows.Rows[last + 1].value(keep).toBool() && sameGroups(r, last + 1))
        height += rowHeight(rowLookup(rows, ++last));
    return {height, last};
}

double ReportLayout::rowHeight(const Lookup& row) const
{
    // Measures with the same formats and cellLines() as tableRow(), in normal weight as detail()
    // prints; a change to one has to be made in the other.
    QStringList shown;
    for (const auto& c : Columns_)
        shown << ReportFormat::text(row(c.field), c.format);
    qsizetype height = 1;
    for (const QStringList& cell : cellLines(Columns_, X_, shown, false))
        height = std::max(height, cell.size());
    return double(height) * lineHeight(Def_.FontSize);
}

QList<ReportDefinition::Column> ReportLayout::fitted(QList<ReportDefinition::Column> columns, const ReportRows& rows,
                                                     bool* squeezed) const
{
    // The width each column needs for its widest figure. It stays 0 for a column that shows no
    // figure, and 0 marks a text column, which may wrap, in the steps below.
    QList<double> need(columns.size(), 0.0);
    ReportSums total;
    for (int r = 0; r < rows.Rows.size(); ++r) {
        const Lookup row = rowLookup(rows, r);
        for (int c = 0; c < columns.size(); ++c) {
            const QVariant value = row(columns[c].field);
            if (const QString shown = ReportFormat::text(value, columns[c].format); isFigure(shown))
                need[c] = std::max(need[c], ReportTextWidth::of(shown, Def_.FontSize, false));
            // Sums are added up ahead of printing because a bold total is often wider than the
            // figures above it.
            if (columns[c].sum)
                total.add(columns[c].field, summedValue(columns[c], row));
        }
    }
    double width = 0, text = 0;
    for (int c = 0; c < columns.size(); ++c) {
        if (columns[c].sum)
            if (const QString shown = ReportFormat::text(total.value(columns[c].field), columns[c].format); isFigure(shown))
                // The bold sums stand closest together: they keep a little more apart.
                need[c] = std::max(need[c], ReportTextWidth::of(shown, Def_.FontSize, true) + 1.0);
        // A figure's caption wraps between its words, never within one.
        if (need[c] > 0)
            for (const QString& word : columns[c].caption.split(u' ', Qt::SkipEmptyParts))
                need[c] = std::max(need[c], ReportTextWidth::of(word, Def_.FontSize, true));
        if (need[c] > 0)
            // A clear gap of a digit or so to the figure before it.
            columns[c].width = std::max(columns[c].width, need[c] + cellInset(columns, c) + 2.0);
        else
            text += columns[c].width;
        width += columns[c].width;
    }
    const double usable = (Def_.Landscape ? 297.0 : 210.0) - 2 * Margin;
    // Text columns may give a third of their width and wrap; a table that needs more is squeezed.
    const double textScale = text > 0 ? (text - (width - usable)) / text : (width > usable ? 0 : 1);
    if (squeezed)
        *squeezed = width > usable + 0.01 && textScale < 2.0 / 3;
    // `squeezed` is passed for the main table alone, so subreports are not stretched to the page.
    if (width < usable && Def_.Fill && squeezed)
        for (auto& c : columns)
            c.width *= usable / width;
    if (width <= usable || text <= 0)
        return columns;
    // Text columns give up to half their width; beyond that every column shrinks alike.
    const double scale = std::max(0.5, textScale);
    for (int c = 0; c < columns.size(); ++c)
        if (need[c] <= 0)
            columns[c].width *= scale;
    return columns;
}

void ReportLayout::finishPages()
{
    const QSizeF size = Doc_.pageSize();
    const double y = size.height() - Margin - 4;
    const QString printed = QDate::currentDate().toString(QStringLiteral("d.M.yyyy"));
    for (int p = 0; p < Doc_.Pages.size(); ++p) {
        // text() draws at Y_, so the cursor is set to the foot again for each page. The swap back
        // restores the page order before the next pass.
        Y_ = y;
        Doc_.Pages.swapItemsAt(p, Doc_.Pages.size() - 1);   // text() and line() write to the last page
        line(Margin, size.width() - Margin, y - 0.5);
        text(Margin, 80, printed, 8, false);
        text(size.width() - Margin - 80, 80, pageNumber(p), 8, false, PageItem::Align::Right);
        Doc_.Pages.swapItemsAt(p, Doc_.Pages.size() - 1);
    }
}

// The first group of the design is a letter: the report opens with one.
bool ReportLayout::opensLetter() const
{
    return !Def_.Groups.isEmpty() && Def_.Groups.first().letter;
}

// A letter starts on a page of its own: the page header, the addressee where the window of a
// DL envelope shows it (the sheet folded in three), the heading and lines of the letter, then
// the column captions of its rows.
void ReportLayout::openLetter(int g, const Lookup& row)
{
    // The first letter takes the page layout() has opened. For later ones the flag is raised
    // before newPage(), so that the header leaves the captions out.
    if (PageHasBody_) {
        LetterOpening_ = true;
        newPage();
    }
    // Opened once its page is there: a letter never continues the one before.
    const auto& group = Def_.Groups[g];
    GroupRows_.append(row);
    GroupSums_[g].clear();
    // The index of the letter's first page, from which pageNumber() counts.
    LetterPages_ << int(Doc_.Pages.size()) - 1;
    const double windowLeft = 22, windowTop = 50, windowWidth = 85, below = 97;
    const double size = Def_.FontSize + 1;
    // The larger position wins, so a high page header is not overprinted: one ending at 30 puts
    // the address at 50, one ending at 55 puts it at 55. The text below the address starts at 97
    // or lower in the same way.
    if (!group.address.isEmpty())
        Y_ = std::max(Y_, windowTop);
    for (const QString& line : group.address) {
        QString shown;
        // A blank address line is dropped and the following ones move up.
        if (!ReportFormat::expandLine(line, row, &shown))
            continue;
        text(windowLeft, windowWidth, shown, size, false);
        Y_ += lineHeight(size);
    }
    if (!group.address.isEmpty())
        Y_ = std::max(Y_, below);
    if (!group.caption.isEmpty()) {
        const double width = Doc_.pageSize().width() - 2 * Margin;
        for (const QString& line : ReportTextWidth::lines(ReportFormat::expand(group.caption, row), width, size + 1, true)) {
            text(Margin, width, line, size + 1, true);
            Y_ += lineHeight(size + 1);
        }
        Y_ += 1;
    }
    letterLines(group.before, row);
    // Lowered after the opening lines: if those run over to another page, its header still leaves
    // out the captions, which are printed just below.
    LetterOpening_ = false;
    if (!Def_.Form && !Columns_.isEmpty()) {
        Y_ += 1;
        columnCaptions(Columns_, X_);
    }
    PageHasBody_ = true;
}

// Lines of a letter's text, long ones broken between words; a line whose places are all empty
// is left out, a line starting with "*" is bold. The lines stay on one page when they fit.
QList<QPair<QString, bool>> ReportLayout::shownLines(const QStringList& lines, const Lookup& row) const
{
    const double width = Doc_.pageSize().width() - 2 * Margin;
    const double size = Def_.FontSize + 1;
    QList<QPair<QString, bool>> shown;
    for (const QString& line : lines) {
        // The star is looked for in the design's line before its places are filled, so a value
        // that begins with one does not turn the line bold.
        const bool bold = line.startsWith(u'*');
        QString expanded;
        if (!ReportFormat::expandLine(bold ? line.mid(1) : line, row, &expanded))
            continue;
        for (const QString& part : ReportTextWidth::lines(expanded, width, size, bold))
            shown.append({part, bold});
    }
    return shown;
}

double ReportLayout::keptHeight(const QList<QPair<QString, bool>>& shown) const
{
    const double height = shown.size() * lineHeight(Def_.FontSize + 1);
    // 0 means the block is too high to be kept whole, with 30 allowed for the page header.
    // letterLines() then lets it flow, and closingHeight() reserves nothing for it.
    return height < bottom() - Margin - 30 ? height : 0;
}

void ReportLayout::letterLines(const QStringList& lines, const Lookup& row)
{
    const QList<QPair<QString, bool>> shown = shownLines(lines, row);
    if (shown.isEmpty())
        return;
    const double size = Def_.FontSize + 1;
    const double width = Doc_.pageSize().width() - 2 * Margin;
    if (const double height = keptHeight(shown); height > 0)
        ensureRoom(height);
    for (const auto& [line, bold] : shown) {
        // Matters for a block too high for one page, which breaks between its lines here; a kept
        // block already has its room.
        ensureRoom(lineHeight(size));
        if (!line.isEmpty())
            text(Margin, width, line, size, bold);
        Y_ += lineHeight(size);
    }
    PageHasBody_ = true;
}

// "Strana x z y" of the page, counted within its letter.
QString ReportLayout::pageNumber(int page) const
{
    // Without letters the whole document is counted. Starts are stored in rising order, so the
    // last one not past `page` wins: with starts 0, 2 and 5 in 6 pages, page index 3 gives first 2
    // and end 5, printed as "Strana 2 z 3".
    int first = 0, end = int(Doc_.Pages.size());
    for (int i = 0; i < LetterPages_.size(); ++i)
        if (LetterPages_[i] <= page) {
            first = LetterPages_[i];
            end = i + 1 < LetterPages_.size() ? LetterPages_[i + 1] : int(Doc_.Pages.size());
        }
    return QStringLiteral("Strana %1 z %2").arg(page - first + 1).arg(end - first);
}

} // namespace reports
