/*
 * Sends a built report either to the preview window or to the default printer. One shared holder
 * keeps the output in use: it starts as the Qt one, current() reads it and install() swaps it.
 * Printing goes through printNow, which turns a refusal into a message for the clerk.
 */
#include "KVR/reports/ReportOutput.h"

#include "platform/core/prompt/Prompt.h"
#include "platform/widgets/cursor/cBusyCursor.h"
#include "platform/widgets/reports/ReportPainter.h"

#include <QApplication>
#include <QPrinter>

namespace {

class QtReportOutput : public ReportOutput {
public:
    void show(const reports::ReportDocument& document, Zobrazeni view) override
    {
        if (view == Zobrazeni::Nahled) {
            // The request runs under the hourglass; the preview is for reading.
            const cBusyCursor::Paused reading;
            reports::ReportPainter::preview(document, QApplication::activeWindow());
            return;
        }
        QPrinter printer(QPrinter::HighResolution);   // the default printer, no dialog
        printNow(document, printer);
    }
};

// Returns a reference to the holder itself, so that install() can put another output in it; the Qt
// output is made on the first call.
std::shared_ptr<ReportOutput>& installed()
{
    static std::shared_ptr<ReportOutput> output = std::make_shared<QtReportOutput>();
    return output;
}

} // namespace

bool ReportOutput::printNow(const reports::ReportDocument& document, QPrinter& printer)
{
    if (reports::ReportPainter::print(document, printer))
        return true;
    // An empty printer name is taken to mean that no printer is set up, which picks the first
    // message below.
    const QString name = printer.printerName();
    // Letters carry their heading in the text, not in the title.
    const QString report = document.Title.isEmpty() ? document.Name : document.Title;
    prompt::msgBox(name.isEmpty()
                       ? QStringLiteral("Sestavu „%1“ nelze vytisknout: není nastavena žádná tiskárna.").arg(report)
                       : QStringLiteral("Sestavu „%1“ nelze vytisknout: tiskárna „%2“ není dostupná nebo tisk odmítla.")
                             .arg(report, name),
                   prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Tisk sestavy"));
    return false;
}

ReportOutput& ReportOutput::current()
{
    return *installed();
}

// A null pointer brings the Qt output back, so current() has an object to return. A reference
// taken from current() earlier may end with the replaced output.
void ReportOutput::install(std::shared_ptr<ReportOutput> output)
{
    installed() = output ? std::move(output) : std::make_shared<QtReportOutput>();
}
