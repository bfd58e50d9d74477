#pragma once
// The settlement overview and the closings on the large agenda: the overview over every
// settlement, a closing built in its window over the open settlements of the building with the
// most of them, and the result prescriptions of its rows.
#include <functional>

class frmMain;

void MeasureClosings(frmMain& main, const std::function<void(const char*, const std::function<bool()>&)>& measure);
