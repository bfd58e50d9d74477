#pragma once
// Pictures of the SIPO paid-payments import: the window after reading the sample's file, and
// the payments list standing among the imported payments.
#include <QString>

class frmMain;

void PaymentImportShots(frmMain& main, const QString& out);
