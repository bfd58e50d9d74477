#pragma once
// The Pohoda payments import on the large agenda linked to its stand-in Pohoda file
// (samplegen --large --peers): the window's reading of a month's Pohoda payments.
#include <functional>

class cAgenda;
class frmMain;

using PohodaImportMeasure = std::function<void(const char* what, const std::function<bool()>& step)>;

void MeasurePohodaImport(frmMain& main, cAgenda& agenda, const PohodaImportMeasure& measure);
