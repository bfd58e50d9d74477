#pragma once
// Runs a report's Jet query. "{Name}" in the text stands for a value (a parameter, or a field
// of the master row of a subreport) and is bound as a statement parameter, never pasted.
#include "platform/core/reports/ReportRows.h"

#include <functional>
#include <memory>

namespace jet {
class Database;
}

namespace reports {

class ReportQuery {
public:
    using Lookup = std::function<QVariant(const QString& name)>;

    // The rows, or false with a message in `error`.
    static bool run(jet::Database& db, const QString& text, const Lookup& lookup, ReportRows* rows, QString* error);
    // Keeps the rows that meet a filter text of the restricted filter language over the
    // rows' columns; an empty filter keeps all. A filter the language refuses fails.
    static bool filter(ReportRows* rows, const QString& filterText, QString* error);
    // Orders the rows by one of their columns, "Name" or "Name DESC" (ASC allowed); an empty
    // text keeps the query's order. Anything else fails: the text is never put into SQL.
    static bool order(ReportRows* rows, const QString& orderBy, QString* error);
    // "{Name}" replaced by "?", the names in order of their places.
    static QVariant bindValue(const QVariant& value);
    static QString bindable(const QString& text, QStringList* names);
};

} // namespace reports
