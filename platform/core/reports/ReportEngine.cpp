/*
 * Runs a design's query and turns the rows into a laid-out document. Building merges the
 * parameters, then queries, filters and sorts, lets a callback derive further parameters from the
 * rows, folds them into a crosstab where the design has one, and hands the result to the layout,
 * which calls back for parameters and subreport rows. The crosstab adds columns and legend text to
 * a local copy of the design, so the caller's definition stays unchanged.
 */
#include "platform/core/reports/ReportEngine.h"

#include "platform/core/currency/Currency.h"
#include "platform/core/reports/ReportLayout.h"
#include "platform/core/reports/ReportQuery.h"
#include "platform/core/reports/ReportTextWidth.h"

#include <QHash>
#include <algorithm>

namespace reports {

// The design's defaults go in first, so a parameter that the caller left out still has a value.
ReportParameters ReportEngine::effective(const ReportDefinition& definition, const ReportParameters& parameters)
{
    ReportParameters result;
    for (const auto& p : definition.Parameters)
        result.set(p.name, p.defaultValue);
    result.append(parameters);
    return result;
}

ReportDocument ReportEngine::layout(const ReportDefinition& definition, const ReportParameters& parameters,
                                    const ReportRows& rows)
{
    // Works on rows already at hand, without a database: subreports get no rows, and neither the
    // crosstab nor the empty query runs.
    const ReportParameters params = effective(definition, parameters);
    ReportLayout layout(definition, [&params](const QString& name) { return params.value(name); },
                        [](const ReportDefinition::Subreport&, const ReportLayout::Lookup&) { return ReportRows(); });
    return layout.layout(rows);
}

bool ReportEngine::build(const ReportDefinition& definition, const ReportParameters& parameters, jet::Database& db,
                         ReportDocument* document, QString* error, const RowsItems& fromRows)
{
    ReportParameters params = effective(definition, parameters);
    // Holds a reference to `params`, so queries run after the callback below also see the items it
    // added.
    const auto lookup = [&params](const QString& name) { return params.value(name); };
    ReportRows rows;
    if (!ReportQuery::run(db, definition.Query, lookup, &rows, error))
        return false;
    // Filtering and sorting work on the query's own rows and must precede the crosstab, which
    // lists its lines in the order their keys first appear.
    if (!ReportQuery::filter(&rows, params.text(QStringLiteral("Filter")), error))
        return false;
    if (!ReportQuery::order(&rows, params.text(QStringLiteral("OrderBy")), error))
        return false;
    ReportParameters added;
    // The callback sees the rows before they are folded. What it adds reaches the crosstab, the
    // empty query and the layout, but not the main query, which has already run.
    if (fromRows) {
        fromRows(rows, added);
        params.append(added);
    }
    ReportDefinition shaped = definition;
    if (definition.HasCrosstab && !crosstab(&shaped, params, db, &rows, error))
        return false;
    // Nothing to print: the empty text may still say what it was asked for.
    ReportParameters shown = params;
    if (rows.Rows.isEmpty() && !definition.EmptyQuery.isEmpty()) {
        ReportRows about;
        if (!ReportQuery::run(db, definition.EmptyQuery, lookup, &about, error))
            return false;
        // Each column of the first row becomes a parameter under its own name. They go into a
        // copy, so `params` stays as it was.
        for (int c = 0; !about.Rows.isEmpty() && c < about.Columns.size(); ++c)
            shown.set(about.Columns[c], about.Rows.first().value(c));
    }
    const auto shownLookup = [&shown](const QString& name) { return shown.value(name); };
    QString subError;
    // The callback can return only rows, so the first failure's message is kept aside and checked
    // once the layout is done.
    ReportLayout layout(shaped, shownLookup, [&db, &subError](const ReportDefinition::Subreport& sub, const ReportLayout::Lookup& row) {
        ReportRows subRows;
        QString message;
        if (!ReportQuery::run(db, sub.query, row, &subRows, &message) && subError.isEmpty())
            subError = message;
        return subRows;
    });
    *document = layout.layout(rows);
    // Records what the caller asked with and what the callback added, without the design's
    // defaults or the values read for the empty text.
    document->Parameters = parameters;
    document->Parameters.append(added);
    // The document has already been filled here, so a false result does not mean it was left
    // untouched.
    if (!subError.isEmpty()) {
        *error = subError;
        return false;
    }
    return true;
}

// Folds the query's rows (one per service item) into one line per row key with a column per
// service named by the parameters <prefix>1..<prefix>n, in their order.
bool ReportEngine::crosstab(ReportDefinition* definition, const ReportParameters& parameters, jet::Database& db,
                            ReportRows* rows, QString* error)
{
    const auto& x = definition->Cross;
    bool ok = false;
    const int count = parameters.value(x.count, 0).toString().trimmed().toInt(&ok);
    if (!ok || count < 0) {
        *error = QStringLiteral("Počet služeb \"%1\" není číslo.").arg(parameters.text(x.count));
        return false;
    }
    // A count of 12 with a limit of 10 gives 10 columns; a limit of 0 leaves the count uncapped.
    const int shown = x.limit > 0 ? qMin(count, x.limit) : count;
    QHash<QString, int> columnOf;   // service ID as text -> index of its column
    ReportRows folded;
    folded.Columns = rows->Columns;
    for (int i = 1; i <= shown; ++i) {
        const QVariant id = parameters.value(x.prefix + QString::number(i));
        const QString name = x.prefix + QString::number(i);
        // The index is taken before the name is appended: after a query of 5 columns the first
        // service gets 5, the second 6. If two parameters carry the same ID, the later column
        // receives the amounts.
        columnOf.insert(id.toString().trimmed(), int(folded.Columns.size()));
        folded.Columns << name;
        ReportRows caption;
        QString message;
        QString title = name;
        // The query gets the service ID for whatever name it asks. A failure or no row is not an
        // error: the parameter's name stays as the caption.
        if (!x.captionQuery.isEmpty()
            && ReportQuery::run(db, x.captionQuery, [&id](const QString&) { return id; }, &caption, &message)
            && !caption.Rows.isEmpty())
            title = caption.Rows.first().value(0).toString();
        title = namedCaption(*definition, db, id, title);
        definition->Columns.append(ReportDefinition::Column{
            .field = name, .caption = title, .width = x.width, .align = ReportDefinition::Align::Right,
            .format = x.format, .sum = true});
    }
    // Without a total no column has this index, so the summing loop puts -1 in its place.
    const int totalColumn = int(folded.Columns.size());
    if (!x.total.isEmpty()) {
        folded.Columns << QStringLiteral("Celkem");
        definition->Columns.append(ReportDefinition::Column{
            .field = QStringLiteral("Celkem"), .caption = x.total, .width = x.width + 4,
            .align = ReportDefinition::Align::Right, .format = x.format, .sum = true});
    }
    const int keyColumn = rows->columnIndex(x.rowKey);
    const int serviceColumn = rows->columnIndex(x.columnKey);
    const int valueColumn = rows->columnIndex(x.value);
    if (keyColumn < 0 || serviceColumn < 0 || valueColumn < 0) {
        *error = QStringLiteral("Dotaz sestavy nemá sloupce křížové tabulky.");
        return false;
    }
    // Rows with the same key need not be adjacent. For one key, 100 for the first service and 50
    // for the second make one line with 100, 50 and a total of 150.
    QHash<QString, int> lineOf;
    for (const QVariantList& row : rows->Rows) {
        const QString key = row.value(keyColumn).toString();
        auto found = lineOf.constFind(key);
        int line;
        if (found == lineOf.constEnd()) {
            // The key's first row supplies all the query's own columns; later rows add only their
            // amounts. Padding gives every service and total column a cell to write to.
            QVariantList fresh = row;
            while (fresh.size() < folded.Columns.size())
                fresh << QVariant();
            line = int(folded.Rows.size());
            lineOf.insert(key, line);
            folded.Rows.append(fresh);
        } else {
            line = *found;
        }
        const auto column = columnOf.constFind(row.value(serviceColumn).toString().trimmed());
        // A service without a column, such as one cut off by the limit, adds nothing, not even to
        // the total. Its row may still have opened a line.
        if (column == columnOf.constEnd())
            continue;
        const vb::Currency amount = row.value(valueColumn).value<vb::Currency>();
        QVariantList& target = folded.Rows[line];
        for (const int c : {*column, x.total.isEmpty() ? -1 : totalColumn}) {
            if (c < 0)
                continue;
            // A cell stays invalid until its first amount, which keeps a service without any
            // amount distinct from one that sums to zero.
            const vb::Currency before = target[c].isValid() ? target[c].value<vb::Currency>() : vb::Currency();
            target[c] = QVariant::fromValue(before + amount);
        }
    }
    *rows = folded;
    return true;
}

// A service's caption: its name where every word fits the column (as wide as the design lets a
// name make it), else its code, with the name added to the legend under the table.
QString ReportEngine::namedCaption(ReportDefinition& definition, jet::Database& db, const QVariant& id,
                                   const QString& code)
{
    // `definition` is written to when the legend grows, so it must be the copy made for this
    // build. A failed name query falls back to the code.
    const auto& x = definition.Cross;
    if (x.nameQuery.isEmpty())
        return code;
    ReportRows found;
    QString message;
    if (!ReportQuery::run(db, x.nameQuery, [&id](const QString&) { return id; }, &found, &message) || found.Rows.isEmpty())
        return code;
    const QString name = found.Rows.first().value(0).toString().simplified();
    if (name.isEmpty() || name.startsWith(code))
        return code;
    // A name may widen its column up to `namewidth`: the layout measures the column by its words.
    const double room = std::max(x.width, x.nameWidth) - 1;
    // Words are measured in bold against the width less 1 mm: 13 with the default widths. One word
    // that is too wide rules the name out, as does a name needing more than three lines.
    bool fits = true;
    for (const QString& word : name.split(u' '))
        fits = fits && ReportTextWidth::of(word, definition.FontSize, true) <= room;
    if (fits && ReportTextWidth::lines(name, room, definition.FontSize, true).size() <= 3)
        return name;
    // Entries follow the order of the service parameters, as the crosstab asks for captions in
    // that order: "Vysvětlivky: A = first name, B = second name".
    const QString entry = QStringLiteral("%1 = %2").arg(code, name);
    definition.Legend = definition.Legend.isEmpty() ? QStringLiteral("Vysvětlivky: ") + entry
                                                    : definition.Legend + QStringLiteral(", ") + entry;
    return code;
}

} // namespace reports
