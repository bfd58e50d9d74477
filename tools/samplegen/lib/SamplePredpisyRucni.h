#pragma once
// Prescriptions a clerk makes by hand on the third building's first flat: an opening balance,
// a receivable, a penalty, a fine and another charge, the receivable partly paid; and a rent
// prescription of the flat paid by two payments.
namespace samplegen {

struct SampleContext;

bool VytvorRucniPredpisy(SampleContext& context);

} // namespace samplegen
