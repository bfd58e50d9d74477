#pragma once
// The payments list's imports and exports on the large agenda: a SIPO paid-payments file of one
// line per SIPO payer (10,000) read and stored, then the transfer file of those new payments
// written (every older payment is stamped as exported first). Adds payments: run it on a copy.
#include <functional>

class cAgenda;
class frmMain;

using PaymentTransfersMeasure = std::function<void(const char* what, const std::function<bool()>& step)>;

void MeasurePaymentTransfers(frmMain& main, cAgenda& agenda, const PaymentTransfersMeasure& measure);
