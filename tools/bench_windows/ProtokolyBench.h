#pragma once
// The reading protocols on the large agenda: batches of the 500 units with water meters made,
// opened in the editor, saved and written to the reading sheets' table.
#include <functional>

class cAgenda;
class frmMain;

void MeasureProtokoly(frmMain& Main, cAgenda& Agenda,
                      const std::function<void(const char*, const std::function<bool()>&)>& Measure);
