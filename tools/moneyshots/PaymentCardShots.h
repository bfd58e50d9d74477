#pragma once
// Pictures of the payment card (a new payment split over two prescriptions: both tabs; a stored
// payment locked), the matching window with a payment's candidates and the partial-payments
// window.
#include <QString>

class frmMain;

void PaymentCardShots(frmMain& main, const QString& out);
// A unit's symbol passed to a new tenant while the former one owes, with an overpaid month and a
// credit: the new tenant's payment card on both tabs. It changes the agenda's copy, so it comes last.
void PaymentCardTenantChangeShots(frmMain& main, const QString& out);
// The flat whose tenant owes the most, left by him and standing empty on the payment's day: the
// card of the next tenant's payment, proposed while he moves in within days, and of the flat alone
// while his tenancy begins only in six weeks. It changes the agenda's copy, so it comes last.
void PaymentCardEmptyUnitShots(frmMain& main, const QString& out);
// Two rented flats given one symbol: the card of a payment under it, nobody proposed and both
// named. It changes the agenda's copy, so it comes last.
void PaymentCardTwoUnitsShot(frmMain& main, const QString& out);
