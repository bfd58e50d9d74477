#pragma once
// The base-rent windows of a flat on the large agenda: the list, its dialog with the flat's
// rooms, discounts and equipment, the discount list, and the overview's top level.
#include <functional>

class cAgenda;
class frmMain;

namespace benchwindows {

using MeasureStep = std::function<void(const char*, const std::function<bool()>&)>;

void MeasureBaseRent(frmMain& Main, cAgenda& Agenda, const MeasureStep& Measure);

} // namespace benchwindows
