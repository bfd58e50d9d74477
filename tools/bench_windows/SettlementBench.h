#pragma once
// The settlement windows on the large agenda: the list, a new settlement of the 500-unit group by
// floor area up to its shown window, its save, opening it again, and the per-consumer overview;
// a hot-water and a meter settlement of the group opened, computed and saved, and their statements.
#include <functional>

class frmMain;

void MeasureSettlements(frmMain& main, const std::function<void(const char*, const std::function<bool()>&)>& measure);
