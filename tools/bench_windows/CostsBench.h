#pragma once
// The cost invoice windows on the large agenda: the list opened from the menu, a filter on and
// off, a find, a sort, an editor opened and saved.
#include <functional>

class frmMain;

void MeasureCosts(frmMain& main, void (*Measure)(const char* what, const std::function<bool()>& step));
