#pragma once
// The year of money of the sample agenda: the monthly prescriptions made from every unit's
// rent, the payments received for most of them (by bank, in cash or through SIPO; some late,
// one overpaid, one for two months, a few missing, one SIPO payment of nobody), matched to the
// prescriptions, and a reminder to the worst payer.
#include <QString>

namespace samplegen {

struct SampleContext;

bool VytvorPredpisy(SampleContext& context);
bool VytvorPlatby(SampleContext& context);
// Matches the unmatched payments to their prescriptions, the overpayment of document
// `preplatek` put whole on its own; with `dvojitaPlatba` the year's last two months of one unit
// are paid by one payment.
bool SparujPlatby(SampleContext& context, const QString& preplatek, bool dvojitaPlatba = false);
bool VytvorUpominku(SampleContext& context);

} // namespace samplegen
