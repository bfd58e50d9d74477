#pragma once
// Turns a report design, its parameters and the report file into laid-out pages: runs the
// query (parameters bound), keeps the rows the "Filter" parameter allows (restricted filter
// language, never SQL), folds service columns of a crosstab, lays the pages out.
#include "platform/core/reports/ReportDefinition.h"
#include "platform/core/reports/ReportDocument.h"
#include "platform/core/reports/ReportParameters.h"
#include "platform/core/reports/ReportRows.h"

#include <functional>

namespace jet {
class Database;
}

namespace reports {

class ReportEngine {
public:
    // Items a caller adds from the rows to be printed (read and filtered), before they are laid out.
    using RowsItems = std::function<void(const ReportRows& rows, ReportParameters& items)>;

    // False with a Czech message in `error` when the query, the filter or a parameter fails.
    static bool build(const ReportDefinition& definition, const ReportParameters& parameters, jet::Database& db,
                      ReportDocument* document, QString* error, const RowsItems& fromRows = {});
    // Lays out rows already read (the benchmark and tests of the layout use it).
    static ReportDocument layout(const ReportDefinition& definition, const ReportParameters& parameters,
                                 const ReportRows& rows);

private:
    static ReportParameters effective(const ReportDefinition& definition, const ReportParameters& parameters);
    static bool crosstab(ReportDefinition* definition, const ReportParameters& parameters, jet::Database& db,
                         ReportRows* rows, QString* error);
    static QString namedCaption(ReportDefinition& definition, jet::Database& db, const QVariant& id, const QString& code);
};

} // namespace reports
