#pragma once
// Prescriptions a clerk makes by hand on the third building's first flat: an opening balance,
// a receivable, a penalty, a fine and another charge, the receivable partly paid; and a rent
// prescription of the flat paid by two payments.
namespace samplegen {

struct SampleContext;

bool VytvorRucniPredpisy(SampleContext& context);
// The rent prescription paid by two payments, once: the closings of the previous year make it
// first when they run, so that they count its payments.
bool ZaplatNajemDvemaPlatbami(SampleContext& context);

} // namespace samplegen
