#pragma once
// A report laid out and written to a PDF file instead of being shown.
#include "KVR/reports/ReportOutput.h"
#include "platform/widgets/reports/ReportPainter.h"

namespace benchwindows {

class BenchPdfOutput : public ReportOutput {
public:
    explicit BenchPdfOutput(QString file) : m_File(std::move(file)) {}
    void show(const reports::ReportDocument& document, Zobrazeni /*view*/) override
    {
        Written = reports::ReportPainter::writePdf(document, m_File) && document.pageCount() > 0;
        Pages = document.pageCount();
    }
    bool Written = false;
    int Pages = 0;

private:
    QString m_File;
};

} // namespace benchwindows
