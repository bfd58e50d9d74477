#pragma once
// The DOUBLE export on the large agenda linked to a stand-in DOUBLE folder: the export window
// opening with its periods, and the prescriptions of a whole year written into DOUBLE's tables.
#include <functional>

class frmMain;

void MeasureDouble(frmMain& main, const std::function<void(const char*, const std::function<bool()>&)>& measure);
