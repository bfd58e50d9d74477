#pragma once
// The Zelor prescription export on the large agenda: the rent prescriptions of a year (12
// periods) posted into a stand-in Zelor database beside the agenda. Marks the prescriptions as
// exported: run it on a copy.
#include <functional>

class cAgenda;

using ZelorMeasure = std::function<void(const char* what, const std::function<bool()>& step)>;

void MeasureZelorExport(cAgenda& agenda, const ZelorMeasure& measure);
