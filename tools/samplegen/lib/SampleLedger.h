#pragma once
// The year of money of the sample agenda: the monthly prescriptions made from every unit's
// rent, the payments received for most of them (some late, one overpaid, a few missing),
// matched to the prescriptions, and a reminder to the worst payer.
#include <QString>

namespace samplegen {

struct SampleContext;

bool VytvorPredpisy(SampleContext& context);
bool VytvorPlatby(SampleContext& context);
// Matches the unmatched payments to their prescriptions, the overpayment of document
// `preplatek` put whole on its own.
bool SparujPlatby(SampleContext& context, const QString& preplatek);
bool VytvorUpominku(SampleContext& context);

} // namespace samplegen
