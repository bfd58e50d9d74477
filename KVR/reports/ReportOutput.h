#pragma once
// Where a finished report goes: the print preview or the printer. The program uses the Qt
// windows; tests install a stand-in that keeps what it was handed.
#include "KVR/reports/Zobrazeni.h"
#include "platform/core/reports/ReportDocument.h"

#include <memory>

class QPrinter;

class ReportOutput {
public:
    virtual ~ReportOutput() = default;
    virtual void show(const reports::ReportDocument& document, Zobrazeni view) = 0;

    // Prints on the printer; false, and the clerk told why, when it cannot print.
    static bool printNow(const reports::ReportDocument& document, QPrinter& printer);

    static ReportOutput& current();
    static void install(std::shared_ptr<ReportOutput> output);
};
