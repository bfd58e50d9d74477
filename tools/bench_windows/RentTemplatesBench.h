#pragma once
// The waits of a unit's rent prescriptions window, the prescription dialog and the
// prescription templates list on the open agenda; false when one of them failed.
class cAgenda;
class frmMain;

bool MeasureRentTemplates(frmMain& main, cAgenda& agenda);
