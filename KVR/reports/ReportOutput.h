#pragma once
// Where a finished report goes: the print preview or the printer. The program uses the Qt
// windows; tests install a stand-in that keeps what it was handed.
#include "platform/core/reports/ReportDocument.h"

#include <memory>

class ReportOutput {
public:
    virtual ~ReportOutput() = default;
    // view 0 prints at once, anything else previews.
    virtual void show(const reports::ReportDocument& document, int view) = 0;

    static ReportOutput& current();
    static void install(std::shared_ptr<ReportOutput> output);
};
