#pragma once
// The exchange files of the linked large agenda: the postal-order file of the latest month from
// the archive's window, and the passport codes of the whole tree rebuilt and copied into the
// stand-in Zelor database. Links the agenda (CiSoftJoin, ZELOR): run it on a copy.
#include <functional>

class cAgenda;
class frmMain;

using CiSoftMeasure = std::function<void(const char* what, const std::function<bool()>& step)>;

void MeasureCiSoft(frmMain& main, cAgenda& agenda, const CiSoftMeasure& measure);
