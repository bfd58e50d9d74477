#pragma once
// The prescription cards on the large agenda: a rent prescription's card and a hand-made
// prescription's card opened from the archive, their payments tab filled, and a payment link
// removed from the tab (the last step rewrites a link: run it on a copy).
#include <functional>

class frmMain;

namespace benchwindows {

void MeasurePredpisKarta(frmMain& main, const std::function<void(const char*, const std::function<bool()>&)>& measure);

} // namespace benchwindows
