#include "KVR/reports/ReportOutput.h"

#include "platform/widgets/reports/ReportPainter.h"

#include <QApplication>
#include <QPrinter>

namespace {

class QtReportOutput : public ReportOutput {
public:
    void show(const reports::ReportDocument& document, int view) override
    {
        if (view != 0) {
            // The request runs under the hourglass; the preview is for reading.
            QApplication::setOverrideCursor(Qt::ArrowCursor);
            reports::ReportPainter::preview(document, QApplication::activeWindow());
            QApplication::restoreOverrideCursor();
            return;
        }
        QPrinter printer(QPrinter::HighResolution);   // the default printer, no dialog
        reports::ReportPainter::print(document, printer);
    }
};

std::shared_ptr<ReportOutput>& installed()
{
    static std::shared_ptr<ReportOutput> output = std::make_shared<QtReportOutput>();
    return output;
}

} // namespace

ReportOutput& ReportOutput::current()
{
    return *installed();
}

void ReportOutput::install(std::shared_ptr<ReportOutput> output)
{
    installed() = output ? std::move(output) : std::make_shared<QtReportOutput>();
}
