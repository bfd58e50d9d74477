#pragma once
// The prescription templates of the agenda (a flat's and a space's) and the flat-equipment
// component on some flats' rent records.
namespace samplegen {

struct SampleContext;

bool VytvorSablonyPredpisu(SampleContext& context);

} // namespace samplegen
