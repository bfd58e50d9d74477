#pragma once
// The files a clerk reads in, at their largest on the large agenda: a SIPO paid-payments file
// of 50 MB through its import window (the main window's bar running; the longest wait of the
// event loop and the peak memory told after it), then a list of 16,000
// equipment types through the types window, read twice (new types, then the same updated).
// Adds payments and types: run it on a copy.
#include <functional>

class cAgenda;
class frmMain;

using FileImportsMeasure = std::function<void(const char* what, const std::function<bool()>& step)>;

void MeasureFileImports(frmMain& main, cAgenda& agenda, const FileImportsMeasure& measure);
