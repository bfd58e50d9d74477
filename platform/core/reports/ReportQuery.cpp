/*
 * Runs a report's query into rows held in memory, then narrows or sorts them there. Each {Name}
 * place becomes a "?" whose value comes from the lookup, so the text from the design reaches the
 * database apart from its values. The filter and order steps need the columns that run fills, so
 * they come after it. Each step reports failure by returning false with a message in the error
 * argument.
 */
#include "platform/core/reports/ReportQuery.h"

#include "platform/core/jet/Database.h"
#include "platform/core/jet/recordset/SortOrder.h"
#include "platform/core/jet/sql/Criteria.h"
#include "platform/core/reports/ReportFormat.h"

#include <QRegularExpression>

#include <algorithm>

namespace reports {

QString ReportQuery::bindable(const QString& text, QStringList* names)
{
    return ReportFormat::replacePlaces(text, [names](const QString& name) {
        names->append(name);
        return QStringLiteral("?");
    });
}

// Item values arrive as text; a whole number in its plain form binds as a number, so it
// compares equal to both number and text columns ("01" stays text).
QVariant ReportQuery::bindValue(const QVariant& value)
{
    // At most 18 digits, so the number always fits a 64-bit integer; "120" binds as 120, while
    // "007", "+5" and "1.5" stay text.
    static const QRegularExpression integerRe(QStringLiteral("^-?(0|[1-9][0-9]{0,17})$"));
    if (value.typeId() == QMetaType::QString && integerRe.match(value.toString()).hasMatch())
        return value.toString().toLongLong();
    return value;
}

bool ReportQuery::run(jet::Database& db, const QString& text, const Lookup& lookup, ReportRows* rows, QString* error)
{
    QStringList names;
    const QString sql = bindable(text, &names);
    QVariantList values;
    // Values are matched to the "?" marks by position, so they must follow the order of the names.
    for (const QString& name : names)
        values.append(bindValue(lookup(name)));
    auto statement = db.query(sql, jet::Dialect::Dao, values);
    if (!statement) {
        *error = db.lastError().description;
        return false;
    }
    rows->Columns = statement->columnNames();
    rows->Rows.clear();
    const int count = statement->columnCount();
    while (statement->next()) {
        QVariantList row;
        row.reserve(count);
        for (int c = 0; c < count; ++c)
            row.append(statement->value(c));
        rows->Rows.append(row);
    }
    // The loop ends both at the last row and on a failure, so only this check tells a complete
    // result from a broken one; the rows read until then stay in the list.
    if (statement->error()) {
        *error = statement->error().description;
        return false;
    }
    return true;
}

bool ReportQuery::filter(ReportRows* rows, const QString& filterText, QString* error)
{
    if (filterText.trimmed().isEmpty())
        return true;
    const auto criteria = jet::sql::Criteria::parse(filterText, jet::Dialect::Dao, rows->Columns);
    if (!criteria.isValid()) {
        *error = QStringLiteral("Filtr sestavy nelze použít: ") + criteria.error().description;
        return false;
    }
    // Collected apart, because the accessor reads the source rows by index while the loop runs.
    QList<QVariantList> kept;
    for (int r = 0; r < rows->Rows.size(); ++r)
        if (criteria.matches(ReportRows::Accessor(*rows, r)))
            kept.append(rows->Rows[r]);
    rows->Rows = kept;
    return true;
}

bool ReportQuery::order(ReportRows* rows, const QString& orderBy, QString* error)
{
    const QStringList words = orderBy.simplified().split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return true;
    const bool descending = words.size() == 2 && words.at(1).compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0;
    const bool ascending = words.size() == 2 && words.at(1).compare(QLatin1String("ASC"), Qt::CaseInsensitive) == 0;
    int column = -1;
    // Where two columns share a name, the first one is used.
    for (int i = 0; i < rows->Columns.size() && column < 0; ++i)
        if (rows->Columns.at(i).compare(words.at(0), Qt::CaseInsensitive) == 0)
            column = i;
    // "Name desc" passes in any case of letters; "Name foo", "A, B" and an unknown column are
    // refused before any row moves.
    if (column < 0 || (words.size() == 2 && !descending && !ascending) || words.size() > 2) {
        *error = QStringLiteral("Řazení sestavy nelze použít: ") + orderBy;
        return false;
    }
    // Stable, so rows with equal values keep the order the query gave them, in a descending sort
    // too.
    std::stable_sort(rows->Rows.begin(), rows->Rows.end(), [column, descending](const QVariantList& a, const QVariantList& b) {
        const int compared = jet::compareValues(a.at(column), b.at(column));
        return descending ? compared > 0 : compared < 0;
    });
    return true;
}

} // namespace reports
