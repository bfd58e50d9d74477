/*
 * Turns a report name into a built document and hands it to the current output. The file path and
 * the last parameters live in static values shared by all callers, so the order of calls matters:
 * a run without parameters uses what was stored before it. Each failure shows a message and
 * returns before anything is output.
 */
#include "KVR/reports/modAccessAutomation.h"

#include "KVR/reports/ReportOutput.h"
#include "KVR/reports/SestavySchema.h"
#include "platform/core/home/ProgramFolder.h"
#include "platform/core/jet/Database.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/reports/ReportEngine.h"
#include "platform/core/reports/ReportLibrary.h"

namespace modAccessAutomation {

namespace {

QString& path()
{
    static QString value;
    return value;
}

reports::ReportParameters& stored()
{
    static reports::ReportParameters value;
    return value;
}

// The number Access gave for a report it does not hold, and one for a failing report.
constexpr int kNoSuchReport = 2103;
constexpr int kReportFailed = 2501;

void cannotShow(int number, const QString& description)
{
    prompt::msgBox(QStringLiteral("Sestavu nelze zobrazit !!\nChyba č.: %1\n%2").arg(number).arg(description),
                   prompt::Buttons::Ok, prompt::Icon::None, QStringLiteral("Kaveron"));
}

} // namespace

QString SestavyPath()
{
    // An empty path means the default, so setting an empty string goes back to it.
    return path().isEmpty() ? home::programFile(QStringLiteral("Sestavy.mdb")) : path();
}

void setSestavyPath(const QString& value)
{
    path() = value;
}

void NastavParametry(const reports::ReportParameters& parameters)
{
    stored() = parameters;
}

const reports::ReportParameters& StoredParameters()
{
    return stored();
}

void RunAccessReport(const QString& ReportName, const std::optional<reports::ReportParameters>& Parameters, int View)
{
    if (!SestavySchema::Ensure(SestavyPath())) {
        prompt::msgBox(QStringLiteral("Nelze inicializovat systém sestav !"), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation, QStringLiteral("Automation"));
        return;
    }
    // Stored before the loop, because the build reads StoredParameters(). An empty set replaces
    // the old one; only a missing set keeps it.
    if (Parameters)
        NastavParametry(*Parameters);
    reports::ReportDefinition definition;
    reports::ReportDocument document;
    QString error;
    std::shared_ptr<jet::Database> db;
    // A table too wide for its page goes to the design's wider form, measured again there.
    QString name = ReportName;
    // At most three designs are tried, which also ends a chain of Wider names that runs in a
    // circle.
    for (int form = 0; form < 3 && !name.isEmpty(); ++form) {
        if (!reports::ReportLibrary::load(name, &definition, &error)) {
            cannotShow(kNoSuchReport, error);
            return;
        }
        jet::Error openError;
        // Opened on the first pass and kept for the wider designs.
        if (!db && !(db = jet::Database::open(SestavyPath(), &openError))) {
            cannotShow(openError.number, openError.description);
            return;
        }
        if (!reports::ReportEngine::build(definition, StoredParameters(), *db, &document, &error)) {
            cannotShow(kReportFailed, error);
            return;
        }
        // An empty name ends the loop: the page fits, or there is no other, wider design.
        name = document.Squeezed && definition.Wider != name ? definition.Wider : QString();
    }
    ReportOutput::current().show(document, View);
}

void QuitAccessReports()
{
}

} // namespace modAccessAutomation
