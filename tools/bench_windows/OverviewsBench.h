#pragma once
// The payments overviews on the large agenda: the payments overview of a year over the whole
// tree with its grid, its report 4 to PDF, and the debtors of every unit.
#include <functional>

class frmMain;

namespace benchwindows {

using OverviewsMeasureStep = std::function<void(const char*, const std::function<bool()>&)>;

void MeasureOverviews(frmMain& Main, const OverviewsMeasureStep& Measure);

} // namespace benchwindows
