#include "platform/core/reports/ReportEngine.h"

#include "platform/core/currency/Currency.h"
#include "platform/core/reports/ReportLayout.h"
#include "platform/core/reports/ReportQuery.h"

#include <QHash>

namespace reports {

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
    const ReportParameters params = effective(definition, parameters);
    ReportLayout layout(definition, [&params](const QString& name) { return params.value(name); },
                        [](const ReportDefinition::Subreport&, const ReportLayout::Lookup&) { return ReportRows(); });
    return layout.layout(rows);
}

bool ReportEngine::build(const ReportDefinition& definition, const ReportParameters& parameters, jet::Database& db,
                         ReportDocument* document, QString* error)
{
    const ReportParameters params = effective(definition, parameters);
    const auto lookup = [&params](const QString& name) { return params.value(name); };
    ReportRows rows;
    if (!ReportQuery::run(db, definition.Query, lookup, &rows, error))
        return false;
    if (!ReportQuery::filter(&rows, params.text(QStringLiteral("Filter")), error))
        return false;
    if (!ReportQuery::order(&rows, params.text(QStringLiteral("OrderBy")), error))
        return false;
    ReportDefinition shaped = definition;
    if (definition.HasCrosstab && !crosstab(&shaped, params, db, &rows, error))
        return false;
    QString subError;
    ReportLayout layout(shaped, lookup, [&db, &subError](const ReportDefinition::Subreport& sub, const ReportLayout::Lookup& row) {
        ReportRows subRows;
        QString message;
        if (!ReportQuery::run(db, sub.query, row, &subRows, &message) && subError.isEmpty())
            subError = message;
        return subRows;
    });
    *document = layout.layout(rows);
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
    const int shown = x.limit > 0 ? qMin(count, x.limit) : count;
    QHash<QString, int> columnOf;   // service ID as text -> index of its column
    ReportRows folded;
    folded.Columns = rows->Columns;
    for (int i = 1; i <= shown; ++i) {
        const QVariant id = parameters.value(x.prefix + QString::number(i));
        const QString name = x.prefix + QString::number(i);
        columnOf.insert(id.toString().trimmed(), int(folded.Columns.size()));
        folded.Columns << name;
        ReportRows caption;
        QString message;
        QString title = name;
        if (!x.captionQuery.isEmpty()
            && ReportQuery::run(db, x.captionQuery, [&id](const QString&) { return id; }, &caption, &message)
            && !caption.Rows.isEmpty())
            title = caption.Rows.first().value(0).toString();
        definition->Columns.append(ReportDefinition::Column{
            .field = name, .caption = title, .width = x.width, .align = ReportDefinition::Align::Right,
            .format = x.format, .sum = true});
    }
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
    QHash<QString, int> lineOf;
    for (const QVariantList& row : rows->Rows) {
        const QString key = row.value(keyColumn).toString();
        auto found = lineOf.constFind(key);
        int line;
        if (found == lineOf.constEnd()) {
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
        if (column == columnOf.constEnd())
            continue;
        const vb::Currency amount = row.value(valueColumn).value<vb::Currency>();
        QVariantList& target = folded.Rows[line];
        for (const int c : {*column, x.total.isEmpty() ? -1 : totalColumn}) {
            if (c < 0)
                continue;
            const vb::Currency before = target[c].isValid() ? target[c].value<vb::Currency>() : vb::Currency();
            target[c] = QVariant::fromValue(before + amount);
        }
    }
    *rows = folded;
    return true;
}

} // namespace reports
