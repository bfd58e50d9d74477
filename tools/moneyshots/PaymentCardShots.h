#pragma once
// Pictures of the payment card (a new payment split over two prescriptions: both tabs; a stored
// payment locked), the matching window with a payment's candidates and the partial-payments
// window.
#include <QString>

class frmMain;

void PaymentCardShots(frmMain& main, const QString& out);
