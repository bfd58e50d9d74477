#pragma once
// The residents of a flat: the residents window, its dialog with the further persons, the
// further-persons dialog with the kinds of services and the co-residents window.
#include <functional>

class cAgenda;
class frmMain;

using ResidentsMeasure = std::function<void(const char*, const std::function<bool()>&)>;

void MeasureResidents(frmMain& main, cAgenda& agenda, const ResidentsMeasure& Measure);
