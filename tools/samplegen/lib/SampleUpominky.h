#pragma once
// The second reminder run of the sample agenda: with the penalty of 2.5 per mille a day, to the
// two payers who owe the most months (the first one reminded the second time).
namespace samplegen {

struct SampleContext;

bool VytvorDruhouUpominku(SampleContext& context);

} // namespace samplegen
