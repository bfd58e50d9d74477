#pragma once
// Pictures of the Pohoda payments import on the sample linked to its stand-in Pohoda file: the
// window after reading, its prescription chooser, the payment exports' prescription picker,
// and the payments list standing on the last payment written.
#include <QString>

class frmMain;

void PohodaImportShots(frmMain& main, const QString& out);
