#pragma once
// The Zelor payment export on the large agenda: the SIPO payments of the busiest period posted
// into the Zelor accounting database the agenda is linked to (a stand-in beside a temporary
// folder when it is linked to none), each payer with a firm and a receivable line there.
// Writes into both files: run it on a copy.
#include <functional>

class cAgenda;

using ZelorPlatbyMeasure = std::function<void(const char* what, const std::function<bool()>& step)>;

void MeasureZelorPlatby(cAgenda& agenda, const ZelorPlatbyMeasure& measure);
