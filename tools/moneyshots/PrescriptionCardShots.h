#pragma once
// Pictures of the prescription cards: a rent prescription with its lines and payments, and a
// hand-made one, new and stored.
#include <QString>

class frmMain;

void PrescriptionCardShots(frmMain& main, const QString& out);
