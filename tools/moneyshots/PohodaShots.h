#pragma once
// Pictures of the Pohoda exports on the sample linked to its Pohoda stand-in: the invoice export
// dialog and the SIPO payments transfer dialog as they open.
#include <QString>

class frmMain;

void PohodaShots(frmMain& main, const QString& out);
