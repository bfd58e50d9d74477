#pragma once
// Pictures of the Zelor payment export: the notice, the export dialog on the sample linked to
// stand-in Zelor databases (before and after an export) and the variable-symbol dialog.
#include <QString>

class frmMain;

void ZelorPlatbyShots(frmMain& main, const QString& out);
