#pragma once
// The unit overviews on the large agenda: the paid advances of a year over the whole tree and
// the abbreviated statement of every unit into its report table.
#include <functional>

class frmMain;

namespace benchwindows {

using UnitOverviewsMeasureStep = std::function<void(const char*, const std::function<bool()>&)>;

void MeasureUnitOverviews(frmMain& Main, const UnitOverviewsMeasureStep& Measure);

} // namespace benchwindows
