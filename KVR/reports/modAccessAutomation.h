#pragma once
// Opens reports of the report file by name: hands a report its parameters (NastavParametry,
// kept for the reports that take none), builds its pages from its design and shows them in
// the preview or prints them. Messages in the system's words; nothing fails silently.
#include "platform/core/reports/ReportParameters.h"

#include <QString>
#include <optional>

namespace modAccessAutomation {

// The report file: the program folder, then "/Sestavy.mdb".
QString SestavyPath();
void setSestavyPath(const QString& path);

// Stores the parameters where the reports read them.
void NastavParametry(const reports::ReportParameters& parameters);
const reports::ReportParameters& StoredParameters();

// Without Parameters the report reads what the previous report left.
void RunAccessReport(const QString& ReportName, const std::optional<reports::ReportParameters>& Parameters,
                     int View);
// The report file is read anew for each report; nothing stays running.
void QuitAccessReports();

} // namespace modAccessAutomation
