#pragma once
// The payment card and the matching window on the large agenda: a new payment's card opening,
// the payer found by its variable symbol with the unpaid prescriptions, a payment split over
// two prescriptions saved, a stored payment's card opening locked, and the matching window with
// every payment unlinked first (the automatic matching and the list of what remains). The last
// step rewrites the agenda's links: run it on a copy.
#include <functional>

class cAgenda;
class frmMain;

using PayCardMeasure = std::function<void(const char* what, const std::function<bool()>& step)>;

void MeasurePayCard(frmMain& main, cAgenda& agenda, const PayCardMeasure& measure);
